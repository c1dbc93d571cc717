// One autosave of a full game (6 properties, 50 groups each, every position
// filled): the encoding alone, the whole save on a tmpfs (where syncing costs
// next to nothing) and on the work disk, and the same bytes written and renamed
// without any sync, so the sync's share shows as the difference.
#include "FullGame.h"
#include "persist/Autosave.h"
#include "persist/SaveFormat.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A fresh folder for the run's files, removed at the end.
struct Folder {
    fs::path Path;
    explicit Folder(const fs::path& parent) {
        std::string name = (parent / "qlb-autosave-bench-XXXXXX").string();
        if (::mkdtemp(name.data())) Path = name;
    }
    ~Folder() {
        std::error_code ec;
        if (!Path.empty()) fs::remove_all(Path, ec);
    }
};

void BM_EncodeFullGame(benchmark::State& state) {
    FullGame game;
    game.Restore();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = EncodeGame(GameState);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeFullGame)->Unit(benchmark::kMicrosecond);

// The autosave as the window makes it: encode, temporary file, sync, rename,
// folder sync.
void Autosave(benchmark::State& state, const fs::path& parent) {
    FullGame game;
    game.Restore();
    Folder folder(parent);
    if (folder.Path.empty()) {
        state.SkipWithError("no folder");
        return;
    }
    const std::string path = (folder.Path / "autosave.sav").string();
    std::string error;
    for (auto _ : state)
        if (!SaveGameQuietly(path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
}
BENCHMARK_CAPTURE(Autosave, tmpfs, fs::path("/dev/shm"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Autosave, work_disk, fs::temp_directory_path())->Unit(benchmark::kMillisecond);

// The same bytes written and renamed over the target with no sync at all.
void WriteRenameNoSync(benchmark::State& state) {
    FullGame game;
    game.Restore();
    Folder folder(fs::temp_directory_path());
    const fs::path path = folder.Path / "autosave.sav";
    const fs::path temp = folder.Path / "autosave.sav.tmp";
    for (auto _ : state) {
        const std::string bytes = EncodeGame(GameState);
        {
            std::ofstream f(temp, std::ios::binary);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::rename(temp.c_str(), path.c_str());
    }
}
BENCHMARK(WriteRenameNoSync)->Unit(benchmark::kMillisecond);

} // namespace

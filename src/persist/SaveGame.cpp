/*
 * Saves the running game through ReplaceFile and loads one through DecodeGame, turning each
 * failure into a message for HostSystemError. Loading reads the whole file into memory and decodes
 * it into a separate LoadedGame, then applies it only when decoding succeeded, so a failed load
 * leaves the game as it was.
 */
#include "persist/SaveGame.h"

#include "model/Game.h"
#include "model/GameHost.h"
#include "persist/SaveFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const Caption = "Quelbrin";

// Reads at most limit + 1 bytes, enough to see a file that is longer than any save.
bool ReadFileBytes(int fd, std::string& out, std::size_t limit) {
    // The buffer is sized once to limit + 1 and trimmed to what was read, so memory stays bounded
    // whatever the file's size.
    out.resize(limit + 1);
    std::size_t have = 0;
    while (have < out.size()) {
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // End of file before the buffer filled.
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    out.resize(have);
    return true;
}

} // namespace

void SetSaveFaultHook(std::function<bool(SaveStep)> hook) {
    SetReplaceFaultHook(std::move(hook));
}

std::string SaveGameFailure(const std::string& path) {
    using Failure = ReplaceResult::Failure;
    // Folder, ReadOnly and Create fail before any byte is written and get the message naming the
    // path. The later steps fall through to the general message.
    switch (ReplaceFile(path, EncodeGame(GameState)).Failed) {
    case Failure::None:
        return {};
    case Failure::Folder:
    case Failure::ReadOnly:
    case Failure::Create:
        return "Cannot save game to " + path + ".";
    case Failure::Write:
    case Failure::Sync:
    case Failure::Close:
    case Failure::Rename:
        break;
    }
    return "Failed to save the game.";
}

bool SaveGame(const std::string& path) {
    const std::string failure = SaveGameFailure(path);
    if (failure.empty()) return true;
    HostSystemError(failure, Caption);
    return false;
}

bool LoadGame(const std::string& path) {
    struct stat st {};
    // Only a missing file or path component gets the "does not exist" message. For any other stat
    // failure st stays zeroed, S_ISREG is false below, and the player sees "Cannot open the file."
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        HostSystemError(path + " does not exist.", Caption);
        return false;
    }
    // Only an ordinary file is opened: a folder or a pipe is no saved game.
    const int fd = S_ISREG(st.st_mode) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) {
        HostSystemError("Cannot open the file.", Caption);
        return false;
    }
    std::string bytes;
    const bool read = ReadFileBytes(fd, bytes, MaxSaveFileSize);
    ::close(fd);
    if (!read) {
        HostSystemError("Failed to load the game.", Caption);
        return false;
    }

    LoadedGame loaded;
    if (!DecodeGame(bytes, loaded)) {
        HostSystemError(
            path + " is not a valid game file, or saved with an old version of the game.", Caption);
        return false;
    }
    // Reached only when every check in DecodeGame passed.
    ApplyLoadedGame(std::move(loaded));
    return true;
}

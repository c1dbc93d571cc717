/*
 * Gives tests a throwaway program folder, file helpers, a recorder for the game's host hooks and
 * ready-made building descriptions. TempProgramFolder makes a unique temporary folder, hands it to
 * the game as its program folder, resets the game state and sends model error reports to
 * ReportError. On destruction it resets the state again and deletes the folder. HostRecorder swaps
 * in hooks that append each call to its own vectors or counters, and swaps empty hooks back in
 * when it goes. MakeBarDescr builds a description in memory, and WriteBuildingFile stores it under
 * Buildings/ in the folder.
 */
#include "support/TestEnv.h"

#include "model/BarDescrFile.h"
#include "model/ProgramFolder.h"
#include "model/Text.h"
#include "persist/DebugLog.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempProgramFolder::TempProgramFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, so the template is copied into a writable
    // buffer that ends in a null byte.
    std::string tmpl = (fs::temp_directory_path() / "qlb-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    // The trailing '/' lets Sub, WriteFile and ReadFile append a relative path directly, as in
    // mPath + "Buildings/x.dat".
    mPath = std::string(buf.data()) + "/";
    SetProgramFolder(mPath);
    ResetGameState();
    // As start-up does: the model's bad-data reports reach the debug log and the box.
    SetModelErrorReport(ReportError);
}

TempProgramFolder::~TempProgramFolder() {
    ResetGameState();
    std::error_code ec;
    // Owner permissions are added back to the folder and to each entry under it before remove_all,
    // so entries a test made read-only or unreadable can still be removed. All errors land in ec,
    // so the destructor never throws.
    fs::permissions(mPath, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto& e : fs::recursive_directory_iterator(mPath, ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(mPath, ec);
}

void TempProgramFolder::WriteFile(const std::string& rel, const std::string& bytes) const {
    fs::path p = mPath + rel;
    // Creates any missing parent folders, so a nested name such as "Images/bgmsg.bmp" can be
    // written in one call.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempProgramFolder::ReadFile(const std::string& rel) const {
    return ReadWholeFile(mPath + rel);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    // When the file cannot be opened, nothing is inserted and the result is an empty string.
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    // directory_iterator is given no error_code here, so a missing folder throws. The set stores
    // bare names, sorted.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

HostRecorder::HostRecorder() {
    GameHost h;
    // Each hook captures this, so the recorder has to outlive every call made through the hooks it
    // installs. The destructor restores empty hooks to end that.
    h.ErrorBox = [this](const std::string& t) { ErrorBoxes.push_back(t); };
    h.MessageBox = [this](const std::string& t, const std::string& c) {
        Messages.emplace_back(t, c);
    };
    h.SystemError = [this](const std::string& t, const std::string& c) {
        SystemErrors.emplace_back(t, c);
    };
    h.PlaySound = [this](const std::string& n) { Sounds.push_back(n); };
    h.RefreshAfterDay = [this] { ++Refreshes; };
    h.ReturnToDefaultPage = [this] { ++DefaultPages; };
    SetGameHost(std::move(h));
}

HostRecorder::~HostRecorder() {
    SetGameHost(GameHost{});
}

BarDescr MakeBarDescr(int32_t id, int32_t value, int32_t capacity, std::vector<uint8_t> kinds,
                      const char* name) {
    BarDescr d;
    // Zeroing first leaves every field set below, and every vacancy slot beyond the given kinds,
    // at 0.
    std::memset(&d, 0, sizeof d);
    d.Id = id;
    d.Value = value;
    d.Capacity = capacity;
    d.Inflow = 10;
    // Starts at type 1, so Potential[0] stays 0.
    for (int t = 1; t < VisitorTypeCount; ++t)
        d.Potential[t] = 10;
    // Kinds beyond VacancyCount are dropped. Slots go eight to a row: slot 9 is at X = 20 + 40*1 =
    // 60 and Y = 100 + 50*1 = 150.
    for (std::size_t i = 0; i < kinds.size() && i < VacancyCount; ++i) {
        d.Vacancies[i].Open = 1;
        d.Vacancies[i].Kind = kinds[i];
        d.Vacancies[i].X = 20 + 40 * static_cast<int32_t>(i % 8);
        d.Vacancies[i].Y = 100 + 50 * static_cast<int32_t>(i / 8);
    }
    CopyText(d.Name, name);
    CopyText(d.Location, "1 Test Street");
    return d;
}

void WriteBuildingFile(const TempProgramFolder& folder, const std::string& file,
                       const BarDescr& d) {
    folder.WriteFile("Buildings/" + file, BarDescrFileBytes(d));
}

#include "persist/ReplaceFile.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

using Failure = ReplaceResult::Failure;

std::function<bool(ReplaceStep)>& FaultHook() {
    static std::function<bool(ReplaceStep)> hook;
    return hook;
}

// False when a test asks this step to fail; the failure then looks like a full disk.
bool StepAllowed(ReplaceStep step) {
    if (FaultHook() && !FaultHook()(step)) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Exists only so that a kill test can land a kill in the middle of a write.
void PauseAfterStep() {
    static const long ms = [] {
        const char* text = std::getenv("QLB_TEST_REPLACE_PAUSE_MS");
        if (!text || !*text) return 0L;
        char* end = nullptr;
        const long v = std::strtol(text, &end, 10);
        return *end == '\0' && v > 0 && v <= 10000 ? v : 0L;
    }();
    if (ms <= 0) return;
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        if (!StepAllowed(ReplaceStep::Write)) return false;
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new file beside the target that nobody else uses; -1 when none can be made.
int CreateTemporary(const std::string& path, std::string& tempPath) {
    if (!StepAllowed(ReplaceStep::Create)) return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename itself is made durable by syncing the folder. A folder that cannot
// be synced still holds the complete new file, so that is no failure.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Decided on the mode bits as well as access(): root may write anything, yet a
// file the player marked read-only is still theirs to keep.
bool IsReadOnly(const struct stat& st, const std::string& path, int& error) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        error = EACCES;
        return true;
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        error = errno;
        return true;
    }
    return false;
}

ReplaceResult Fail(Failure step, int error, const std::string& tempPath = {}) {
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
    return {step, error};
}

} // namespace

std::string ReplaceResult::Text() const {
    const char* what = "";
    switch (Failed) {
    case Failure::None:
        return {};
    case Failure::Folder:
        what = "the target is a folder";
        break;
    case Failure::ReadOnly:
        what = "the target is read-only";
        break;
    case Failure::Create:
        what = "cannot create a temporary file";
        break;
    case Failure::Write:
        what = "cannot write the temporary file";
        break;
    case Failure::Sync:
        what = "cannot flush the temporary file to disk";
        break;
    case Failure::Close:
        what = "cannot close the temporary file";
        break;
    case Failure::Rename:
        what = "cannot rename the temporary file over the target";
        break;
    }
    return Error ? std::string(what) + ": " + std::system_category().message(Error) : what;
}

void SetReplaceFaultHook(std::function<bool(ReplaceStep)> hook) {
    FaultHook() = std::move(hook);
}

ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Fail(Failure::Folder, EISDIR);
        int error = 0;
        if (IsReadOnly(st, path, error)) return Fail(Failure::ReadOnly, error);
    }

    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath);
    if (fd < 0) return Fail(Failure::Create, errno);
    PauseAfterStep();

    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        return Fail(Failure::Write, error, tempPath);
    }
    PauseAfterStep();

    if (!StepAllowed(ReplaceStep::Sync) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(Failure::Sync, error, tempPath);
    }
    PauseAfterStep();

    // close is checked too: some file systems report a failed write only there.
    const bool closeAllowed = StepAllowed(ReplaceStep::Close);
    int error = closeAllowed ? 0 : errno;
    if (::close(fd) != 0 && closeAllowed) error = errno;
    if (error != 0) return Fail(Failure::Close, error, tempPath);
    PauseAfterStep();

    if (!StepAllowed(ReplaceStep::Rename) || ::rename(tempPath.c_str(), path.c_str()) != 0)
        return Fail(Failure::Rename, errno, tempPath);
    PauseAfterStep();

    SyncFolder(FolderOf(path));
    return {};
}

// The one way files are replaced: saves, settings and recordings all go through
// ReplaceFile, so a crash at any moment leaves either the old file or the new
// one, never a mix, and a failure leaves the old file and no temporary file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The steps of a replacement, for tests that make one of them fail like a full disk.
enum class ReplaceStep { Create, Write, Sync, Close, Rename };

struct ReplaceResult {
    enum class Failure {
        None,
        Folder,   // the target is a folder
        ReadOnly, // the target exists and nobody may write it; it is left alone
        Create,   // no temporary file could be made beside the target
        Write,
        Sync,
        Close,
        Rename,
    };
    Failure Failed = Failure::None;
    int Error = 0; // errno of the failed step

    bool Ok() const { return Failed == Failure::None; }
    // "cannot create a temporary file: Permission denied" and the like; empty when Ok.
    std::string Text() const;
};

// Writes bytes to a new file in path's folder, syncs and closes it, renames it
// over path and syncs the folder. Creates path when missing.
ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes);

// When set, called before each step; false makes that step fail with ENOSPC.
// Empty to clear.
void SetReplaceFaultHook(std::function<bool(ReplaceStep)> hook);

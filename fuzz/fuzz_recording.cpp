// Feeds arbitrary bytes to the recording reader: it must refuse with the line at
// fault or accept, and what it accepts must write back into text that reads as
// the same recording.
#include "persist/Recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Recording r;
    std::string error;
    if (!ParseRecording(text, r, error)) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();

    const std::string once = RecordingText(r);
    Recording again;
    if (!ParseRecording(once, again, error)) std::abort();
    if (RecordingText(again) != once) std::abort();
    return 0;
}

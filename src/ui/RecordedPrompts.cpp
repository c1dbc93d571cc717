/*
 * Records each prompt as a PromptCall in the caller-owned Calls vector, then answers from the
 * caller's queues: questions pop Answers, input windows pop Inputs, and both file dialogs return
 * File. Take supplies the fallback once a queue runs dry, so an unscripted question reads as No
 * and an unscripted input as the empty string.
 */
#include "ui/RecordedPrompts.h"

#include "platform/Window.h"

namespace {

template <class T> T Take(std::deque<T>& q, T fallback) {
    if (q.empty()) return fallback;
    T v = q.front();
    q.pop_front();
    return v;
}

} // namespace

void RecordedPrompts::Message(const std::string& text, const std::string& caption) {
    Calls.push_back({"message", text, caption, {}});
}

int RecordedPrompts::Question(const std::string& text, const std::string& caption) {
    Calls.push_back({"question", text, caption, {}});
    return Take(Answers, int(mrNo));
}

std::string RecordedPrompts::Input(const std::string& text, const std::string& caption,
                                   const std::string& initial) {
    Calls.push_back({"input", text, caption, initial});
    return Take(Inputs, std::string());
}

void RecordedPrompts::About() {
    Calls.push_back({"about", {}, {}, {}});
}

void RecordedPrompts::SystemError(const std::string& text, const std::string& caption) {
    Calls.push_back({"error", text, caption, {}});
}

std::optional<std::string> RecordedPrompts::ChooseLoadFile(const std::string& folder) {
    Calls.push_back({"load", folder, {}, {}});
    // File is read, not consumed: every load and save dialog returns the same value until the test
    // changes it.
    return File;
}

std::optional<std::string> RecordedPrompts::ChooseSaveFile(const std::string& folder) {
    Calls.push_back({"save", folder, {}, {}});
    return File;
}

// The silent twin of the game's message windows and file dialogs: it writes
// down every prompt and answers from scripted queues, so the main window's
// commands run headless in tests and tools.
#pragma once

#include "ui/CommandPrompts.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct PromptCall {
    std::string Kind; // "message", "question", "input", "about", "error", "load", "save"
    std::string Text;
    std::string Caption;
    std::string Initial;
};

class RecordedPrompts final : public CommandPrompts {
public:
    std::vector<PromptCall>& Calls;
    std::deque<int>& Answers;         // for questions; No when empty
    std::deque<std::string>& Inputs;  // for input windows; Cancel (empty) when empty
    std::optional<std::string>& File; // for the file dialogs

    RecordedPrompts(std::vector<PromptCall>& calls, std::deque<int>& answers,
                    std::deque<std::string>& inputs, std::optional<std::string>& file)
        : Calls(calls), Answers(answers), Inputs(inputs), File(file) {}

    void Message(const std::string& text, const std::string& caption) override;
    int Question(const std::string& text, const std::string& caption) override;
    std::string Input(const std::string& text, const std::string& caption,
                      const std::string& initial) override;
    void About() override;
    void SystemError(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ChooseLoadFile(const std::string& folder) override;
    std::optional<std::string> ChooseSaveFile(const std::string& folder) override;
};

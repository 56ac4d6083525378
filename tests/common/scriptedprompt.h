#pragma once

#include "platform/promptservice.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A prompt service for tests: records every prompt and answers from a queue of scripted results
// (Ok for Ok-boxes, Yes/Ok for questions when the queue is empty).
class ScriptedPrompt final : public PromptService {
public:
    struct Shown {
        PromptKind kind;
        QString caption;
        QString text;
        PromptButtons buttons;
    };

    PromptResult Show(PromptKind kind, const QString& caption, const QString& text, PromptButtons buttons,
                      QWidget* parent) override;

    std::vector<Shown> shown;
    std::deque<PromptResult> answers;
    // Runs while a prompt is shown, before it is answered, as the user takes time to read it (the
    // window's events go on meanwhile, as under a real message box); none by default.
    std::function<void()> whileShown;
};

// The test main installs one; tests reach it here, and reset it between cases.
ScriptedPrompt& TestPrompt();
// The texts of the prompts shown since the last call (or since the record was last cleared); clears it.
std::vector<std::string> TakePromptTexts();
void InstallScriptedPrompt();

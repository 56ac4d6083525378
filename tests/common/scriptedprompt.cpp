#include "tests/common/scriptedprompt.h"

namespace {
ScriptedPrompt* g_prompt = nullptr;
}

PromptResult ScriptedPrompt::Show(PromptKind kind, const QString& caption, const QString& text,
                                  PromptButtons buttons, QWidget*) {
    shown.push_back({kind, caption, text, buttons});
    if (whileShown) {
        whileShown();
    }
    if (!answers.empty()) {
        PromptResult r = answers.front();
        answers.pop_front();
        return r;
    }
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
        return PromptResult::Yes;
    default:
        return PromptResult::Ok;
    }
}

void InstallScriptedPrompt() {
    auto prompt = std::make_unique<ScriptedPrompt>();
    g_prompt = prompt.get();
    SetPromptService(std::move(prompt));
}

std::vector<std::string> TakePromptTexts() {
    std::vector<std::string> texts;
    for (const ScriptedPrompt::Shown& shown : TestPrompt().shown) {
        texts.push_back(shown.text.toStdString());
    }
    TestPrompt().shown.clear();
    return texts;
}

ScriptedPrompt& TestPrompt() {
    if (g_prompt == nullptr) {
        InstallScriptedPrompt();
    }
    return *g_prompt;
}

#include "tests/common/scriptedprompt.h"

#include "tests/common/modalwatch.h"
#include "tests/common/uidriver.h"

#include <QCoreApplication>
#include <QDialog>

namespace {
ScriptedPrompt* g_prompt = nullptr;
}

PromptResult ScriptedPrompt::Show(PromptKind kind, const QString& caption, const QString& text,
                                  PromptButtons buttons, QWidget* parent) {
    shown.push_back({kind, caption, text, buttons});
    if (realBoxes) {
        static const std::unique_ptr<PromptService> boxes = NewMessageBoxPromptService();
        return boxes->Show(kind, caption, text, buttons, parent);
    }
    if (whileShown) {
        whileShown();
    }
    if (!answers.empty()) {
        PromptResult r = answers.front();
        answers.pop_front();
        return r;
    }
    if (const auto given = standing.find(text); given != standing.end()) {
        return given->second;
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

RealMessageBoxes::RealMessageBoxes() {
    TestPrompt().realBoxes = true;
}

RealMessageBoxes::~RealMessageBoxes() {
    TestPrompt().realBoxes = false;
}

std::shared_ptr<BoxSeen> AnswerBoxByKey(QMessageBox::StandardButton answer, int key,
                                        std::function<void()> whileOpen) {
    auto seen = std::make_shared<BoxSeen>();
    WhenModalShown([seen, answer, key, whileOpen = std::move(whileOpen)](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box == nullptr) {
            return;
        }
        seen->FocusOnDefault = box->defaultButton() != nullptr && box->focusWidget() == box->defaultButton();
        QCoreApplication::processEvents();
        seen->StayedOpen = box->isVisible();
        if (whileOpen) {
            whileOpen();
        }
        if (QAbstractButton* button = box->button(answer)) {
            PressKey(button, key);
        }
    });
    return seen;
}

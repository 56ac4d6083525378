#pragma once

#include "platform/promptservice.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QMessageBox>

// A prompt service for tests: records every prompt and answers from a queue of scripted results, then by
// the standing answer to its text (Ok for Ok-boxes, Yes/Ok for questions when there is neither).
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
    // The answer to a prompt of that text whenever it is shown, once the queued answers are used up.
    std::map<QString, PromptResult> standing;
    // Runs while a prompt is shown, before it is answered, as the user takes time to read it (the
    // window's events go on meanwhile, as under a real message box); none by default.
    std::function<void()> whileShown;
    // Set, each prompt is recorded and then shown as the program shows it, a real modal message box that
    // the user answers (RealMessageBoxes); the scripted answers and whileShown are not used.
    bool realBoxes = false;
};

// While it lives, the prompts are real message boxes, recorded as scripted ones are.
class RealMessageBoxes {
public:
    RealMessageBoxes();
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;
};

// The test main installs one; tests reach it here, and reset it between cases.
ScriptedPrompt& TestPrompt();
// The texts of the prompts shown since the last call (or since the record was last cleared); clears it.
std::vector<std::string> TakePromptTexts();
void InstallScriptedPrompt();

// What a real message box saw of the keys: whether it opened with the focus on its default answer (OK,
// Yes: the button a key press then reaches), and whether it was still open once the presses queued before
// it had been handled.
struct BoxSeen {
    bool FocusOnDefault = false;
    bool StayedOpen = false;
};

// Once a real message box is shown: lets the presses already queued be handled, notes what the box saw,
// runs `whileOpen` while it is still shown, then answers it with a fresh press of the key on the button.
// What it saw is filled in by then.
std::shared_ptr<BoxSeen> AnswerBoxByKey(QMessageBox::StandardButton answer, int key,
                                        std::function<void()> whileOpen = {});

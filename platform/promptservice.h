#pragma once

#include <exception>
#include <memory>

#include <QString>

class QObject;
class QWidget;

// Message boxes, confirmations and the display of exceptions go through one replaceable service, so
// that tests can install a scripted one and no test ever blocks on a modal box.

enum class PromptKind { Information, Warning, Error, Confirmation };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptResult { Ok, Cancel, Yes, No };

class PromptService {
public:
    virtual ~PromptService() = default;

    // Shows a modal message and returns the button the user chose.
    virtual PromptResult Show(PromptKind kind, const QString& caption, const QString& text,
                              PromptButtons buttons, QWidget* parent) = 0;
};

// The service in force. Without an installed one, a QMessageBox-based service is used. Every prompt
// shown through it is known as open over its window while it is shown (PromptOpenOver).
PromptService& Prompt();

// While one lives, a message box shown over `window` tells the outcome of a write of the window that
// blocked, and the window closes once that outcome has been told. Before the box blocks the window, the
// closes the user asked for while the write held the window's input are handed on, which the box would
// drop with the rest of that input (CloseAsked::HandOnClosesBeforeBox): the window closes after the box.
class WriteOutcomeBox {
public:
    explicit WriteOutcomeBox(QWidget* window);
    ~WriteOutcomeBox();
    WriteOutcomeBox(const WriteOutcomeBox&) = delete;
    WriteOutcomeBox& operator=(const WriteOutcomeBox&) = delete;

private:
    QWidget* outer_;
};

// Whether a prompt shown through Prompt() is open over the window of the widget (or object) or over a
// window that window owns: a prompt over a dialog's Add dialog is over the dialog too. A prompt with
// no parent is over the window that was modal when it was raised, or over every window when none was.
// A dialog's timers hold their ticks meanwhile, so that nothing they do raises a second prompt under
// the first.
bool PromptOpenOver(const QObject* object);

// A service that shows real message boxes: the one in force when none is installed.
std::unique_ptr<PromptService> NewMessageBoxPromptService();

// Installs a service and returns the previous one (null when the default was in force).
std::unique_ptr<PromptService> SetPromptService(std::unique_ptr<PromptService> service);

// The application's title, used as the caption of message boxes ("KMR-6400-Series").
QString ApplicationTitle();

// Conveniences over Prompt().Show with the application title as caption.
void ShowInformation(const QString& text, QWidget* parent = nullptr);
void ShowWarning(const QString& text, QWidget* parent = nullptr);
void ShowError(const QString& text, QWidget* parent = nullptr);
PromptResult AskOkCancel(const QString& text, QWidget* parent = nullptr);
PromptResult AskYesNo(const QString& text, QWidget* parent = nullptr);

// The application's standard display of an exception that reached an event handler.
void ShowException(const std::exception& e, QWidget* parent = nullptr);

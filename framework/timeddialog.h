#pragma once

#include <QDialog>

class QTimer;

// The common frame of the progress and waiting dialogs: a modal dialog without buttons or border icons
// that only its own timer closes (Escape and the window's close request are ignored). Once it has been
// told to close it stays closed: a close that comes before the dialog is shown closes it as soon as it
// appears, so a caller that starts a request and then shows the dialog can never be left waiting.
class TimedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimedDialog(QWidget* parentWindow);

    // Closes the dialog now, or as soon as it is shown: the caller's request has ended.
    void Finish();

    // True once the dialog has been told to close.
    bool Finished() const { return finished_; }

    void done(int result) override;
    void reject() override;

protected:
    // Stops the dialog's timer; runs once, when the dialog closes.
    virtual void FormClose() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool finished_ = false;
    bool closing_ = false;
};

#pragma once

#include <functional>
#include <memory>

class QDialog;
class QTimer;

// The tests' one watcher of modal dialogs. While it lives it looks, every few milliseconds, for a shown
// modal dialog for which `ready` holds (any shown one without it); it runs the action on it once, from
// inside the dialog's own loop, and then closes the dialog (again and again, while its reads keep it
// open, for up to twenty seconds) unless the action closed it. Made before the command that shows the
// dialog and gone when that command has returned, it never acts on a later dialog.
class ModalWatch {
public:
    using Action = std::function<void(QDialog*)>;
    using Ready = std::function<bool(QDialog*)>;

    explicit ModalWatch(Action action, Ready ready = {});
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // Whether the action began, and whether it has ended with the dialog closed.
    bool Shown() const { return *shown_; }
    bool Done() const { return *done_; }

private:
    std::unique_ptr<QTimer> poll_;
    std::shared_ptr<bool> shown_;
    std::shared_ptr<bool> done_;
};

// Closes a dialog and waits until it is hidden, retrying while it refuses (its reads still run).
// Returns whether it closed.
bool CloseDialog(QDialog* dialog);

// The same watch for a dialog that another dialog opens (an Add or Edit dialog) when the test cannot
// hold the watcher: it lives until it has acted, and fails the test when no dialog appears in time.
void WhenModalShown(ModalWatch::Action action, int milliseconds = 10000);

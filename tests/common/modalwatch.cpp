#include "tests/common/modalwatch.h"

#include "tests/common/waitfor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kPollMs = 5;
constexpr int kCloseTries = 100;

QDialog* ShownModal() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

} // namespace

bool CloseDialog(QDialog* dialog) {
    QPointer<QDialog> open(dialog);
    for (int tries = 0; open && open->isVisible() && tries < kCloseTries; ++tries) {
        open->close();
        WaitUntil([&] { return !open || !open->isVisible(); }, 200);
    }
    return !open || !open->isVisible();
}

ModalWatch::ModalWatch(Action action, Ready ready)
    : poll_(std::make_unique<QTimer>()), shown_(std::make_shared<bool>(false)),
      done_(std::make_shared<bool>(false)) {
    QTimer* poll = poll_.get();
    poll->setInterval(kPollMs);
    QObject::connect(
        poll, &QTimer::timeout, poll,
        [poll, shown = shown_, done = done_, action = std::move(action), ready = std::move(ready)] {
            QDialog* dialog = ShownModal();
            if (dialog == nullptr || (ready && !ready(dialog))) {
                return;
            }
            poll->stop();
            *shown = true;
            QPointer<QDialog> open(dialog);
            action(dialog);
            if (open) {
                CloseDialog(open);
            }
            *done = true;
        });
    poll->start();
}

ModalWatch::~ModalWatch() = default;

void WhenModalShown(ModalWatch::Action action, int milliseconds) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto* watch = new ModalWatch(std::move(action));
    // A second timer ends the watch: after the action, or when nothing appeared in time.
    auto* end = new QTimer(qApp);
    end->setInterval(kPollMs);
    QObject::connect(end, &QTimer::timeout, end, [end, watch, clock, milliseconds] {
        const bool late = !watch->Shown() && clock->elapsed() > milliseconds;
        if (!watch->Done() && !late) {
            return;
        }
        if (late) {
            ADD_FAILURE() << "no modal dialog appeared";
        }
        end->stop();
        end->deleteLater();
        delete watch;
    });
    end->start();
}

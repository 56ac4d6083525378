#include "platform/statustarget.h"

#include "platform/inputwhilereading.h"
#include "platform/widgettext.h"

#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>

void StatusTarget::UsePanel(QLabel* panel) {
    panel_ = panel;
    bar_ = nullptr;
    memo_ = nullptr;
}

void StatusTarget::UseBar(QStatusBar* bar) {
    panel_ = nullptr;
    bar_ = bar;
    memo_ = nullptr;
}

void StatusTarget::UseMemo(QPlainTextEdit* memo) {
    panel_ = nullptr;
    bar_ = nullptr;
    memo_ = memo;
}

bool StatusTarget::IsSet() const {
    return panel_ || bar_ || memo_;
}

namespace {

constexpr const char* kHeldProperty = "kmrHeldStatus";
constexpr const char* kHeldText = "kmrHeldText";
constexpr const char* kLinesShown = "kmrLinesShown";

} // namespace

void StatusTarget::HoldInPanel(QLabel* panel, std::string_view text) {
    if (panel == nullptr) {
        return;
    }
    panel->setProperty(kHeldProperty, false);
    StatusTarget target;
    target.UsePanel(panel);
    target.ShowText(text);
    panel->setProperty(kHeldProperty, true);
    panel->setProperty(kHeldText, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

bool StatusTarget::IsHeld(const QLabel* panel) {
    return panel != nullptr && panel->property(kHeldProperty).toBool();
}

namespace {

constexpr const char* kNotice = "kmrNotice";
constexpr const char* kNoticeCarried = "kmrNoticeCarried";

// The notice standing in the status widget, or empty.
QString NoticeOf(const QWidget* status) {
    return status != nullptr ? status->property(kNotice).toString() : QString();
}

// A line as shown without the notice that stood before it.
QString WithoutNotice(const QWidget* status, const QString& line) {
    const QString notice = NoticeOf(status);
    return !notice.isEmpty() && line.startsWith(notice + u' ') ? line.mid(notice.size() + 1) : line;
}

} // namespace

void StatusTarget::ShowText(std::string_view text) const {
    // A status line may carry switch data (a value, an OID): plain text, control characters visible.
    QString shown = VisibleText(ToWidgetText(text));
    if (const QString notice = NoticeOf(Widget()); !memo_ && !notice.isEmpty() && !shown.startsWith(notice)) {
        shown = notice + u' ' + shown;
        // The line of a read of the window's first showing still under way is no line the user acts on:
        // the notice goes at a press only once a line of the values shown has come after it.
        const InputWhileReading::FirstShowing showing = InputWhileReading::FirstShowingOf(Widget());
        if (showing.Ended || showing.Reads == 0) {
            Widget()->setProperty(kNoticeCarried, true);
        }
    }
    if (panel_) {
        if (IsHeld(panel_)) {
            return;
        }
        panel_->setTextFormat(Qt::PlainText);
        panel_->setText(shown);
        // A panel narrower than its line wraps it (StatusLineLabel) or cuts it: the whole line stays
        // at hand as the tool tip.
        panel_->setToolTip(shown);
    } else if (bar_) {
        bar_->showMessage(shown);
    } else if (memo_) {
        memo_->appendPlainText(shown);
    }
    if (QWidget* status = Widget()) {
        status->setProperty(kLinesShown, LinesShown() + 1);
    }
}

quint64 StatusTarget::LinesShown() const {
    const QWidget* status = Widget();
    return status != nullptr ? status->property(kLinesShown).toULongLong() : 0;
}

QString StatusTarget::Text() const {
    if (panel_) {
        return panel_->text();
    }
    if (bar_) {
        return bar_->currentMessage();
    }
    if (memo_) {
        return memo_->document()->lastBlock().text();
    }
    return QString();
}

namespace {

constexpr const char* kWriteLine = "kmrWriteLine";
constexpr const char* kWriteLineMark = "kmrWriteLineMark";
constexpr const char* kWriteLineHeld = "kmrWriteLineHeld";

quint64& LastWriteLineMark() {
    static quint64 mark = 0;
    return mark;
}

// Whether `window` is `base` or a dialog opened over it, a message box left out.
bool IsOver(const QWidget* window, const QWidget* base) {
    if (qobject_cast<const QMessageBox*>(window) != nullptr) {
        return false;
    }
    for (const QWidget* each = window; each != nullptr;
         each = each->parentWidget() != nullptr ? each->parentWidget()->window() : nullptr) {
        if (each == base) {
            return true;
        }
    }
    return false;
}

// A press of the user's: input that acts, a held key's repeats left out.
bool IsPress(const QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        return !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
    }
    return InputWhileReading::Acts(event->type());
}

// A press in the status widget's window (or a dialog opened over it).
bool IsPressOver(QObject* watched, const QEvent* event, const QWidget* status) {
    auto* widget = qobject_cast<QWidget*>(watched);
    return IsPress(event) && widget != nullptr && IsOver(widget->window(), status->window());
}

// Forgets the write line kept with a status widget at the user's next press (a key, a mouse button, a
// wheel turn) in the widget's window or in a dialog opened over it (an Add or Edit dialog whose writes
// the window's status line tells), then goes. A message box is no such dialog: its OK acknowledges
// what the line tells.
class WriteLineKeeper : public QObject {
public:
    // `atPress` runs at that press as well.
    explicit WriteLineKeeper(QWidget* status, std::function<void()> atPress = {})
        : QObject(status), status_(status), atPress_(std::move(atPress)) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsPressOver(watched, event, status_)) {
            status_->setProperty(kWriteLine, QVariant());
            status_->setProperty(kWriteLineHeld, QVariant());
            deleteLater();
            QApplication::instance()->removeEventFilter(this);
            if (const std::function<void()> atPress = std::exchange(atPress_, nullptr)) {
                atPress();
            }
        }
        return false;
    }

private:
    QWidget* status_;
    std::function<void()> atPress_;
};

// Forgets the notice standing in a status widget at the user's first press in its window (or a dialog
// opened over it) after a later line was shown with it once the window showed its values, then goes. The
// line that would have replaced the notice (of a write pressed before the notice was read, of a read)
// carries it, and the user sees both; a press before any such line (a click into a field, the keys of the
// change made again) leaves it.
class NoticeKeeper : public QObject {
public:
    explicit NoticeKeeper(QWidget* status) : QObject(status), status_(status) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsPressOver(watched, event, status_) && status_->property(kNoticeCarried).toBool()) {
            status_->setProperty(kNotice, QVariant());
            status_->setProperty(kNoticeCarried, QVariant());
            deleteLater();
            QApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* status_;
};

} // namespace

QWidget* StatusTarget::Widget() const {
    if (panel_) {
        return panel_;
    }
    if (bar_) {
        return bar_;
    }
    return memo_;
}

void StatusTarget::ShowNotice(std::string_view text) const {
    QWidget* status = Widget();
    if (status == nullptr || memo_ || (panel_ && IsHeld(panel_))) {
        ShowText(text);
        return;
    }
    // A notice replaces the one standing.
    const bool kept = status->property(kNotice).isValid();
    status->setProperty(kNotice, QVariant());
    ShowText(text);
    if (!kept) {
        new NoticeKeeper(status);
    }
    status->setProperty(kNotice, Text());
    status->setProperty(kNoticeCarried, false);
}

void StatusTarget::KeepWriteLine(bool held) const {
    // A memo keeps every line: no later one hides it.
    QWidget* status = Widget();
    if (status == nullptr || memo_) {
        return;
    }
    // The line the write left; a notice standing before it is shown again with whatever comes.
    const QString line = WithoutNotice(status, Text());
    if (line.isEmpty()) {
        return;
    }
    if (!status->property(kWriteLine).isValid()) {
        new WriteLineKeeper(status);
    }
    status->setProperty(kWriteLine, line);
    status->setProperty(kWriteLineMark, ++LastWriteLineMark());
    if (held) {
        status->setProperty(kWriteLineHeld, true);
    }
}

void StatusTarget::ShowUntilNextPress(QLabel* panel, std::string_view line) {
    if (panel == nullptr) {
        return;
    }
    StatusTarget target;
    target.UsePanel(panel);
    if (!IsHeld(panel)) {
        target.ShowText(line);
        target.KeepWriteLine(true);
        return;
    }
    const std::string held = panel->property(kHeldText).toByteArray().toStdString();
    HoldInPanel(panel, std::string(line) + " " + held);
    // The message held is what the panel holds from now on; the line before it goes at the next press,
    // unless another message has been held meanwhile.
    panel->setProperty(kHeldText, QByteArray::fromStdString(held));
    const QString shown = panel->text();
    new WriteLineKeeper(panel, [panel = QPointer<QLabel>(panel), held, shown] {
        if (panel && IsHeld(panel) && panel->text() == shown) {
            HoldInPanel(panel, held);
        }
    });
}

QString StatusTarget::HeldWriteLine() const {
    const QWidget* status = Widget();
    if (status == nullptr || !status->property(kWriteLineHeld).isValid()) {
        return QString();
    }
    return status->property(kWriteLine).toString();
}

quint64 StatusTarget::WriteLineMark() {
    return LastWriteLineMark();
}

QString StatusTarget::WriteLineSince(quint64 mark) const {
    const QWidget* status = Widget();
    if (status == nullptr || !status->property(kWriteLine).isValid() ||
        status->property(kWriteLineMark).toULongLong() <= mark) {
        return QString();
    }
    return status->property(kWriteLine).toString();
}

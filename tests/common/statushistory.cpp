#include "tests/common/statushistory.h"

#include "platform/widgettext.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBlock>

StatusHistory::StatusHistory(QWidget* widget) : widget_(widget) {
    if (auto* bar = qobject_cast<QStatusBar*>(widget)) {
        connection_ = QObject::connect(bar, &QStatusBar::messageChanged, this,
                                       [this](const QString& line) { Note(line); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        connection_ = QObject::connect(memo, &QPlainTextEdit::blockCountChanged, this,
                                       [this, memo](int) { Note(memo->document()->lastBlock().text()); });
    } else if (widget != nullptr) {
        widget->installEventFilter(this);
    }
}

StatusHistory::~StatusHistory() {
    QObject::disconnect(connection_);
    if (widget_) {
        widget_->removeEventFilter(this);
    }
}

bool StatusHistory::eventFilter(QObject* watched, QEvent* event) {
    // A panel's line becomes its tool tip as it is shown: the one change a label tells of.
    if (event->type() == QEvent::ToolTipChange && watched == widget_) {
        if (auto* label = qobject_cast<QLabel*>(widget_.data())) {
            Note(label->text());
        }
    }
    return false;
}

void StatusHistory::Note(const QString& line) {
    if (!line.isEmpty()) {
        lines_.push_back(FromWidgetText(line));
    }
}

namespace {

// "Get: Ok! ..." or "Set: <failure> ...": the operation and whether it says Ok; none for another line.
struct StatusOutcome {
    bool Status = false;
    bool Ok = false;
};

StatusOutcome OutcomeOf(const std::string& line) {
    for (const char* prefix : {"Get: ", "Set: "}) {
        if (line.rfind(prefix, 0) == 0) {
            return {true, line.compare(5, 3, "Ok!") == 0};
        }
    }
    return {};
}

} // namespace

std::vector<std::string> StatusLineFaults(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    static const QRegularExpression counts(QStringLiteral("(\\d+) bindings asked, (\\d+) answered"));
    for (const std::string& line : lines) {
        const QRegularExpressionMatch match = counts.match(QString::fromStdString(line));
        if (match.hasMatch() && match.captured(1) == match.captured(2)) {
            faults.push_back("a read's failure that contradicts itself: " + line);
        }
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const StatusOutcome failure = OutcomeOf(lines[k]);
        if (!failure.Status || failure.Ok) {
            continue;
        }
        for (std::size_t later = k + 1; later < lines.size(); ++later) {
            // A failure shown again after the Ok (the read after a failed write) is what the user is left
            // with: not hidden.
            const bool toldAgain = std::find(lines.begin() + static_cast<std::ptrdiff_t>(later) + 1,
                                             lines.end(), lines[k]) != lines.end();
            if (OutcomeOf(lines[later]).Ok && !toldAgain) {
                faults.push_back("a failure hidden under a later Ok: \"" + lines[k] + "\", then \"" +
                                 lines[later] + "\"");
                return faults;
            }
        }
    }
    return faults;
}

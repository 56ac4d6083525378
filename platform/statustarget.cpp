#include "platform/statustarget.h"

#include "platform/widgettext.h"

#include <QLabel>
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
}

bool StatusTarget::IsHeld(const QLabel* panel) {
    return panel != nullptr && panel->property(kHeldProperty).toBool();
}

void StatusTarget::ShowText(std::string_view text) const {
    // A status line may carry switch data (a value, an OID): plain text, control characters visible.
    const QString shown = VisibleText(ToWidgetText(text));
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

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

void StatusTarget::ShowText(std::string_view text) const {
    const QString shown = ToWidgetText(text);
    if (panel_) {
        panel_->setText(shown);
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

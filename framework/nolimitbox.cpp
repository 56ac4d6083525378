#include "framework/nolimitbox.h"

#include "framework/formcontrols.h"
#include "platform/widgettext.h"
#include "snmp/vksnmprequest2edits.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

NoLimitBox::NoLimitBox(QCheckBox* box, QLineEdit* edit, std::string sentinel, std::string readAlso)
    : QObject(box), box_(box), edit_(edit), sentinel_(std::move(sentinel)), readAlso_(std::move(readAlso)),
      tickedValue_(sentinel_) {
    connect(box, &QCheckBox::toggled, this, &NoLimitBox::OnToggled);
    box->installEventFilter(this);
    edit->installEventFilter(this);
    if (box->isChecked()) {
        OnToggled(true);
    }
    FollowBox();
}

bool NoLimitBox::IsTicked() const {
    return box_ && box_->isChecked();
}

std::string NoLimitBox::Value() const {
    if (IsTicked()) {
        return tickedValue_;
    }
    return edit_ ? FromWidgetText(edit_->text(), edit_) : std::string();
}

void NoLimitBox::Show(std::string_view value) {
    if (!box_ || !edit_) {
        return;
    }
    const bool readAlso = !readAlso_.empty() && value == readAlso_;
    const bool unlimited = readAlso || value == sentinel_ || value == FromWidgetText(box_->text(), box_);
    box_->setChecked(unlimited);
    if (unlimited) {
        tickedValue_ = readAlso ? readAlso_ : sentinel_;
        edit_->setText(ToWidgetText(tickedValue_, edit_));
    } else {
        edit_->setText(ToWidgetText(value, edit_));
    }
    FollowBox();
}

void NoLimitBox::OnToggled(bool ticked) {
    if (!edit_) {
        return;
    }
    // Ticked: the edit shows what is written. Unticked: the user is asked for a number.
    tickedValue_ = sentinel_;
    edit_->setText(ticked ? ToWidgetText(sentinel_, edit_) : QString());
    FollowBox();
}

void NoLimitBox::FollowBox() {
    if (!box_ || !edit_) {
        return;
    }
    const bool open = box_->isEnabled() && !box_->isChecked();
    if (edit_->isEnabled() != open) {
        edit_->setEnabled(open);
    }
    PaintControl(edit_, open ? ControlColour::Window : ControlColour::ButtonFace);
}

bool NoLimitBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange && (watched == box_ || watched == edit_)) {
        FollowBox();
    }
    return false;
}

NoLimitBox* BindNoLimit(VkSNMPRequest2Edits& request, int i, QCheckBox* box, QLineEdit* edit,
                        std::string sentinel, std::string readAlso) {
    auto* pair = new NoLimitBox(box, edit, std::move(sentinel), std::move(readAlso));
    QPointer<NoLimitBox> guard(pair);
    request.BindValue(
        i, box,
        [guard](const std::string& text) {
            if (guard) {
                guard->Show(text);
            }
        },
        [guard] { return guard ? guard->Value() : std::string(); });
    // The edit shows the variable too: typing into it is a change of the user's to the variable.
    request.WatchUserChanges(i, edit);
    return pair;
}

#include "moc_nolimitbox.cpp"

#pragma once

#include <string>
#include <string_view>

#include <QObject>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class VkSNMPRequest2Edits;

// The "No Limit" box beside a number edit: the box stands for a value that means "no limit" to the
// switch (0 for a queue rate, -1 or 65535 for a learning limit, 4294967295 for a time: the sentinel is
// the dialog's). Use it wherever a dialog offers to lift a limit instead of asking for the number that
// means it; bind it with BindNoLimit below, not the edit alone.
//
// While ticked the edit is disabled and holds the sentinel, and the value is the sentinel; unticked by
// the user the edit is enabled and emptied for a number, and the value is the edit's text. Showing the
// sentinel (or the box's own caption, as a list row may show an unlimited value) ticks the box; showing
// anything else unticks it and puts the value into the edit. The edit is never enabled while the box is
// ticked, whoever enables it, and follows the box when the box is disabled.
//
// A switch may also report "no limit" by another value than the one the dialog writes (a learning limit
// written as 65535 and read as -1): that value, readAlso, ticks the box as well, stays in the edit as read
// and is written back as read, until the user ticks the box anew, which writes the sentinel.
class NoLimitBox : public QObject {
    Q_OBJECT
public:
    NoLimitBox(QCheckBox* box, QLineEdit* edit, std::string sentinel, std::string readAlso = {});

    std::string Value() const;
    void Show(std::string_view value);
    bool IsTicked() const;
    const std::string& Sentinel() const { return sentinel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnToggled(bool ticked);
    void FollowBox();

    QPointer<QCheckBox> box_;
    QPointer<QLineEdit> edit_;
    std::string sentinel_;
    std::string readAlso_;
    // What a ticked box writes: the sentinel, or the other no-limit value as it was read.
    std::string tickedValue_;
};

// Binds variable i of the request to the box and its edit: a read shows the value through
// NoLimitBox::Show, a write takes NoLimitBox::Value. The returned object belongs to the box. An input
// rule of the edit is attached by the dialog as for any edit; it is not applied while the box is ticked
// (the edit is disabled). readAlso: the switch's other value for no limit, if any.
NoLimitBox* BindNoLimit(VkSNMPRequest2Edits& request, int i, QCheckBox* box, QLineEdit* edit,
                        std::string sentinel, std::string readAlso = {});

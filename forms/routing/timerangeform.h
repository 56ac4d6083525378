#pragma once

#include "framework/featureform.h"

#include <array>

class QCheckBox;

// The switch's named time ranges: the days of the week (ticked in seven boxes) with a daily start and
// end time. Ranges are added, changed and deleted; nothing acts, and the dialog does not close, before
// the table's read has ended.
class TTimeRangeForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TTimeRangeForm(QWidget* owner);

    FeatureRequest* RangeRequest = nullptr;
    // Monday (CheckBox1) to Sunday (CheckBox7).
    std::array<QCheckBox*, 7> DayBoxes{};

    void AddClick();
    void EditClick();

private:
    void BuildDayBoxes();
    // The week-days text of the ticked boxes, in the hidden week-days edit.
    void BuildWeekDays();
    // The boxes of the days the week-days edit names.
    void ShowWeekDays();
    // The checks of Add and Edit, in order.
    bool ValidateRange();
};

#pragma once

#include "framework/featureform.h"

#include <array>

class QButtonGroup;
class QRadioButton;

// Route redistribution in the managed model's own table: which routes go from a source protocol (RIP,
// OSPF, static, local) into a destination protocol (RIP, OSPF), with their type and metric. The type is
// chosen with radio buttons that the protocol pair enables; a pair of equal protocols and a metric
// beyond the destination's bound are refused. On a device that is neither model there is no table.
class TRouteRedistributForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TRouteRedistributForm(QWidget* owner);

    FeatureRequest* RedistributionRequest = nullptr;
    // RadioButton1 to RadioButton10: radio button n stands for the n-th route type.
    std::array<QRadioButton*, 10> TypeButtons{};

    void AddBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    // A change of either protocol: the metric's label and the route types the pair allows.
    void ProtocolChange();

private:
    void BuildTypeButtons();
    // The types of the selected row (its own ticked), or every type offered and none ticked.
    void FollowSelection(bool rowSelected);
    void UntickTypes();
    // The checks of a write: two different protocols, a metric within the destination's bound.
    bool CheckWrite();
    // The variables a write leaves out: an empty metric, and the type when none is ticked (Add).
    std::vector<int> LeftOut(bool adding) const;
    int32_t Protocol(int var) const;

    QButtonGroup* types_ = nullptr;
};

#pragma once

#include "framework/featureform.h"

// Policy routes: a name, the ACL profile and access rule that select the traffic, the next hop and a
// state. A route is created with its name alone and completed by selecting it and pressing Set; enabled
// and disabled switch it. Nothing acts before the table's read has ended.
class TPolicyRouteForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPolicyRouteForm(QWidget* owner);

    FeatureRequest* RouteRequest = nullptr;

    void RefreshButtonClick();
    void AddButtonClick();
    void SetButtonClick();
    // A row status the user may not choose for an existing route is named as such.
    void StateComboBoxChange();

private:
    // The profile, access rule and next hop take input only for a selected route.
    void EnableRouteFields(bool enabled);
};

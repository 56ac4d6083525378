#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

// The IPv4 static routes of the managed model's own table: the list, an add dialog for a route and for
// the default route (destination and mask 0.0.0.0), and Delete. A route is created with Status valid
// and removed with Status invalid. Nothing acts, and the dialog does not close, before the table's read
// has ended. On a device that is neither model there is no table.
class TIpStaticRouteForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpStaticRouteForm(QWidget* owner);

    FeatureRequest* RouteRequest = nullptr;
    // The add dialog (TIpStaticRouteEditForm of the layout), bound to the list's request.
    TFeatureSubDialog* EditForm = nullptr;

    void AddButtonClick();
    void DefaultRouteButtonClick();
    // Whether the add dialog adds the default route.
    bool AddsDefaultRoute() const { return defaultRoute_; }

private:
    void OpenEditForm(bool defaultRoute);
    // The add dialog's look for the mode: the default route fixes destination and mask at 0.0.0.0.
    void ShowMode(bool defaultRoute);
    bool ValidateFields();
    bool ValidateDefaultRoute();
    // Destination 0.0.0.0 in Add: asks whether the default route is meant; OK switches the dialog to it.
    bool AskForDefaultRoute();
    WritePlan AddPlan();

    bool defaultRoute_ = false;
};

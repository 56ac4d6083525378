#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

// The static IPv6 routes: the list, an add dialog for a route and for the default route (destination
// of 32 zeros, prefix length 0), and Delete. Addresses are typed as 32 hexadecimal digits.
class TIpv6StaticRouteForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteForm(QWidget* owner);

    FeatureRequest* RouteRequest = nullptr;
    // The add dialog (TIpv6StaticRouteEditForm of the layout), bound to the list's request.
    TFeatureSubDialog* EditForm = nullptr;

    void AddClick();
    void AddDefaultClick();

private:
    void OpenEditForm(bool defaultRoute);
    void ShowMode();
    bool ValidateFields();

    bool defaultRoute_ = false;
};

#pragma once

#include "framework/featureform.h"

#include <string>
#include <string_view>

// The 802.1D/802.1Q capabilities of every port, read-only, each shown by the names of its capability
// bits. Refresh while the table is being read answers "Get data not complete".
class TPortCapabilities8021dForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(QWidget* owner);

    FeatureRequest* CapabilitiesRequest = nullptr;
};

// The names of the capability bits of a port's value (the octets as the switch sends them), joined by
// ","; empty when no named bit is set or a bit without a name is.
std::string FormatCapabilities(std::string_view octets);

#pragma once

#include "framework/featureform.h"

// The protocol VLAN group table: each row maps a frame type and a protocol value to a group ID. Groups are
// added (row status createAndGo) and deleted (destroy); a row is never changed. The request is blocking:
// every read and write holds the dialog until it is answered.
class TProtocolVLANGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TProtocolVLANGroupForm(QWidget* owner);

    FeatureRequest* GroupRequest = nullptr;

    void AddButtonClick();
};

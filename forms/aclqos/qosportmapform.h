#pragma once

#include "framework/featureform.h"

#include <vector>

// A per-port QoS map whose rows the switch makes, one per port and class (or priority, or DSCP): the
// user picks a row and changes its value columns; rows are never added or deleted. The two index
// controls only show the row: they are disabled throughout. Set writes the selected row and reads the
// table again once the switch has answered; without a selected row it is disabled.
struct QosPortMapSpec {
    FormSpec Form;
    const MibArray* Array = nullptr;
    // The two index fields first, then the value fields.
    std::vector<Field> Fields;
};

class TQosPortMapForm : public TFeatureForm {
    Q_OBJECT
public:
    TQosPortMapForm(QWidget* owner, const QosPortMapSpec& spec);

    FeatureRequest* MapRequest = nullptr;

private:
    void RefreshClick();
    void KeepIndexDisabled();
};

// QoS > Scheduling Table: the weight and the mechanism of every class of every port.
class TQoSSchedulingMapColorControlForm : public TQosPortMapForm {
    Q_OBJECT
public:
    explicit TQoSSchedulingMapColorControlForm(QWidget* owner);
};

// QoS > SRED > 802.1p Map Settings: the colour of every 802.1p priority of every port.
class TQos8021pMapColorControlForm : public TQosPortMapForm {
    Q_OBJECT
public:
    explicit TQos8021pMapColorControlForm(QWidget* owner);
};

// QoS > 802.1p User Priority Table: the class of every 802.1p priority of every port.
class TQos8021pUserProrityForm : public TQosPortMapForm {
    Q_OBJECT
public:
    explicit TQos8021pUserProrityForm(QWidget* owner);
};

// QoS > SRED > DSCP Map Control Table: the 802.1p priority and the new DSCP of every DSCP of every port.
class TDSCPMapColorControlForm : public TQosPortMapForm {
    Q_OBJECT
public:
    explicit TDSCPMapColorControlForm(QWidget* owner);
};

#pragma once

#include "framework/featureform.h"

#include <optional>

class QLineEdit;
class UnitPortGrid;

// The switch's port mirror (the mirror group of its model): the target port, the ports whose received
// (ingress) and sent (egress) frames are copied to it, and the mirroring state. Before anything is sent the
// target port is checked against the unit's front ports, against the members of the enabled trunk groups
// (a second request reads the trunk table) and against the ticked source ports. The target, the ingress
// and the egress ports are written in three SETs in that order; when one fails the later ones are not sent
// and the message says which steps the switch took, which one is in doubt and which were not sent.
class TPortMirrorForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPortMirrorForm(QWidget* owner);

    FeatureRequest* MirrorRequest = nullptr;
    FeatureRequest* TrunkRequest = nullptr;

    void BT_SetClick();

private:
    // The target port shown as the port of its unit.
    void ET_TargetPortChange();
    // The checks in their order; the target port number to write, or nothing after a refusal (shown).
    std::optional<int32_t> ValidateTarget();
    bool CheckTargetPort(int32_t unit, int32_t port);
    bool CheckTargetNotTrunk(int32_t target);

    QLineEdit* PortEdit = nullptr;
    QLineEdit* UnitEdit = nullptr;
    QLineEdit* ET_TargetPort = nullptr;
    UnitPortGrid* Ingress = nullptr;
    UnitPortGrid* Egress = nullptr;
};

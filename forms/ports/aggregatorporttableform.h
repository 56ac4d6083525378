#pragma once

#include "framework/featureform.h"

// The IEEE 802.3ad aggregation port table: one row per port (actor and partner priorities, system IDs,
// keys, ports and state bits), and an editor of the selected port's actor key, partner system ID and
// key, and actor and partner administration state bits. Its status lines go to a memo under the list.
// Nothing acts, and the dialog does not close, while the table is read.
class TAggregatorPortTableForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TAggregatorPortTableForm(QWidget* owner);

    FeatureRequest* PortRequest = nullptr;

    void btnEditClick();
};

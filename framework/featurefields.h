#pragma once

#include "framework/featurespec.h"

#include <functional>

class FeatureRequest;
class QFormLayout;
class QTabWidget;
class QWidget;
struct MibArray;

// Where the fields of a description go: the widget that owns their controls, the form layout that
// takes their rows, the page control that takes their port tabs (made when the first one needs it), and
// where a panel that a port selector fills goes (below the editor). With a second form layout (a
// two-column editor) the shown rows alternate between the two, counted in Placed.
struct FieldHost {
    QWidget* Owner = nullptr;
    QFormLayout* Rows = nullptr;
    std::function<QTabWidget*()> Pages;
    QFormLayout* SecondRows = nullptr;
    int* Placed = nullptr;
    std::function<void(QWidget* panel)> Panels;
    // The description's array, whose labels caption the fields that give no caption of their own (none:
    // the labels of the request's list).
    const MibArray* Array = nullptr;
};

// Builds the field's control (and its governing box), puts it into the host's rows or onto a port tab,
// binds it to the field's variable of the request (when the request's list has it) and keeps it among
// the request's fields.
void BuildField(FeatureRequest& request, const Field& field, const FieldHost& host);

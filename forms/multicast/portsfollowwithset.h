#pragma once

#include <QString>

class QWidget;

// Add creates a row with its status (and a few columns) alone; the port lists of the new row are written
// by Set once the row exists. When the user has ticked ports before Add, this says so, so that the ticks
// are not dropped without a word. `what` names the row ("entry", "multicast VLAN").
void SayPortsFollowWithSet(const QString& what, QWidget* parent);

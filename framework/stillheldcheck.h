#pragma once

class FeatureRequest;
struct WritePlan;

// Before a write sends values as the dialog showed them (fields the user did not change, columns of the
// selected row that no field shows), the switch must still hold them: another manager may have changed
// them meanwhile, and writing them back would undo that change unseen. The values the plan's steps send
// as they were shown (the index that names the row, and what a step puts in itself, excepted) are read
// from the switch in one GET with the request's settings, the window's input waiting as it waits for a
// SET. Where the switch holds them as shown, the write goes on and sends what it always sends.
//
// Where it holds another value of any of them, nothing is sent: those fields show the switch's values (the
// list's row too), the fields the user changed keep what was typed, and the status line and a box name
// the fields with the switch's values; the next press writes, checked against what is shown then. Where
// the switch no longer has the objects (the row was deleted there), or cannot be read, nothing is sent
// either, and the status line and a box say so. A press of the button made while the check reads is no
// second write. Returns whether the write may go on.
bool SwitchStillHoldsShown(FeatureRequest& request, const WritePlan& plan);

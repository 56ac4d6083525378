#pragma once

#include <vector>

class QWidget;

// The order in which Tab moves through a window's controls follows the order in which they joined the
// window, which is not always the order the window shows them in: a dialog's button column is made
// before the fields of a later request, a generic panel's buttons before the editor or list it frames.

// Puts the widgets, in the order given, at the end of their window's tab order, after every other
// control: the button column of a dialog, read last, and never first when the window is shown (the
// window's own place in the chain counts: what follows it takes the focus first). A widget that takes
// no focus is left where it is.
void PlaceLastInTabOrder(const std::vector<QWidget*>& widgets);

// Puts the widgets, in the order given, one after the other in their window's tab order, from where the
// first of them stands: a widget that takes the focus itself (or through a focus proxy of its own
// making, as a combo box) stands for itself, any other for the controls inside it in their present
// order (a panel of controls that a dialog puts in a row).
void ChainInTabOrder(const std::vector<QWidget*>& widgets);

#pragma once

#include "framework/validationlist.h"

#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TFeatureForm;

// Pieces of the rule dialogs' check lists.

// Fails when the edit is empty (an ID that must be set); the edit gets the focus.
ValidationRule EmptyEdit(QLineEdit* edit, const char* message);

// Fails when the box is ticked and the control's text is empty; the control gets the focus.
ValidationRule TickedButEmpty(QAbstractButton* box, QWidget* control, const char* message);
// The same test for several pairs, in order.
std::vector<ValidationRule> TickedButEmpty(const std::vector<std::pair<QAbstractButton*, QWidget*>>& pairs,
                                           const char* message);
// The same tests, counted only while the group's box is ticked (the VLAN group of a rule).
std::vector<ValidationRule>
TickedButEmptyWhile(QAbstractButton* group, const std::vector<std::pair<QAbstractButton*, QWidget*>>& pairs,
                    const char* message);
// Fails when the box is ticked and CheckMacAddressText refuses the edit (it shows its own message).
ValidationRule TickedButNotMac(QAbstractButton* box, QLineEdit* edit);
// The same for the MAC address fields of an Ethernet rule, by their shared names, in order: the source
// and destination addresses (cbxSource/SourceMACEdit, cbxDestination/DestMACEdit), then their masks
// (cbxMaskSource/MaskSourceEdit, cbxMaskDestination/MaskDestinationEdit).
std::vector<ValidationRule> MacAddressChecks(const TFeatureForm& form);
// Fails when the box is ticked and the edit holds no dotted IPv4 address (CheckIPv4AddressText), with
// the message.
ValidationRule TickedButNotIpv4(QAbstractButton* box, QLineEdit* edit, const char* message);
// Fails when the box is ticked and the edit's text is not a whole number from low to high.
ValidationRule TickedOutOfRange(QAbstractButton* box, QLineEdit* edit, int low, int high,
                                const char* message);
// Fails when both boxes are ticked.
ValidationRule BothTicked(QAbstractButton* first, QAbstractButton* second, const char* message);

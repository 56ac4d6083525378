#pragma once

#include "tests/common/simswitch.h"
#include "tests/common/uidriver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>

class QDialog;
class QLineEdit;
class QWidget;
class TConfigForm;
class TCtrlBtnPanel;
class TEditsPanel;
class TSNMPListViewPanel;
class TSNMPPanel;
class VkSNMPRequest2Edits;

// Driving generic dialogs as a user would, and reading what they show and what the switch received.

// A generic dialog as a menu command builds it: the form, and the requests it shows, which outlive it.
struct Dialog {
    Dialog();
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    VkSNMPRequest2Edits* Request(const char* key, uint8_t kind);

    std::unique_ptr<TConfigForm> form;
    std::vector<std::unique_ptr<VkSNMPRequest2Edits>> requests;
};

QString StatusOf(const TSNMPPanel* panel);
// Waits until a read of the panel's request has ended (its status line tells), then clears the line.
bool WaitRead(TSNMPPanel* panel, int milliseconds = 20000);

// Clicks a list row on its first visible cell.
void ClickRow(TSNMPListViewPanel* panel, int row);
// The list row whose cell in the column holds the text, or -1.
int RowOf(const TSNMPListViewPanel* panel, int column, const QString& text);
// The list column of a variable (hidden columns come first).
int ColumnOf(TSNMPListViewPanel* panel, int var);

TEditsPanel* EditorOf(QDialog* dialog);
QLineEdit* EditOf(const TEditsPanel* editor, int row);
TCtrlBtnPanel* ButtonsOf(QDialog* dialog);

#pragma once

#include "framework/snmppanel.h"
#include "platform/statustarget.h"
#include "snmp/vkeditconstraint.h"

#include <string>
#include <vector>

#include <QString>

class TEditsPanel;

// What "Set Checked" came to.
enum class SetCheckedOutcome {
    Written,        // the switch took the SET
    Refused,        // the SET failed: refused by the switch, timed out, or raised (the status line says)
    RuleBroken,     // a ticked row's edit breaks its input rule: its message was shown, nothing sent
    ItemsEmpty,     // a ticked row is empty: "Some items are empty!", nothing sent
    NothingChecked, // no row is ticked: nothing sent
};

// The request panel of an editor: one row per variable (TEditsPanel) in the client area, and the write
// buttons "Set Checked" (captioned "Set" when only one row can be written), "Check All" and "Clear
// Checks". A write sends the ticked rows in one blocking SET.
class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget* owner, VkSNMPRequest2Edits* request);

    // The width of every row's edit or combo box; the rows are laid out again and the host form fitted.
    void SetEditWidth(int width);
    // Binds a row's edit with another input rule. A combo-box row or a row without an edit is refused
    // ("Can not set Var format to a ComboBox!", "Unknow UI Control type!") and keeps its binding.
    void SetVarFormat(int row, const std::string& format);
    void SetVarFormatWithCheck(int row, const std::string& format, VkEditConstraint::CheckFunction check);

    // Writes the ticked rows (and the index rows) in one blocking SET, after the input rules of the
    // ticked rows' edits hold; a dialog that reacts to the write (closes, reads again, moves on) asks
    // the outcome instead of guessing it from the status line.
    SetCheckedOutcome SetCheckedClick(QObject* sender);
    void CheckAllClick(QObject* sender);
    void ClearChecksClick(QObject* sender);

    TEditsPanel* Editor = nullptr;

    // The eighteenth row is never reported as empty.
    static constexpr int kNeverEmptyRow = 17;
    // The Tag of a write button that closes its dialog after a successful write.
    static constexpr int kCloseAfterWriteTag = 1;

private:
    void CheckRowTakesFormat(int row) const;
    // Whether the edits of the ticked rows keep their input rules and hold values that may be written
    // (snmp/vktypedvalue.h: no emptied number, a number within the range its label states, a VLAN ID
    // from 1 to 4094, a text its syntax takes); the first breach is shown (by the rule's message, by its
    // own check, or the value's message after the row's caption) and its edit gets the focus.
    bool TickedRowsKeepTheirRules();
    // The row's caption as a message names it: the variable's label without a closing colon.
    QString RowCaption(int row) const;

    // Noted before a write: the rows it leaves out (their boxes not ticked), those among them the user
    // changed, and how many lines the status line had shown then (StatusTarget::LinesShown).
    struct UntickedRows {
        std::vector<int> LeftOut;
        std::vector<int> Changed;
        quint64 LinesBefore = 0;
    };
    UntickedRows NoteUntickedRows() const;
    // The status bar of the message panel, where the request's lines go (none without a panel).
    StatusTarget MsgBarTarget() const;
    // After a write that was sent (or tried): says that those rows were not written, after the write's
    // outcome in the status line and, where the write closes its dialog, in a box as well. Returns what it
    // said; empty for nothing.
    std::string TellUntickedRows(const UntickedRows& unticked, SetCheckedOutcome outcome, QObject* sender);

    // The write button's own press: Set Checked, then, after a write the switch took, the rows read again
    // (blocking, as the write), so that the rows it left out show what the switch holds. The rows the user
    // changed but did not tick keep what was typed (the read names them with the switch's values), and the
    // read's status line tells what the write's told before its own words.
    void SetCheckedAndReadAgain(QObject* sender);
    // Of the last write the switch took: what its status line told, and the rows it left out that the user
    // had changed.
    struct WriteTaken {
        std::string Told;
        std::vector<int> ChangedLeftOut;
    };
    WriteTaken lastTaken_;
};

#pragma once

#include "platform/reportlistview.h"
#include "snmp/vkeditconstraint.h"
#include "snmp/vksnmprequest2controls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class VkOptionList;

// The request object that moves values between its variable list and a dialog's controls: one report
// list view that receives a row per table row, and bindings of whole variables (or byte ranges of a
// variable) to labels, static texts, edits, combo boxes, radio groups and check boxes. A read puts the
// values on the screen, a write (Set with readControls) takes them from the screen.
//
// A write takes only what the screen gives: a writable variable that neither the selected row nor a
// bound control supplied is left out of the SET rather than sent empty, and a port list typed in an
// edit that is no port list stops the write (-518) instead of sending an empty list.
//
// A read never replaces what the user changed while it was out: a reply of scalars or given instances
// leaves the controls of a variable the user typed into, picked or clicked since the read was sent as
// they are, and the read's end names those fields with the values the switch holds; so does it for the
// variables a write asked for meanwhile will send (they show what the switch is told).
class VkSNMPRequest2Edits : public VkSNMPRequest2Controls {
public:
    // One bind call: a variable (or the part at Offset of syntax Syntax) and its controls; the class of
    // the first control decides how the binding behaves.
    struct EditBinding {
        int32_t VarIndex = 0;
        int32_t Offset = 0;
        int32_t Syntax = 0;
        const VkOptionList* Options = nullptr; // only an explicitly given list
        std::vector<int32_t> BitPositions;     // check boxes bound to bits: the bit each box shows
        std::vector<QPointer<QWidget>> Controls;
        // A binding through functions (BindValue): what shows a value text, and what gives one.
        std::function<void(const std::string&)> Show;
        std::function<std::string()> Take;

        int32_t ControlCount() const { return static_cast<int32_t>(Controls.size()); }
    };

    explicit VkSNMPRequest2Edits(QWidget* owner);
    // Waits for outstanding replies like every request, then undoes the bindings: input rules detached,
    // the list view's own selection handler back. Bound controls keep their state.
    ~VkSNMPRequest2Edits() override;

    // The list view's own selection handler, called first on every selection change.
    ReportListView::SelectHandler SavedOnSelectItem;
    QPointer<ReportListView> ListView;
    std::vector<std::unique_ptr<EditBinding>> Bindings;
    std::unique_ptr<VkEditConstraint> InputRules;
    // The bound controls are enabled when a row is selected, and disabled after a read of an MVT_FMV
    // table.
    uint8_t DisableUntilSelected = 1;

    // Binding operations; failures raise the library exception (-517, -519 .. -522).
    void BindListView(ReportListView* listView, bool disableUntilSelected);
    void BindLabel(int i, QWidget* control);
    void BindStaticText(int i, QWidget* control);
    void BindComboBox(int i, QComboBox* combo);
    void BindComboBoxEx(int i, int32_t offset, int32_t syntax, const VkOptionList* options, QComboBox* combo);
    // Every "%" of the format followed by one of s, h, i, u, f, n takes one edit: the first, then the
    // further ones in order. The format is the edits' input-rule text.
    void BindFormat(int i, std::string_view format, QLineEdit* first,
                    const std::vector<QLineEdit*>& further = {});
    void BindFormatEx(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                      std::string_view format, QLineEdit* first, const std::vector<QLineEdit*>& further = {});
    void BindChecked(int i, std::string_view format, QLineEdit* edit, VkEditConstraint::CheckFunction check);
    // The variable's bits to check boxes: the k-th box shows the k-th of the comma-separated positions
    // (position 0 is the most significant bit of the first octet).
    void BindCheckBoxes(int i, std::string_view positions, QCheckBox* first,
                        const std::vector<QCheckBox*>& further = {});
    void BindCheckBoxes(int i, std::string_view positions, const std::vector<QCheckBox*>& boxes);
    // Variable i to a control that the binding kinds above do not cover (a box that stands for a
    // sentinel value, a grid of port boxes): a read calls show with the value text as an edit would
    // show it (the label of a named value), a write (Set with readControls) takes the text that take
    // gives. The control is enabled and disabled with the other bound controls.
    void BindValue(int i, QWidget* control, std::function<void(const std::string&)> show,
                   std::function<std::string()> take);
    // Removes every binding of variable i; returns the number of bindings left.
    int Unbind(int i);
    // Watches a control that shows variable var for the user's own changes (typing, a pick, a click; in
    // a container, of the inputs it holds now). Every bound control is watched; a dialog adds controls
    // that show a variable otherwise (the box beside an edit, port boxes).
    void WatchUserChanges(int var, QWidget* control);
    // Whether the reply of the read under way leaves variable var's controls as they are: the user
    // changed one of them since the read was sent, or a write waiting its turn will send it.
    bool KeepsShownValue(int var) const;
    // The window that owns the input rules' messages and focus changes.
    void SetMessageOwner(QWidget* window);

    // Row and control operations.
    void BuildColumns();
    void AddRow();
    void TakeSelectedRow();
    // index -1: every binding; otherwise the bindings of that variable.
    void FillControls(int index);
    void ReadControls(int index);
    void EnableControls(bool enabled);

    // The variable of each column of the list view: the layout of the variables' flags when the columns
    // were built (hidden columns first, then visible ones). A flag changed later (a variable left out of
    // one SET) does not move a value into another column.
    const std::vector<int>& ColumnVariables();
    // The layout of the variables' current flags.
    std::vector<int> LayoutVariables() const;

    // Whether a read found that the switch does not have variable i's object for what a write would
    // now address: of scalars and given instances, the last read that asked it; of a table, the cell of
    // the selected row (a new row lacks nothing). Whatever the variable's control shows now.
    bool SwitchLacksObjectOf(int i) const;
    // The check of an edit whose text a write is about to send for variable i, as leaving the edit
    // checks it and more: its input rule, a character the switch's texts cannot hold, and, for an edit
    // that holds the whole value (typed), what the value must be (snmp/vktypedvalue.h). A text that fails
    // is refused (the message naming the field, the focus back in the edit, the text kept for the user
    // to mend) and false is returned; nothing is sent then.
    bool CheckWrittenEdit(QLineEdit* edit, int i, bool typed);
    // CheckWrittenEdit of an edit that types a new row's index variable i, which refuses too an index
    // that names no row (IndexNameBreach) and a number no index takes (TypedIndexBreach: a negative
    // number, a port the switch does not have).
    bool CheckWrittenIndexEdit(QLineEdit* edit, int i);
    // Why the edit's text cannot be written for variable i, naming the field; nothing when it can. The
    // input rule is not asked (see CheckWrittenEdit). Besides what CheckWrittenEdit names, no text holds
    // a character the edit does not show as what it is (UnseenCharacterOf: a control character, a soft
    // hyphen, a no-break space to be typed as a plain space): it is named before the text is judged by its
    // form (an address, a number), so that the user learns what to remove; an edit that shows a value as
    // it was read (ShowsGivenBytes, platform/widgettext.h) is not refused for such a character, as the
    // value goes back byte for byte. With index, the text types a new row's index (TypedIndexBreach:
    // never negative, a port of the switch).
    std::optional<QString> WrittenValueBreach(const QLineEdit* edit, int i, bool typed,
                                              bool index = false) const;

    void BeforeGet() override;
    void BeforeSet() override {}
    void OnRow() override;
    void PrepareSet() override;
    void AfterGet() override;
    void AfterSet() override {}
    virtual void OnListViewSelect(ReportListView* sender, int row, bool selected);

protected:
    void NoteReadStarts() override;
    // Names the fields the read left as typed (KeptAsTypedMessage).
    std::string ReadEndNotice() const override;
    // The read leaves variable var's controls as the user changed them: its end names the field.
    void NoteKeptAsTyped(int var);
    // Whether a read's reply is shown in variable var's controls: the reply set its value, or the
    // variable is not left out of requests.
    bool ReadShows(int var) const;
    std::vector<int> VariablesLeftUnprepared() const override;
    // The writable variables SwitchLacksObjectOf finds; a field is one a control shows, or that the
    // values taken would write.
    LackingVariables VariablesTheSwitchLacks() const override;
    // A write that sends nothing because the values to write show objects the switch does not have
    // says so.
    std::string NothingToWriteReason() const override;

private:
    EditBinding& AddBinding(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                            QWidget* control);
    // Keeps a new binding, its controls watched for the user's changes.
    void KeepBinding(std::unique_ptr<EditBinding> binding);
    // Shows what a read of scalars or given instances brought, in every binding but those of the
    // variables KeepsShownValue keeps.
    void ShowReadValues();
    // The user changed a control of variable var since the read under way was sent.
    bool ChangedSinceReadStarted(int var) const;
    void AddBindingList(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                        std::string_view format, const std::vector<QLineEdit*>& edits,
                        VkEditConstraint::CheckFunction check);
    void AddBitBinding(int i, int32_t offset, int32_t syntax, const VkOptionList* options,
                       std::string_view positions, const std::vector<QCheckBox*>& boxes);
    const VkOptionList* OptionsOf(const EditBinding& binding) const;
    // The caption of the variable an edit is bound to; empty for an edit bound to none.
    std::string CaptionOfControl(const QLineEdit* edit) const;
    // The text of an edit that a write takes, raising the library exception (naming the field) when it
    // holds a character the switch's texts cannot hold: the conversion would send "?" for it; or, for a
    // text written as characters, a character the edit does not show as what it is. A value the edit
    // shows as it was read is taken as the bytes read.
    std::string SendableText(const QLineEdit* edit, int i, bool characters = false) const;
    // CheckWrittenEdit, and with index that of a new row's index (CheckWrittenIndexEdit).
    bool CheckEdit(QLineEdit* edit, int i, bool typed, bool index);
    void ShowBinding(const EditBinding& binding);
    void MarkPrepared(int i);
    // The hex value whose length a port list typed for variable i takes.
    std::string PortListLength(int i, std::string_view typed) const;

    std::vector<int> columnVariables_;
    // The user's changes: the context of the watching connections (gone with this object), the
    // controls watched, and per variable the serial number of its last change; the serial when the
    // read under way was sent.
    std::unique_ptr<QObject> changeWatch_;
    std::vector<QPointer<QWidget>> watched_;
    std::vector<uint64_t> changedAt_;
    uint64_t changeSerial_ = 0;
    uint64_t readStartSerial_ = 0;
    std::vector<int> keptAsTyped_;
    // The texts of the row AddRow hands to the list, kept from row to row, and the list's character set
    // as it was when the list was bound and when the current read began.
    ReportRowText rowText_;
    bool listShiftJis_ = false;
    // While a write is being prepared: which variables got a value, and the values before.
    std::vector<uint8_t> prepared_;
    std::vector<std::string> valuesBeforePrepare_;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QSize>
#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;
class TCtrlBtnPanel;
class UserChanges;
class VkSNMPRequest2Edits;

// What an editor row shows in place of its input control.
enum SetComponentKind : int32_t {
    sckEnd = 0,             // not a row
    sckReadOnlyEdit = 1,    // read-only variable without named values: an edit bound with the row's format
    sckEdit = 2,            // writable variable without named values: an edit bound with the row's format
    sckComboBox = 3,        // writable variable with named values: a drop-down list
    sckReadOnlyOptions = 4, // read-only variable with named values: an edit showing the caption
    sckPanel = 5,           // a caller's own panel in place of the control
};

// One editor row: a check box (ticked: write this variable), a label with the variable's caption and an
// input control.
struct _sSetComponentsProperties {
    int32_t kind = sckEnd;
    // The input format the row's edit is bound with by default: "%s{I}" for an IP address, else "%s".
    std::string format;
    QWidget* control = nullptr;
    QCheckBox* box = nullptr;
    QLabel* label = nullptr;
};

// The editor of a request: one row per variable of its list, bound to the variable through the request
// so that a read fills the controls and a write reads them. Rows are built once, from the list as it is
// at construction. The panel makes rows read-only or editable by the variables' access, lays them out in
// one column inside a scroll box, answers questions about them and decides which write buttons of a
// button column an editor needs.
class TEditsPanel : public QWidget {
    Q_OBJECT
public:
    TEditsPanel(QWidget* owner, VkSNMPRequest2Edits* request);
    ~TEditsPanel() override;

    // Shows, hides and captions the buttons an editor needs, then arranges the column.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);

    void SetRowsEditable(bool ticked);
    void MakeRowReadOnly(int row);
    void MakeRowEditable(int row);
    void SetReadOnlyColors(const QColor& text, const QColor& background);

    // Lays the rows out in one column, every control EditWidth wide, or as wide as the widest texts of
    // any row need (a combo box its longest item, a read-only row of named values its longest caption);
    // with fit, the panel takes the size of its rows plus margins.
    void Arrange(bool fit);
    void SetEditWidth(int width);

    void HideRow(int row);
    void ShowRow(int row);
    void UncheckRow(int row);
    void ClearRow(int row);
    void ClearRows();
    void SetRowText(int row, const std::string& text);
    std::string GetRowText(int row) const;

    bool IsRowReadOnly(int row) const;
    bool IsIndexRow(int row) const;
    // A shown row whose control is empty and may not stay so (Tag not 99): not an edit that shows, as it
    // was read, the empty text or string the switch holds (written back as read).
    bool IsRowEmpty(int row) const;
    bool HasNoWritableRow() const;
    int CountEnabledChecks() const;
    int CountChecked() const;
    // The rows the user changed (typed into, picked from) that a write leaves out: their boxes are
    // shown, enabled and not ticked, their controls take input; in row order.
    std::vector<int> ChangedUntickedRows() const;
    int RowCount() const { return static_cast<int>(Rows.size()); }

    void RowCheckClick(QObject* sender);

    // The size Arrange with fit gave the panel; what a request panel sizes itself around.
    QSize sizeHint() const override;

    std::vector<_sSetComponentsProperties> Rows;
    QScrollArea* ScrollBox = nullptr;
    int32_t EditWidth = 121;
    QColor ReadOnlyFontColor;
    QColor ReadOnlyColor;
    VkSNMPRequest2Edits* Request = nullptr;
    bool DefaultTicked = false;

    // Row geometry.
    static constexpr int kFirstTop = 20;
    static constexpr int kRowGap = 5;
    static constexpr int kMinControlHeight = 20;
    static constexpr int kRaisedControlHeight = 21;
    static constexpr int kBoxLeft = 20;
    static constexpr int kBoxWidth = 20;
    static constexpr int kMargin = 40;
    static constexpr int kDefaultEditWidth = 121;
    static constexpr int kHiddenRowTag = 6666;
    static constexpr int kMayStayEmptyTag = 99;
    static constexpr int kRowStatusTag = 100;

private:
    void BuildRowTable();
    void BuildRows();
    bool RowHiddenByFlag(int row) const;
    // The width the row's control needs to show its texts whole; 0 for a free-text edit.
    int RowContentWidth(int row) const;
    bool ValidRow(int row) const;
    // A read-only row: hidden, disabled, unticked box and a control that cannot be changed; an editable
    // row: its box shown, enabled and ticked as DefaultTicked, its control open to typing.
    void SetRowLook(int row, bool editable, const QColor& text, const QColor& background);
    _sSetComponentsProperties& RowAt(int row) { return Rows[static_cast<size_t>(row)]; }
    const _sSetComponentsProperties& RowAt(int row) const { return Rows[static_cast<size_t>(row)]; }

    QWidget* rowArea_ = nullptr;
    QSize fitSize_;
    // Which row controls the user changed.
    UserChanges* userChanges_ = nullptr;
};

#pragma once

#include "framework/bitnames.h"

#include <span>
#include <vector>

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The dialog that lets the user pick the TLVs a port sends by check boxes, over the "TLVs TX Enable" edit
// of its list dialog (which owns it and shows it modally whenever that edit is clicked). On activation it
// ticks every box whose name occurs in the edit's text (none is unticked); "Set Checked" puts the names of
// the ticked boxes into the edit, a blank first, joined by ","; both buttons untick every box and close.
// A box may be hidden: it keeps what the edit's text gave it.
class TLLDPPortConfigurationForm : public QDialog {
    Q_OBJECT
public:
    // One box per TLV, in bit order: its object name, and whether the user sees it.
    struct TlvBox {
        const char* Name = nullptr;
        bool Visible = true;
    };
    // The TLVs of the basic port configuration.
    TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* tlvsEdit);

    // Reads the edit into the boxes and sets the caption (run on activation).
    void FormActivate();
    void SetButtonClick();
    void CloseButtonClick();

    QCheckBox* Box(int bit) const { return boxes_.at(static_cast<std::size_t>(bit)); }

protected:
    TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* tlvsEdit, const char* objectName,
                               const char* caption, std::span<const BitName> names,
                               std::span<const TlvBox> boxes);

    void showEvent(QShowEvent* event) override;

private:
    void UncheckAll();

    QLineEdit* tlvsEdit_ = nullptr;
    const char* caption_ = nullptr;
    std::span<const BitName> names_;
    std::vector<QCheckBox*> boxes_;
};

// The same for the IEEE 802.3 TLVs, whose "powerViaMDI" box is never shown.
class TLLDPDot3PortConfigurationForm : public TLLDPPortConfigurationForm {
    Q_OBJECT
public:
    TLLDPDot3PortConfigurationForm(QWidget* owner, QLineEdit* tlvsEdit);
};

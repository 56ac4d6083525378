#pragma once

#include "framework/featureform.h"

#include <vector>

class QLineEdit;
class TLLDPPortConfigurationForm;

// The LLDP configuration dialogs: lists of the rows the switch keeps (one per port, per port and VLAN,
// per management address) with an editor of the selected row and a write button. They share one list
// and write: Refresh reads the table again (refused while it is read), the write button sends the
// selected row's values and the table is read again once the switch took them, Stop ends a walk; a
// write while the table is read answers "Get data not complete". Three shapes stand on it: the port
// forms with a TLV dialog, the IEEE 802.1 forms, and the management address form.
class TLldpListForm : public TFeatureForm {
    Q_OBJECT
public:
    // What Refresh answers while the table is read: a message, or nothing at all.
    enum class RefreshRefusal { Message, Silent };

    struct Shape {
        FormSpec Form;
        const MibArray* Array = nullptr;
        std::vector<Field> Fields;
        const char* RefreshName = "RefreshButton";
        const char* WriteName = "SetButton";
        const char* WriteCaption = "Set";
        const char* StopName = "StopButton";
        const char* CloseName = "CloseButton";
        RefreshRefusal Refresh = RefreshRefusal::Message;
        // The one field Refresh empties (the port forms' port number); -1: every field.
        int RefreshEmpties = -1;
        std::function<void(VkSNMPVarList& list)> OnRow;
    };

    TLldpListForm(QWidget* owner, const Shape& shape);

    FeatureRequest* Request = nullptr;

    void RefreshClick();
    // The write of the selected row; nothing without one.
    void WriteClick();

private:
    // How Refresh empties the editor: that field alone, or (for -1) the kit's way, every field.
    std::function<void()> RefreshClearing(int onlyVar);

    RefreshRefusal refresh_;
};

// The port forms: a port's LLDP settings and the TLVs it sends, shown as names and picked in the form's
// TLV dialog, which opens whenever the "TLVs TX Enable" edit is clicked.
class TLldpPortTlvForm : public TLldpListForm {
    Q_OBJECT
public:
    TLLDPPortConfigurationForm* TlvDialog = nullptr;

    // Enables the write button and shows the TLV dialog.
    void TLVsEditClick();

protected:
    TLldpPortTlvForm(QWidget* owner, const Shape& shape);
    // Made once the TLV edit exists.
    void SetTlvDialog(TLLDPPortConfigurationForm* dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* TLVsEdit = nullptr;
};

class TLLDPPortConfigForm : public TLldpPortTlvForm {
    Q_OBJECT
public:
    explicit TLLDPPortConfigForm(QWidget* owner);
};

class TLLDPDot3PortConfigForm : public TLldpPortTlvForm {
    Q_OBJECT
public:
    explicit TLLDPDot3PortConfigForm(QWidget* owner);
};

// The IEEE 802.1 forms: whether a port sends a VLAN name, a protocol VLAN or a protocol.
class TLLDPConfigVLANNameForm : public TLldpListForm {
    Q_OBJECT
public:
    explicit TLLDPConfigVLANNameForm(QWidget* owner);
};

class TLLDPConfigProtocolVLANForm : public TLldpListForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolVLANForm(QWidget* owner);
};

class TLLDPConfigProtocolForm : public TLldpListForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolForm(QWidget* owner);
};

// The ports on which each management address is sent.
class TLLDP_Management_Address : public TLldpListForm {
    Q_OBJECT
public:
    explicit TLLDP_Management_Address(QWidget* owner);
};

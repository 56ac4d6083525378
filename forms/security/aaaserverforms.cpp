#include "forms/security/aaaserverforms.h"

#include "forms/security/securityfields.h"
#include "framework/rowdeletion.h"
#include "framework/roweditor.h"
#include "framework/validationlist.h"
#include "mib/oid_security.h"
#include "platform/reportlistview.h"

#include <algorithm>
#include <array>
#include <string>

#include <QComboBox>

namespace {

namespace Group = AaaIpAddress1Table;
namespace Server = AaaAuthenticationPortTable;
namespace Member = AaaRowStateTable;

constexpr int kMembers = 8;
constexpr std::array<const char*, kMembers> kIpCaptions{
    "Server Group IP Address1", "Server Group IP Address2", "Server Group IP Address3",
    "Server Group IP Address4", "Server Group IP Address5", "Server Group IP Address6",
    "Server Group IP Address7", "Server Group IP Address8"};
constexpr std::array<const char*, kMembers> kIpNames{"edtIP1", "edtIP2", "edtIP3", "edtIP4",
                                                     "edtIP5", "edtIP6", "edtIP7", "edtIP8"};
constexpr std::array<const char*, kMembers> kProtocolCaptions{
    "Authentication Protocol1", "Authentication Protocol2", "Authentication Protocol3",
    "Authentication Protocol4", "Authentication Protocol5", "Authentication Protocol6",
    "Authentication Protocol7", "Authentication Protocol8"};
constexpr std::array<const char*, kMembers> kProtocolNames{"cbxProt1", "cbxProt2", "cbxProt3", "cbxProt4",
                                                           "cbxProt5", "cbxProt6", "cbxProt7", "cbxProt8"};

// The groups the switch keeps by itself, by their names in lower case.
bool IsDefaultGroup(const QString& name) {
    static const QStringList kDefaults{"tacacs", "xtacacs", "tacacs+", "tacacs-plus", "radius"};
    return kDefaults.contains(name.toLower());
}

bool ListedName(const ReportListView* list, const QString& name) {
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == name) {
            return true;
        }
    }
    return false;
}

std::vector<Field> ServerGroupFields() {
    std::vector<Field> fields{
        {"Server Group Name", "edtServerName", Group::Name, FieldKind::Edit, "%s{l15}"}};
    for (int k = 0; k < kMembers; ++k) {
        fields.push_back({kIpCaptions[k], kIpNames[k], 2 * k + 1, FieldKind::Edit, "%s{l16}"});
        fields.push_back({kProtocolCaptions[k], kProtocolNames[k], 2 * k + 2, FieldKind::Combo});
    }
    fields.push_back(HiddenCombo("Row Status", "cbxRowStatus", Group::RowStatus));
    return fields;
}

} // namespace

// ----------------------------------------------------------------------------------------------------
// Server groups

TServerGroupForm::TServerGroupForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 700, .Height = 760, .Status = StatusKind::SingleText}) {
    ServerGroupRequest = AddRequest(
        {.Array = &Group::Array,
         .Kind = MVT_UMV,
         .Fields = ServerGroupFields(),
         .List = "ListView2",
         .Counter = "Static",
         // Add checks the name against the rows: not before the walk has ended.
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Status = Group::RowStatus, .AfterModeChange = [this](bool) { DisableMembers(); }},
         .Buttons = {RefreshButton("GetButton"), CreateRowButton("AddButton", [this] { AddButtonClick(); }),
                     DeleteRowButton("DeleteButton", [this] { DeleteButtonClick(); }),
                     CloseButton("Closebtn")}});
    DisableMembers();
}

void TServerGroupForm::DisableMembers() {
    for (int var = Group::IpAddress1; var <= Group::AuthenticationProtocol8; ++var) {
        if (QWidget* control = ServerGroupRequest->Control(var)) {
            control->setEnabled(false);
        }
    }
}

void TServerGroupForm::AddButtonClick() {
    QWidget* name = ServerGroupRequest->Control(Group::Name);
    const QString typed = ServerGroupRequest->ControlText(Group::Name);
    if (!PassValidation({{[&] { return typed.isEmpty(); }, "Server Group Name can not be null.", name},
                         {[&] { return ListedName(ServerGroupRequest->ListView, typed); },
                          "Has already a record with the same Server Group Name. Please change it.", name}},
                        this)) {
        return;
    }
    // The members are read-only: the SET carries the row status alone.
    ServerGroupRequest->Write(
        {.Steps = {CreateRowStep(*ServerGroupRequest)}, .ReRead = ReReadAfterWrite::Always});
}

void TServerGroupForm::DeleteButtonClick() {
    const QString name = ServerGroupRequest->ControlText(Group::Name);
    if (!PassValidation({{[&] { return name.isEmpty(); }, "Server Group Name can not be null."},
                         {[&] { return IsDefaultGroup(name); }, "Default Server Group can not be deleted."}},
                        this)) {
        return;
    }
    ServerGroupRequest->Write(
        {.Steps = {DeleteRowStep(*ServerGroupRequest)}, .ReRead = ReReadAfterWrite::Always});
}

// ----------------------------------------------------------------------------------------------------
// Servers

TServerInformationForm::TServerInformationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 640, .Height = 470}) {
    ServerRequest = AddRequest(
        {.Array = &Server::Array,
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields = {{"IP Address", "IPEdit", Server::Ip, FieldKind::Edit, "%s{l16}"},
                    {.Name = "ProtocolComboBox",
                     .Var = Server::AuthenticationProtocol,
                     .Kind = FieldKind::Combo},
                    {.Name = "PortEdit", .Var = Server::AuthenticationPort, .Rule = "%i{n1x65535l5}"},
                    {.Name = "KeyEdit", .Var = Server::AuthenticationKey, .Rule = "%s{l254}"},
                    {.Name = "TimeoutEdit", .Var = Server::Timeout, .Rule = "%i{n1x255l3}"},
                    {.Name = "RetryCEdit", .Var = Server::RetryCount, .Rule = "%i{n1x255l3}"},
                    HiddenCombo("Row Status", "RowComboBox", Server::RowStatus)},
         .List = "ListView1",
         .Counter = "Static",
         .Rows = {.Status = Server::RowStatus,
                  .ClearEditor = [this] { ResetEditor(); },
                  .Guard = RowGuard::SilentWhileBusy},
         .Buttons = AaaListButtons([this] { AddButtonClick(); }, [this] { EditButtonClick(); },
                                   [this] { DeleteButtonClick(); })});
}

void TServerInformationForm::ResetEditor() {
    auto* protocol = ServerRequest->ControlAs<QComboBox>(Server::AuthenticationProtocol);
    const int kept = protocol->currentIndex();
    ServerRequest->ClearFields();
    protocol->setCurrentIndex(kept);
}

std::vector<int> TServerInformationForm::EmptySettings() const {
    std::vector<int> empty;
    for (int var :
         {Server::AuthenticationPort, Server::AuthenticationKey, Server::Timeout, Server::RetryCount}) {
        if (ServerRequest->ControlText(var).isEmpty()) {
            empty.push_back(var);
        }
    }
    return empty;
}

void TServerInformationForm::AddButtonClick() {
    QWidget* ip = ServerRequest->Control(Server::Ip);
    const QString address = ServerRequest->ControlText(Server::Ip);
    const QString protocol = ServerRequest->ControlText(Server::AuthenticationProtocol);
    const auto listed = [&] {
        const ReportListView* list = ServerRequest->ListView;
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->ItemText(row, 0) == address && list->ItemText(row, 1) == protocol) {
                return true;
            }
        }
        return false;
    };
    if (!PassValidation(
            {{[&] { return address.isEmpty(); }, "Server IP must be set.", ip},
             {[&] { return protocol.isEmpty(); }, "Protocol must be set.",
              ServerRequest->Control(Server::AuthenticationProtocol)},
             {listed,
              "Has already a record with the same Server IP and Protocol. Please Change Server IP or "
              "Protocol.",
              ip}},
            this)) {
        return;
    }
    ServerRequest->Write(
        {.Steps = {CreateRowStep(*ServerRequest, EmptySettings())}, .ReRead = ReReadAfterWrite::Always});
}

void TServerInformationForm::EditButtonClick() {
    if (!PassValidation(
            {{[this] { return ServerRequest->ControlText(Server::Ip).isEmpty(); }, "Server IP must be set."},
             {[this] { return ServerRequest->ControlText(Server::AuthenticationProtocol).isEmpty(); },
              "Protocol must be set."}},
            this)) {
        return;
    }
    ServerRequest->Write(
        {.Steps = {ChangeRowStep(*ServerRequest, EmptySettings())}, .ReRead = ReReadAfterWrite::Always});
}

void TServerInformationForm::DeleteButtonClick() {
    ReportListView* list = ServerRequest->ListView;
    DeleteSelectedRow(*ServerRequest, Server::RowStatus, "destroy");
    list->SelectRow(-1);
    ServerRequest->Editor()->EnterAddMode(true);
}

// ----------------------------------------------------------------------------------------------------
// Server settings

TAAASrvCtrlForm::TAAASrvCtrlForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 420, .Height = 260, .Status = StatusKind::SingleText}) {
    MemberRequest = AddRequest(
        {.Array = &Member::Array,
         .Kind = MVT_UMV,
         .Fields = {{"Server Group Name", "edtSrvGrpName", Member::GroupName, FieldKind::Edit, "%s{l15}"},
                    {"Server IP Address", "edtSrvIP", Member::IpAddress, FieldKind::Edit, "%s{l16}"},
                    {"Server Authentication Protocol", "cbxAuthPtcl", Member::AuthenticationProtocol,
                     FieldKind::Combo},
                    {"Operate", "cbxOper", Member::RowState, FieldKind::Combo}},
         // The member table is walked into a list that is never shown: the walk's outcome is the status
         // line. No row is ever selected, so a write addresses what was typed.
         .List = "lvOper",
         .Rows = {.ClearEditor = [] {}},
         .Buttons = {{.Name = "btnSet", .Caption = "Set", .Run = [this] { btnSetClick(); }},
                     CloseButton("btnClose")}});
    MemberRequest->ListView->hide();
}

void TAAASrvCtrlForm::btnSetClick() {
    const auto empty = [this](int var) {
        return [this, var] { return MemberRequest->ControlText(var).isEmpty(); };
    };
    if (!PassValidation(
            {{empty(Member::GroupName), "Please input Server Group Name."},
             {empty(Member::IpAddress), "Please input Server IP Address."},
             {empty(Member::AuthenticationProtocol), "Please choose Server Authentication Protocol."},
             {empty(Member::RowState), "Please choose Operate."}},
            this)) {
        return;
    }
    MemberRequest->Write(OneSet());
}

#include "moc_aaaserverforms.cpp"

#include "forms/aclegress/egressaclportgroupform.h"

#include "framework/featurerequest.h"
#include "framework/rowstatus.h"
#include "framework/stackingportuitform.h"
#include "mib/oid_aclqos.h"
#include "platform/promptservice.h"

#include <QLineEdit>

namespace Group = EgressAclPortGroupRowStatusTable;

TEgressACLPortGroupForm::TEgressACLPortGroupForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 620, .Height = 560, .Pages = "pgc1"}) {
    Groups = AddRequest(
        {.Array = &Group::Array,
         .Kind = MVT_UMV,
         .Fields = {{"Prot Group ID", "ED_PortGroupID", Group::PortGroupId, FieldKind::Edit, "%i{n1x64l2}"},
                    {.Caption = "Status",
                     .Name = "CBoxStatus",
                     .Var = Group::RowStatus,
                     .Kind = FieldKind::Combo,
                     .Hidden = true},
                    {.Name = "NameEdit", .Var = Group::Name, .Rule = "%s{l16}", .Locked = true},
                    {"Ports", "PortSelector", Group::Port, FieldKind::Ports}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Status = Group::RowStatus, .ClearShowsCreate = true},
         // Set writes the row as shown, its status with it.
         .Buttons = {RefreshButton("RefreshBtn"),
                     ChangeRowButton("btnSet", [this] { Groups->Write(OneSet(ReReadAfterWrite::Always)); }),
                     CreateRowButton("btnAdd", [this] { btnAddClick(); }), DeleteRowButton("btnDelete"),
                     CloseButton("btnClose")}});
    PortSelector = Find<TStackingPortUitForm>("PortSelector");
}

bool TEgressACLPortGroupForm::CheckPortsSelected() const {
    return PortSelector->CountChecked() > 0;
}

void TEgressACLPortGroupForm::btnAddClick() {
    if (Groups->ControlText(Group::PortGroupId).isEmpty() || Groups->ControlText(Group::Name).isEmpty()) {
        ShowInformation(QStringLiteral("Please input Port Group ID and Group Name."), this);
        return;
    }
    if (!CheckPortsSelected()) {
        ShowInformation(QStringLiteral("Please select ports."), this);
        return;
    }
    Groups->Write({.Steps = {CreateRowStep(*Groups)}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_egressaclportgroupform.cpp"

#include "forms/switching/erpsvlanunitform.h"

#include "framework/formcontrols.h"
#include "framework/rowdeletion.h"
#include "framework/vlanlist.h"
#include "mib/oid_bridging.h"
#include "platform/appexception.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace Ring = ErpsWestPortTable;

namespace {

constexpr int kBlocks = 8;
constexpr int kMaxRings = 4;
constexpr int kHighestRingVlanId = 4094;
constexpr const char* kBlockCaptions[kBlocks] = {"1-512",     "513-1024",  "1025-1536", "1537-2048",
                                                 "2049-2560", "2561-3072", "3073-3584", "3585-4094"};
// The order of the checks of an Edit.
constexpr int kEditCheckOrder[kBlocks] = {2, 1, 3, 4, 5, 6, 7, 8};

int BlockVar(int block) {
    return Ring::Var1To512 + block - 1;
}

std::string BlockName(const char* prefix, int block) {
    return prefix + std::to_string(block);
}

// The bitmap the switch takes for a block's list as typed; a list that does not convert is never sent as
// it stands.
std::string StoreVlanList(int block, const std::string& typed) {
    std::string text = typed;
    if (!VlanBlockListValid(block, text) || !VlanListToHexBitmap(text)) {
        throw AppException(VlanBlockMessage(block));
    }
    return text;
}

std::vector<Field> RingFields() {
    std::vector<Field> fields = {
        {.Name = "VIDEdit", .Var = Ring::VlanId, .Rule = "%i{n1x4096l4}"},
        {"  West Port", "WestPortEdit", Ring::WestPort, FieldKind::Edit, "%i{n0x65535l5}", "cbxWestPort"},
        {"  West Port State", "WestPortPComboBox", Ring::WestPortState, FieldKind::Combo, nullptr,
         "WestportCheckBox"},
        {"  East Port", "EstPortEdit", Ring::EastPort, FieldKind::Edit, "%i{n0x65535l5}", "CheckBoxEstPort"},
        {"  East Port State", "EstPortComboBox", Ring::EastPortState, FieldKind::Combo, nullptr,
         "estportCheckBox"},
        {"  RPL Port", "RPLPortComboBox", Ring::RplPort, FieldKind::Combo, nullptr, "CheckBoxRPLPort"},
        {"RPL Owner Admin State", "ComboBoxRPLOWner", Ring::RplOwner, FieldKind::Combo, nullptr,
         "CheckBoxRPLOwner"},
        {.Name = "RingMELEdit", .Var = Ring::RingMel, .Rule = "%i{n0x7l1}", .Box = "CheckBoxRingMEL"},
        {.Name = "holdofftimeEdit",
         .Var = Ring::HoldoffTime,
         .Rule = "%i{n0x10000l5}",
         .Box = "CheckBoxholdofftime"},
        {.Name = "guardTimeEdit",
         .Var = Ring::GuardTime,
         .Rule = "%i{n10x2000l4}",
         .Box = "CheckBoxguardtime"},
        {.Name = "WTRtimeEdit", .Var = Ring::WtrTime, .Rule = "%i{n5x12l5}", .Box = "CheckBoxWTRTime"},
        {.Name = "ComboBoxRingState",
         .Var = Ring::RingState,
         .Kind = FieldKind::Combo,
         .Rule = nullptr,
         .Box = "CheckBoxRingState"},
        {.Name = "OwneroperaComboBox",
         .Var = Ring::RplOwnerOperateState,
         .Kind = FieldKind::Combo,
         .Rule = nullptr,
         .Box = "cbxRPLOwneroperstate"},
    };
    // The names must outlive the description: they are kept in static storage.
    static const std::array<std::string, kBlocks> edits = [] {
        std::array<std::string, kBlocks> names;
        for (int k = 1; k <= kBlocks; ++k) {
            names[static_cast<std::size_t>(k - 1)] = BlockName("VLANRangeEdit", k);
        }
        return names;
    }();
    static const std::array<std::string, kBlocks> boxes = [] {
        std::array<std::string, kBlocks> names;
        for (int k = 1; k <= kBlocks; ++k) {
            names[static_cast<std::size_t>(k - 1)] = BlockName("cbxVlanRange", k);
        }
        return names;
    }();
    for (int k = 1; k <= kBlocks; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        fields.push_back({.Caption = kBlockCaptions[at],
                          .Name = edits[at].c_str(),
                          .Var = BlockVar(k),
                          .Rule = "%s",
                          .Box = boxes[at].c_str(),
                          .Take = [k](const std::string& typed) { return StoreVlanList(k, typed); }});
    }
    std::vector<Field> rest = {
        {.Name = "CombxRingAdmin",
         .Var = Ring::RingAdminState,
         .Kind = FieldKind::Combo,
         .Rule = nullptr,
         .Box = "CbxRingAdmin"},
        {.Name = "CombxRevetive",
         .Var = Ring::Revertive,
         .Kind = FieldKind::Combo,
         .Rule = nullptr,
         .Box = "CbxRevetive"},
        {.Name = "EditOperationalWestPort",
         .Var = Ring::OperationalWestPort,
         .Rule = "%i{n0x65535l5}",
         .Box = "CbxOperationalWesPort"},
        {"Operational East  Port", "EditOperationaleastPort", Ring::OperationalEastPort, FieldKind::Edit,
         "%i{n0x65535l5}", "CbxOperationalEastPort"},
        {.Name = "CombxRPLPort",
         .Var = Ring::OperationalRplPort,
         .Kind = FieldKind::Combo,
         .Rule = nullptr,
         .Box = "CbxRplPort"},
        {.Name = "CombxOwner",
         .Var = Ring::RplOwnerOperationalState,
         .Kind = FieldKind::Combo,
         .Rule = nullptr,
         .Box = "CbxOwner"},
        {.Name = "RowComboBox", .Var = Ring::RowStatus, .Kind = FieldKind::Combo, .Hidden = true},
    };
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

// The read-only columns: shown, never written, their boxes never ticked.
constexpr const char* kReadOnlyControls[] = {
    "WestPortPComboBox",       "EstPortComboBox",         "ComboBoxRingState", "OwneroperaComboBox",
    "EditOperationalWestPort", "EditOperationaleastPort", "CombxRPLPort",      "CombxOwner"};
constexpr const char* kReadOnlyBoxes[] = {
    "CbxOperationalWesPort", "CbxOperationalEastPort", "CbxRplPort",        "CbxOwner",
    "WestportCheckBox",      "estportCheckBox",        "CheckBoxRingState", "cbxRPLOwneroperstate"};

// Block lists as the list shows them, from the bitmaps the switch sends.
void ShowVlanLists(VkSNMPVarList& list) {
    for (int k = 1; k <= kBlocks; ++k) {
        std::string& value = list.Item(BlockVar(k)).value;
        value = HexBitmapToVlanList(value, k - 1);
    }
}

} // namespace

bool VlanBlockListValid(int block, std::string_view list) {
    const int lowest = 512 * (block - 1) + 1;
    const int highest = std::min(512 * block, kHighestRingVlanId);
    return VlanListWithin(list, lowest, highest);
}

std::string VlanBlockMessage(int block) {
    return std::string("The data should be ") + kBlockCaptions[block - 1] + ".";
}

TERPSVLANUnitForm::TERPSVLANUnitForm(QWidget* owner) : TBasicForm(owner, {.Width = 705, .Height = 765}) {
    FeatureRequest* request = AddRequest(
        {.Array = &Ring::Array,
         .Kind = MVT_UMV,
         .Fields = RingFields(),
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Status = Ring::RowStatus,
                  .AfterModeChange = [this](bool editMode) { ListView1Click(editMode); }},
         .Buttons = {RefreshButton("GetButton"),
                     ChangeRowButton(
                         "EditButton", [this] { EditButtonClick(); }, "Edit"),
                     CreateRowButton("AddButton", [this] { AddButtonClick(); }),
                     DeleteRowButton("DeleteButton", [this] { DeleteButtonClick(); }),
                     {.Name = "CheckButton", .Caption = "Check All", .Run = [this] { CheckButtonClick(); }},
                     {.Name = "UncheckButton",
                      .Caption = "Clear Checks",
                      .Run = [this] { UncheckButtonClick(); }},
                     CloseButton("CloseButton")},
         .OnRow = ShowVlanLists});
    BindFields(request);
    KeptVarIndex = Ring::RowStatus;
    for (int k = 1; k <= kBlocks; ++k) {
        connect(BlockBox(k), &QCheckBox::clicked, this,
                [this, k] { RunGuarded([this, k] { CheckVlanBlock(k); }, this); });
    }
    ClearFormControls(this, true, true, true);
    PrepareAddEditor();
}

QLineEdit* TERPSVLANUnitForm::BlockEdit(int block) const {
    return qobject_cast<QLineEdit*>(GovernedControls[static_cast<std::size_t>(BlockVar(block))]);
}

QCheckBox* TERPSVLANUnitForm::BlockBox(int block) const {
    return qobject_cast<QCheckBox*>(GoverningBoxes[static_cast<std::size_t>(BlockVar(block))]);
}

void TERPSVLANUnitForm::PrepareAddEditor() {
    DisableFormControls(this, true, true, true);
    EnableControl(Request->Control(Ring::VlanId));
}

void TERPSVLANUnitForm::PrepareEditEditor() {
    EnableFormControls(this, true, true, true);
    QWidget* vid = Request->Control(Ring::VlanId);
    vid->setEnabled(false);
    PaintControl(vid, ControlColour::ButtonFace);
    for (const char* name : kReadOnlyControls) {
        QWidget* control = Find<QWidget>(name);
        control->setEnabled(false);
        PaintControl(control, ControlColour::ButtonFace);
    }
    for (const char* name : kReadOnlyBoxes) {
        Find<QCheckBox>(name)->setEnabled(false);
    }
}

void TERPSVLANUnitForm::ListView1Click(bool rowSelected) {
    if (rowSelected) {
        for (int k = 1; k <= kBlocks; ++k) {
            savedBlocks_[static_cast<std::size_t>(k - 1)] = BlockEdit(k)->text();
        }
        PrepareEditEditor();
        return;
    }
    UncheckAll(GoverningBoxes);
    ClearFormControls(this, true, true, true);
    PrepareAddEditor();
}

bool TERPSVLANUnitForm::CheckVlanBlock(int block) {
    QLineEdit* edit = BlockEdit(block);
    if (!BlockBox(block)->isChecked() || edit->text().isEmpty()) {
        return true;
    }
    if (VlanBlockListValid(block, FromWidgetText(edit->text()))) {
        return true;
    }
    edit->setText(savedBlocks_[static_cast<std::size_t>(block - 1)]);
    ShowInformation(ToWidgetText(VlanBlockMessage(block)), this);
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

void TERPSVLANUnitForm::AddButtonClick() {
    if (Request->ListView->ItemCount() >= kMaxRings) {
        ShowInformation(
            QStringLiteral(
                "Cannot create the R-APS VLAN as the maximum number of rings supported has been exceeded."),
            this);
        return;
    }
    UncheckAll(GoverningBoxes);
    // The new ring has its R-APS VLAN ID and the switch's defaults: every other column is left out.
    std::vector<int> leaveOut;
    for (int var = Ring::WestPort; var < Ring::RowStatus; ++var) {
        leaveOut.push_back(var);
    }
    Request->Write({.Steps = {CreateRowStep(*Request, leaveOut)}, .ReRead = ReReadAfterWrite::Always});
}

void TERPSVLANUnitForm::EditButtonClick() {
    for (int block : kEditCheckOrder) {
        if (!CheckVlanBlock(block)) {
            return;
        }
    }
    Request->Write({.Steps = {{.LeaveOutUnchecked = true}}, .ReRead = ReReadAfterWrite::Always});
}

void TERPSVLANUnitForm::DeleteButtonClick() {
    DeleteSelectedRow(*Request, Ring::RowStatus, "destroy");
}

void TERPSVLANUnitForm::CheckButtonClick() {
    CheckAllEnabled(GoverningBoxes);
    for (const char* name :
         {"WestportCheckBox", "estportCheckBox", "cbxRPLOwneroperstate", "CheckBoxRingState"}) {
        Find<QCheckBox>(name)->setChecked(false);
    }
}

void TERPSVLANUnitForm::UncheckButtonClick() {
    UncheckAll(GoverningBoxes);
}

#include "moc_erpsvlanunitform.cpp"

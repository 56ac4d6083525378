#include "forms/aclqos/pktcntoffsetform.h"

#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "framework/rowstatus.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr const char* kNotComplete = "Get data not complete!";
constexpr const char* kMaskRange = "Offset Mask range from 0 - FF.";

} // namespace

TPktCntOffsetForm::TPktCntOffsetForm(QWidget* owner, const PktCntOffsetSpec& spec)
    : TFeatureForm(owner, spec.Form), spec_(spec) {
    OffsetRequest =
        AddRequest({.Array = spec.Array,
                    .Kind = MVT_UMV,
                    .Fields = spec.Fields,
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    .Gate = {.Refusal = kNotComplete, .RefusesRefresh = true},
                    .Rows = {.Status = spec.Status,
                             .ClearShowsCreate = true,
                             .AfterModeChange = [this](bool editMode) { AfterModeChange(editMode); }},
                    .Buttons = {RefreshButton("GetButton"),
                                {.Name = "AddButton",
                                 .Caption = "Add",
                                 .Run = [this] { AddClick(); },
                                 .Mode = ButtonMode::AddMode},
                                // Only a selected entry is deleted.
                                {.Name = "DeleteButton",
                                 .Caption = "Delete",
                                 .Run =
                                     [this] {
                                         OffsetRequest->Write({.Steps = {DeleteRowStep(*OffsetRequest)},
                                                               .ReRead = ReReadAfterWrite::Always});
                                     },
                                 .Mode = ButtonMode::RowMode},
                                CloseButton("btnClose")}});
    if (QWidget* status = OffsetRequest->Control(spec.Status)) {
        FormRows()->setRowVisible(status, false);
    }
    AfterModeChange(false);
}

ValidationRule TPktCntOffsetForm::Required(const char* edit, const char* message) const {
    QLineEdit* control = Edit(edit);
    return {.Fails = [control] { return control->text().isEmpty(); }, .Message = message, .Focus = control};
}

ValidationRule TPktCntOffsetForm::AtMostTwo(const char* edit, const char* message) const {
    QLineEdit* control = Edit(edit);
    return {.Fails = [control] { return control->text().size() >= 3; }, .Message = message, .Focus = control};
}

void TPktCntOffsetForm::SetIds(const std::vector<QString>& ids) {
    ids_ = ids;
    AfterModeChange(OffsetRequest->Editor() != nullptr && OffsetRequest->Editor()->InEditMode());
}

void TPktCntOffsetForm::AfterModeChange(bool editMode) {
    if (OffsetRequest == nullptr) {
        return; // still being built
    }
    // The IDs are the row's the dialog was opened for: shown, never typed. An entry is added, never
    // changed: its fields take input only while no entry is selected.
    for (int var = 0; var < spec_.IdCount; ++var) {
        if (auto* id = OffsetRequest->ControlAs<QLineEdit>(var)) {
            id->setEnabled(false);
            if (!editMode && static_cast<std::size_t>(var) < ids_.size()) {
                id->setText(ids_[static_cast<std::size_t>(var)]);
            }
        }
    }
    for (const FeatureRequest::BoundField& field : OffsetRequest->Fields()) {
        if (field.Var >= spec_.IdCount && field.Var != spec_.Status && field.Control) {
            field.Control->setEnabled(!editMode);
        }
    }
    if (!editMode) {
        for (const auto& [var, value] : spec_.Defaults) {
            OffsetRequest->SelectOption(var, value);
        }
    }
}

void TPktCntOffsetForm::AddClick() {
    if (!OffsetRequest->MayAct(this) || !PassValidation(Validation, this)) {
        return;
    }
    OffsetRequest->Write({.Steps = {CreateRowStep(*OffsetRequest)}, .ReRead = ReReadAfterWrite::Always});
}

namespace ProfileOffset = AclReferenceTable;
namespace RuleOffset = AclDataTable;

TPktCntOption3OffsetForm::TPktCntOption3OffsetForm(QWidget* owner)
    : TPktCntOffsetForm(
          owner,
          {.Form = {.Name = "PktCntOption3OffsetForm", .Width = 600, .Height = 480},
           .Array = &ProfileOffset::Array,
           .Fields = {{"Profile ID (1-1024)", "edtProfileID", ProfileOffset::ProfileID, FieldKind::Edit,
                       "%i{n1x1024l4}"},
                      {"Offset Number (1-6)", "edtOffsetNumber", ProfileOffset::OffsetNumber, FieldKind::Edit,
                       "%i{n1x6l1}"},
                      {"Offset Reference", "cbbOffsetReference", ProfileOffset::Reference, FieldKind::Combo},
                      {"Offset Value (0-127)", "edtOffsetValue", ProfileOffset::Value, FieldKind::Edit,
                       "%i{n0x127l3}"},
                      {"Offset Mask (0-FF)", "edtOffsetMask", ProfileOffset::Mask, FieldKind::Edit, "%h{l8}"},
                      {"Row Status", "cbbRowStatus", ProfileOffset::RowStatus, FieldKind::Combo}},
           .IdCount = 1,
           .Status = ProfileOffset::RowStatus,
           .Defaults = {{ProfileOffset::Reference, L2L3L4::L2}}}) {
    Validation = {Required("edtProfileID", "Profile ID must be set."),
                  Required("edtOffsetNumber", "Offset Number must be set."),
                  Required("edtOffsetMask", "Offset Mask must be set."),
                  Required("edtOffsetValue", "Offset Value must be set."),
                  AtMostTwo("edtOffsetMask", kMaskRange),
                  {.Fails = [this] { return !RefuseListedOffset(); }}};
}

void TPktCntOption3OffsetForm::SetProfileId(const QString& profile) {
    SetIds({profile});
}

bool TPktCntOption3OffsetForm::RefuseListedOffset() {
    const ReportListView* list = OffsetRequest->ListView;
    const QString number = Edit("edtOffsetNumber")->text();
    const QString reference = Find<QComboBox>("cbbOffsetReference")->currentText();
    const QString value = Edit("edtOffsetValue")->text();
    // The listed masks are four octets: a typed mask compares with them filled to eight digits.
    const QString mask = Edit("edtOffsetMask")->text().toUpper().rightJustified(8, QLatin1Char('0'));
    for (int row = 0; list != nullptr && row < list->ItemCount(); ++row) {
        if (list->ItemText(row, ProfileOffset::OffsetNumber) == number) {
            ShowInformation(QStringLiteral("This Offset must been set."), this);
            Edit("edtOffsetNumber")->setFocus();
            return false;
        }
        if (list->ItemText(row, ProfileOffset::Reference) == reference &&
            list->ItemText(row, ProfileOffset::Value) == value &&
            list->ItemText(row, ProfileOffset::Mask) == mask) {
            ShowInformation(QStringLiteral("Two Offsets can not have the same content."), this);
            Find<QComboBox>("cbbOffsetReference")->setFocus();
            return false;
        }
    }
    return true;
}

TPktCntOption3OffsetRuleForm::TPktCntOption3OffsetRuleForm(QWidget* owner)
    : TPktCntOffsetForm(
          owner,
          {.Form = {.Name = "PktCntOption3OffsetRuleForm", .Width = 600, .Height = 480},
           .Array = &RuleOffset::Array,
           .Fields = {{"Profile ID", "edtProfileID", RuleOffset::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                      {"Access ID", "edtAccessID", RuleOffset::AccessId, FieldKind::Edit, "%i{n1x1024l4}"},
                      {"Offset Number (1-6)", "edtOffsetNumber", RuleOffset::OffsetNumber, FieldKind::Edit,
                       "%i{n1x6l1}"},
                      {"Offset data (0-FF)", "edtOffsetData", RuleOffset::Data, FieldKind::Edit, "%h{l8}"},
                      {"Row Status", "cbbRowStatus", RuleOffset::RowStatus, FieldKind::Combo},
                      {"Offset Mask (0-FF)", "edtOffsetMask", RuleOffset::Mask, FieldKind::Edit, "%h{l8}"}},
           .IdCount = 2,
           .Status = RuleOffset::RowStatus}) {
    Validation = {Required("edtProfileID", "Profile ID must be set."),
                  Required("edtAccessID", "Access ID must be set."),
                  Required("edtOffsetNumber", "Offset Number must be set."),
                  Required("edtOffsetData", "Offset Value must be set."),
                  AtMostTwo("edtOffsetData", "Offset data range from 0 - FF."),
                  Required("edtOffsetMask", "Offset Mask must be set."),
                  AtMostTwo("edtOffsetMask", kMaskRange)};
}

void TPktCntOption3OffsetRuleForm::SetRuleIds(const QString& profile, const QString& access) {
    SetIds({profile, access});
}

#include "moc_pktcntoffsetform.cpp"

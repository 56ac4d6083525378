#include "forms/aclqos/pktcontentprofileform.h"

#include "forms/aclqos/pktcntoffsetform.h"
#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"
#include "platform/reportlistview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Profile = AclSourceMacUnusedRuleEntriesTable;

namespace {

constexpr const char* kCheckEmpty = "Check field is empty!";

} // namespace

TPktContentOption3ProfileForm::TPktContentOption3ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 700, .Height = 560},
           .Array = &Profile::Array,
           .Fields =
               {{"Profile ID (1-1024)", "edtProfileID", Profile::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s"},
                {.Name = "edtSrcMAC", .Var = Profile::SourceMac, .Rule = "%h{l12f}", .Box = "chkSrcMAC"},
                {.Name = "edtDstMAC", .Var = Profile::DestinationMac, .Rule = "%h{l12f}", .Box = "chkDstMAC"},
                {"Outer Tag (0-FFF)", "edtOuterTag", Profile::OuterTag, FieldKind::Edit, "%h{l8}",
                 "chkOuterTag"},
                {.Name = "cbbOwner", .Var = Profile::Owner, .Kind = FieldKind::Combo},
                {.Name = "edtEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"},
                {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .Counter = "Static",
           .RefreshButton = "GetButton",
           .AddButton = "btnAdd",
           .DeleteButton = "btnDelete",
           .ReadOnlyVars = {Profile::Owner, Profile::UnusedRuleEntries},
           .Defaults = {{Profile::Owner, AclOwner::Acl}}}) {
    OffsetButton = new QPushButton(QStringLiteral("Config UDB mask"), this);
    OffsetButton->setObjectName(QStringLiteral("btnOffset"));
    FormRows()->addRow(OffsetButton);
    OnClick(OffsetButton, [this] { OffsetClick(); });
    Note = new QLabel(QStringLiteral("Note : Cannot create more than one packet content profile."), this);
    Note->setObjectName(QStringLiteral("lblNote"));
    Note->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    FormRows()->addRow(Note);

    auto tickedButEmpty = [](QCheckBox* ticked, QLineEdit* control) {
        return ValidationRule{
            .Fails = [ticked, control] { return ticked->isChecked() && control->text().isEmpty(); },
            .Message = kCheckEmpty,
            .Focus = control};
    };
    Validation = {{.Fails = [e = Edit("edtProfileID")] { return e->text().isEmpty(); },
                   .Message = "Profile ID must be set.",
                   .Focus = Edit("edtProfileID")},
                  {.Fails = [e = Edit("edtProfileName")] { return e->text().isEmpty(); },
                   .Message = "Profile Name must be set.",
                   .Focus = Edit("edtProfileName")},
                  tickedButEmpty(Box("chkDstMAC"), Edit("edtDstMAC")),
                  tickedButEmpty(Box("chkSrcMAC"), Edit("edtSrcMAC")),
                  tickedButEmpty(Box("chkOuterTag"), Edit("edtOuterTag")),
                  // Ticked or not: the outer tag is at most three hexadecimal digits.
                  {.Fails = [e = Edit("edtOuterTag")] { return e->text().size() >= 4; },
                   .Message = "Outer Tag Mask range from 0 - FFF.",
                   .Focus = Edit("edtOuterTag")}};
    AfterFieldRules = [this] { FollowProfiles(); };
    connect(ProfileRequest->ListView, &ReportListView::ItemCountChanged, this, [this] { FollowProfiles(); });
    FollowProfiles();
}

bool TPktContentOption3ProfileForm::ProfileExists() const {
    return ProfileRequest->ListView->ItemCount() == 1;
}

void TPktContentOption3ProfileForm::FollowProfiles() {
    if (OffsetButton == nullptr) {
        return; // still being built
    }
    const bool editMode = ProfileRequest->Editor() != nullptr && ProfileRequest->Editor()->InEditMode();
    const std::vector<QWidget*> edits{Find<QLineEdit>("edtProfileID"), Find<QLineEdit>("edtProfileName"),
                                      Find<QLineEdit>("edtDstMAC"), Find<QLineEdit>("edtSrcMAC"),
                                      Find<QLineEdit>("edtOuterTag")};
    const std::vector<QWidget*> boxes{Find<QCheckBox>("chkSrcMAC"), Find<QCheckBox>("chkDstMAC"),
                                      Find<QCheckBox>("chkOuterTag")};
    if (editMode || ProfileExists()) {
        MakeReadOnlyControls(edits);
    } else {
        UnsetReadOnlyControls(edits);
    }
    if (ProfileExists()) {
        DisableControls(boxes);
    } else {
        EnableControls(boxes);
    }
    // A profile is created while none is listed; the note says why Add is off otherwise.
    Find<QPushButton>("btnAdd")->setEnabled(!editMode && !ProfileExists());
    OffsetButton->setEnabled(editMode);
}

void TPktContentOption3ProfileForm::OffsetClick() {
    const ReportListView* list = ProfileRequest->ListView;
    if (list->SelectedRow() < 0) {
        return;
    }
    // The offsets of the selected profile.
    const QString profile = list->ItemText(list->SelectedRow(), Profile::ProfileId);
    OpenDependentDialog<TPktCntOption3OffsetForm>(
        this, QStringLiteral("User Define Byte Mask Settings (Profile number : %1)").arg(profile),
        [&profile](TPktCntOption3OffsetForm& offsets) { offsets.SetProfileId(profile); });
}

#include "moc_pktcontentprofileform.cpp"

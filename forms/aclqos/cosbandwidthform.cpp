#include "forms/aclqos/cosbandwidthform.h"

#include "main/startup.h"
#include "mib/oid_aclqos.h"
#include "platform/appexception.h"
#include "platform/promptservice.h"

#include <cstdint>
#include <limits>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace Rate = QosMaximumRateTable;

namespace {

constexpr int64_t kLowestRate = 64;
constexpr int64_t kHighestRate = 1024000;

} // namespace

void CoSBrandWidthNewRequest2Edits::OnRow() {
    ShowNoLimit();
    FeatureRequest::OnRow();
}

void CoSBrandWidthNewRequest2Edits::ShowNoLimit() {
    std::string& rate = VarList.Item(Rate::MaximumRate).value;
    if (rate == "0") {
        rate = kNoLimit;
    }
}

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 520, .Height = 480}) {
    RateRequest = AddRequestOf<CoSBrandWidthNewRequest2Edits>(
        {.Array = &Rate::Array,
         .Kind = MVT_UMV,
         .Fields = {{"Port Number", "PortText", Rate::Port, FieldKind::Text},
                    {"Queue", "ClassIDText", Rate::QueueId, FieldKind::Text},
                    {.Name = "MaxEdit",
                     .Var = Rate::MaximumRate,
                     .Kind = FieldKind::NoLimit,
                     .NoLimitBox = "CheckBox2",
                     .Sentinel = "0"}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesRefresh = true},
         .Rows = {.AfterModeChange = [this](bool editMode) { FollowRowMode(editMode); }},
         .Buttons = {RefreshButton("GetButton"),
                     {.Name = "EditButton",
                      .Caption = "Edit",
                      .Run = [this] { EditClick(); },
                      .Mode = ButtonMode::RowMode},
                     StopButton("StopButton"),
                     CloseButton("CloseButton")}});
    FollowRowMode(false);
    auto* maxEdit = Find<QLineEdit>("MaxEdit");
    if (auto* row = qobject_cast<QHBoxLayout*>(maxEdit->parentWidget()->layout())) {
        row->insertWidget(1, new QLabel(QStringLiteral("Kbit/sec"), maxEdit->parentWidget()));
    }
}

void TCoSBrandwidthctrlForm::FollowRowMode(bool editMode) {
    // Without a queue selected the rate cannot be changed (a selection enables the box again).
    if (!editMode) {
        Find<QCheckBox>("CheckBox2")->setEnabled(false);
    }
}

bool TCoSBrandwidthctrlForm::CheckRate() {
    const int64_t rate =
        WholeNumber(Find<QLineEdit>("MaxEdit")->text().toStdString(), std::numeric_limits<int32_t>::min(),
                    std::numeric_limits<int32_t>::max());
    if (Find<QCheckBox>("CheckBox2")->isChecked() || (rate >= kLowestRate && rate <= kHighestRate)) {
        return true;
    }
    ShowInformation(QStringLiteral("Please input a number between 64 and 1024000."), this);
    return false;
}

void TCoSBrandwidthctrlForm::EditClick() {
    if (!RateRequest->MayAct(this)) {
        return;
    }
    if (Find<QLineEdit>("MaxEdit")->text().isEmpty()) {
        ShowInformation(QStringLiteral("Please input a rate number."), this);
        return;
    }
    try {
        if (!CheckRate()) {
            return;
        }
    } catch (const AppException& e) {
        // A rate that is no number: said in the status line, where no read that would change nothing
        // overwrites it.
        RateRequest->ShowText(e.what());
        return;
    }
    RateRequest->Write(OneSet(ReReadAfterWrite::OnSuccess));
}

#include "moc_cosbandwidthform.cpp"

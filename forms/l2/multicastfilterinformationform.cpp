#include "forms/l2/multicastfilterinformationform.h"

#include "framework/validationlist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const TStaticFilterForm::Layout kLayout{.FormName = "MulticastFilterInformationForm",
                                        .Width = 648,
                                        .Height = 436,
                                        .ArrayKey = "1.3.6.1.2.1.17.7.1 [Index, 5 vars, .3.2.1.5]",
                                        .ListName = "LV_dot1qStaticMulticastEntry",
                                        .VidName = "ED_MulticastVID",
                                        .MacName = "ED_MACAddress",
                                        .MacCaption = "MAC Address",
                                        .StatusName = "Status",
                                        .PagesName = "PageControl1",
                                        .PortTab = "Egress Ports",
                                        .StatusAt = TFeatureForm::StatusKind::SingleText,
                                        .RefreshClearsEditor = true};

} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* owner)
    : TStaticFilterForm(owner, kLayout) {
    AddBtn = AddButton("AddBtn", QStringLiteral("Add"));
    SetBtn = AddButton("SetBtn", QStringLiteral("Set"));
    btnDelete = AddButton("btnDelete", QStringLiteral("Delete"));
    OnClick(AddBtn, [this] { AddBtnClick(); });
    OnClick(SetBtn, [this] { SetBtnClick(); });
    OnClick(btnDelete, [this] { btnDeleteClick(); });
    Finish({VidEdit, MacEdit, StatusCombo}, RowEditor::Lock::Disable, {AddBtn}, {SetBtn, btnDelete});
}

void TMulticastFilterInformationForm::AddBtnClick() {
    if (!PassValidation({{[this] { return StatusCombo->currentText() != QStringLiteral("permanent"); },
                          "Status should be set to permanent"}},
                        this)) {
        return;
    }
    Write({.Steps = {WriteStep{}}, .ReRead = ReReadAfterWrite::OnSuccess});
}

void TMulticastFilterInformationForm::SetBtnClick() {
    // A change writes the egress ports only, never the status.
    Write({.Steps = {{.LeaveOut = {kStatus}}}, .ReRead = ReReadAfterWrite::OnSuccess});
}

void TMulticastFilterInformationForm::btnDeleteClick() {
    // The status becomes invalid only once the write goes ahead, so that a refused Delete leaves the
    // editor as it was.
    Write({.Steps = {{.Prepare = [this] { StatusCombo->setCurrentIndex(kInvalidItem); }}},
           .ReRead = ReReadAfterWrite::OnSuccess});
}

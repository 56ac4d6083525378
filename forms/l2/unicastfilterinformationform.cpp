#include "forms/l2/unicastfilterinformationform.h"

#include "framework/validationlist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const TStaticFilterForm::Layout kLayout{.FormName = "UnicastFilterInformationForm",
                                        .Width = 660,
                                        .Height = 432,
                                        .ArrayKey = "1.3.6.1.2.1.17.7.1 [Index, 5 vars, .3.1.1.4]",
                                        .ListName = "LV_dot1qStaticUnicastEntry",
                                        .VidName = "ED_UnicastVID",
                                        .MacName = "UnicastAddress",
                                        .MacCaption = "MAC  Address",
                                        .StatusName = "UStatus",
                                        .PagesName = "pgc1",
                                        .PortTab = "Allow to go to ports",
                                        .StatusAt = TFeatureForm::StatusKind::Panel,
                                        .RefreshClearsEditor = false};

} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* owner)
    : TStaticFilterForm(owner, kLayout) {
    SetBtn = AddButton("SetBtn", QStringLiteral("Add"));
    DeleteBtn = AddButton("DeleteBtn", QStringLiteral("Delete"));
    OnClick(SetBtn, [this] { SetBtnClick(); });
    OnClick(DeleteBtn, [this] { DeleteBtnClick(); });
    Finish({VidEdit, MacEdit}, RowEditor::Lock::ReadOnly, {SetBtn}, {DeleteBtn});
}

void TUnicastFilterInformationForm::SetBtnClick() {
    if (!PassValidation({{[this] { return VidEdit->text().isEmpty() || MacEdit->text().isEmpty(); },
                          "Please input VLAN ID and MAC Address!"},
                         {[this] { return StatusCombo->currentText() != QStringLiteral("permanent"); },
                          "Status Should be permanent"}},
                        this)) {
        return;
    }
    Write({.Steps = {WriteStep{}}, .ReRead = ReReadAfterWrite::OnSuccess});
}

void TUnicastFilterInformationForm::DeleteBtnClick() {
    if (!PassValidation({{[this] { return VidEdit->text().isEmpty() || MacEdit->text().isEmpty(); },
                          "Please select which entry you want to delete.", nullptr, PromptKind::Warning}},
                        this)) {
        return;
    }
    // The allowed ports stay as they are; the table is read again whatever the answer.
    Write(
        {.Steps = {{.LeaveOut = {kPorts}, .Prepare = [this] { StatusCombo->setCurrentIndex(kInvalidItem); }}},
         .ReRead = ReReadAfterWrite::Always});
}

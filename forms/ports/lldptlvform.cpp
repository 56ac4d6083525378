#include "forms/ports/lldptlvform.h"

#include "forms/ports/lldpnames.h"
#include "framework/formplacement.h"
#include "platform/guardedcall.h"
#include "platform/uiscale.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr TLLDPPortConfigurationForm::TlvBox kPortBoxes[] = {
    {"portDescCBX"}, {"sysNameCBX"}, {"sysDescCBX"}, {"sysCapCBX"}};
constexpr TLLDPPortConfigurationForm::TlvBox kDot3Boxes[] = {
    {"macPhyConfigStatuscbx"}, {"powerViaMDIcbx", false}, {"linkAggregationcbx"}, {"maxFrameSizecbx"}};

constexpr int kWidth = 286;
constexpr int kHeight = 180;

} // namespace

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* tlvsEdit)
    : TLLDPPortConfigurationForm(owner, tlvsEdit, "LLDPPortConfigurationForm",
                                 "Port Configuration Table Setting: ", kPortTlvNames, kPortBoxes) {}

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* tlvsEdit,
                                                       const char* objectName, const char* caption,
                                                       std::span<const BitName> names,
                                                       std::span<const TlvBox> boxes)
    : QDialog(owner), tlvsEdit_(tlvsEdit), caption_(caption), names_(names) {
    setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QVBoxLayout(this);
    for (std::size_t bit = 0; bit < boxes.size() && bit < names.size(); ++bit) {
        auto* box = new QCheckBox(ToWidgetText(names[bit].name), this);
        box->setObjectName(QString::fromLatin1(boxes[bit].Name));
        box->setVisible(boxes[bit].Visible);
        layout->addWidget(box, 0, Qt::AlignLeft);
        boxes_.push_back(box);
    }
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* set = new QPushButton(QStringLiteral("Set Checked"), this);
    set->setObjectName("SetButton");
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName("CloseButton");
    buttons->addWidget(set);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(set, &QPushButton::clicked, this, [this] { RunGuarded([this] { SetButtonClick(); }, this); });
    connect(close, &QPushButton::clicked, this, [this] { RunGuarded([this] { CloseButtonClick(); }, this); });
    resize(ScaledSize(kWidth, UiScale), ScaledSize(kHeight, UiScale));
}

void TLLDPPortConfigurationForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TLLDPPortConfigurationForm::FormActivate() {
    setWindowTitle(ToWidgetText(std::string(caption_) + DeviceAddress));
    const std::string text = FromWidgetText(tlvsEdit_->text());
    for (std::size_t bit = 0; bit < boxes_.size(); ++bit) {
        if (text.find(names_[bit].name) != std::string::npos) {
            boxes_[bit]->setChecked(true);
        }
    }
}

void TLLDPPortConfigurationForm::SetButtonClick() {
    uint32_t bits = 0;
    for (std::size_t bit = 0; bit < boxes_.size(); ++bit) {
        if (boxes_[bit]->isChecked()) {
            bits |= names_[bit].mask;
        }
    }
    tlvsEdit_->setText(ToWidgetText(BitNames(bits, names_, {.lead = " "})));
    UncheckAll();
    accept();
}

void TLLDPPortConfigurationForm::CloseButtonClick() {
    UncheckAll();
    reject();
}

void TLLDPPortConfigurationForm::UncheckAll() {
    for (QCheckBox* box : boxes_) {
        box->setChecked(false);
    }
}

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(QWidget* owner, QLineEdit* tlvsEdit)
    : TLLDPPortConfigurationForm(owner, tlvsEdit, "LLDPDot3PortConfigurationForm",
                                 "LLDP Dot3 Port Configuration Table Setting: ", kDot3TlvNames, kDot3Boxes) {}

#include "moc_lldptlvform.cpp"

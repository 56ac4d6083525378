#include "framework/editspanel.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/snmppanel.h"
#include "framework/tabchain.h"
#include "framework/untickedchanges.h"
#include "framework/widgetflags.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/contentwidth.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

void PaintControl(QWidget* control, const QColor& text, const QColor& background) {
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Button, background);
    }
    control->setPalette(palette);
}

// A syntax whose empty text is a value the switch may hold and be sent: a text of no characters, a
// string of no octets.
bool EmptyTextIsAValue(int32_t syntax) {
    return syntax == VkSyntax::displaystr || syntax == VkSyntax::octetstr || syntax == VkSyntax::bitstr ||
           syntax == VkSyntax::opaque;
}

} // namespace

TEditsPanel::TEditsPanel(QWidget* owner, VkSNMPRequest2Edits* request) : QWidget(owner), Request(request) {
    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(false);
    // Tab goes from row to row, never to the pane that holds them (it scrolls to the row).
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    rowArea_ = new QWidget;
    ScrollBox->setWidget(rowArea_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox);

    const QColor buttonFace = palette().color(QPalette::Button);
    ReadOnlyFontColor = Qt::black;
    ReadOnlyColor = buttonFace;
    if (Request != nullptr) {
        BuildRows();
    }
    SetReadOnlyColors(Qt::black, buttonFace);
}

TEditsPanel::~TEditsPanel() = default;

bool TEditsPanel::ValidRow(int row) const {
    return row >= 0 && row < RowCount();
}

void TEditsPanel::BuildRowTable() {
    Rows.clear();
    const VkSNMPVarList& vars = Request->VarList;
    Rows.resize(static_cast<size_t>(vars.Count()));
    for (int i = 0; i < vars.Count(); ++i) {
        const VkSNMPVar& var = vars.Item(i);
        const bool readOnly = !vars.IsWritable(i);
        const bool options = var.options != nullptr;
        _sSetComponentsProperties& row = RowAt(i);
        row.kind =
            readOnly ? (options ? sckReadOnlyOptions : sckReadOnlyEdit) : (options ? sckComboBox : sckEdit);
        row.format = var.syntax == VkSyntax::ipaddress ? "%s{I}" : "%s";
    }
}

void TEditsPanel::BuildRows() {
    BuildRowTable();
    userChanges_ = new UserChanges(this);
    const VkSNMPVarList& vars = Request->VarList;
    for (int i = 0; i < RowCount(); ++i) {
        _sSetComponentsProperties& row = RowAt(i);
        row.box = new QCheckBox(rowArea_);
        row.box->setFixedWidth(kBoxWidth);
        // A stop of Tab before its row's control, so that a keyboard user ticks the rows to write (Space)
        // as a mouse user does.
        SetTag(row.box, i);
        connect(row.box, &QCheckBox::clicked, this, [this, box = row.box] { RowCheckClick(box); });

        row.label = new QLabel(ToWidgetText(vars.Item(i).label), rowArea_);
        row.label->adjustSize();
        SetTag(row.label, i);

        if (row.kind == sckComboBox) {
            auto* combo = new QComboBox(rowArea_);
            combo->resize(EditWidth, combo->sizeHint().height());
            row.control = combo;
            Request->BindComboBox(i, combo);
        } else {
            auto* edit = new QLineEdit(rowArea_);
            edit->resize(EditWidth, edit->sizeHint().height());
            SetTag(edit, i);
            row.control = edit;
            Request->BindFormat(i, row.kind == sckReadOnlyOptions ? std::string("%s") : row.format, edit);
        }
        userChanges_->Watch(i, row.control);
    }
    SetRowsEditable(false);
    Arrange(true);
}

void TEditsPanel::SetRowsEditable(bool ticked) {
    DefaultTicked = ticked;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsRowReadOnly(i) || IsIndexRow(i)) {
            MakeRowReadOnly(i);
        } else {
            MakeRowEditable(i);
        }
    }
}

void TEditsPanel::SetRowLook(int row, bool editable, const QColor& text, const QColor& background) {
    _sSetComponentsProperties& r = RowAt(row);
    r.box->setEnabled(editable);
    r.box->setVisible(editable);
    r.box->setChecked(editable && DefaultTicked);
    if (auto* edit = qobject_cast<QLineEdit*>(r.control)) {
        edit->setReadOnly(!editable);
        edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
        PaintControl(edit, text, background);
    } else if (auto* combo = qobject_cast<QComboBox*>(r.control)) {
        combo->setEnabled(editable);
        PaintControl(combo, text, background);
    }
}

void TEditsPanel::MakeRowReadOnly(int row) {
    if (row >= RowCount()) {
        ShowInformation(QStringLiteral("aIdx is overtop!\n you may define < %1").arg(RowCount()), this);
        return;
    }
    if (row >= 0) {
        SetRowLook(row, false, ReadOnlyFontColor, ReadOnlyColor);
    }
}

void TEditsPanel::MakeRowEditable(int row) {
    if (ValidRow(row)) {
        SetRowLook(row, true, Qt::black, Qt::white);
    }
}

void TEditsPanel::SetReadOnlyColors(const QColor& text, const QColor& background) {
    ReadOnlyFontColor = text;
    ReadOnlyColor = background;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsRowReadOnly(i)) {
            MakeRowReadOnly(i);
        }
    }
}

bool TEditsPanel::RowHiddenByFlag(int row) const {
    return (Request->VarList.Item(row).access & VkAccess::hidden) != 0;
}

void TEditsPanel::Arrange(bool fit) {
    int labelWidth = 0;
    for (const auto& row : Rows) {
        labelWidth = std::max(labelWidth, row.label->sizeHint().width());
    }
    const int labelLeft = kBoxLeft + kBoxWidth + kRowGap;
    const int controlLeft = labelLeft + labelWidth + kRowGap;

    // One width for every control, so that the column keeps one right edge: EditWidth, or what the
    // widest content needs.
    int controlWidth = EditWidth;
    for (int i = 0; i < RowCount(); ++i) {
        controlWidth = std::max(controlWidth, RowContentWidth(i));
    }

    int top = kFirstTop;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < RowCount(); ++i) {
        _sSetComponentsProperties& row = RowAt(i);
        QWidget* control = row.control;
        control->resize(controlWidth, control->height());
        if (RowHiddenByFlag(i) || !ShownFlag(control)) {
            continue;
        }
        if (i > 0) {
            if (control->height() < kMinControlHeight) {
                control->resize(control->width(), kRaisedControlHeight);
            }
            top += control->height() + kRowGap;
        }
        const int height = control->height();
        control->move(controlLeft, top);
        row.box->move(kBoxLeft, top + (height - row.box->height()) / 2);
        row.label->resize(row.label->sizeHint());
        row.label->move(labelLeft, top + (height - row.label->height()) / 2);
        right = std::max(right, control->x() + control->width());
        bottom = std::max(bottom, control->y() + control->height());
    }
    rowArea_->resize(right + kMargin, bottom + kMargin);
    // Tab reads the rows as they stand, each row's box before its control, also where a dialog put a
    // panel of its own controls in a row's place after the rows were made.
    std::vector<QWidget*> reading;
    for (const auto& row : Rows) {
        reading.push_back(row.box);
        reading.push_back(row.control);
    }
    ChainInTabOrder(reading);
    if (fit) {
        fitSize_ = QSize(right + kMargin, bottom + kMargin);
        resize(fitSize_);
        updateGeometry();
    }
}

int TEditsPanel::RowContentWidth(int row) const {
    const _sSetComponentsProperties& r = RowAt(row);
    const VkOptionList* options = Request != nullptr ? Request->VarList.Item(row).options : nullptr;
    if (r.kind == sckReadOnlyOptions && options != nullptr) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(r.control)) {
            QStringList captions;
            for (int i = 0; i < options->Count(); ++i) {
                captions.append(ToWidgetText(options->Item(i).label, edit));
            }
            return EditContentWidth(edit, captions);
        }
    }
    return ContentWidth(r.control);
}

QSize TEditsPanel::sizeHint() const {
    return fitSize_.isValid() ? fitSize_ : QWidget::sizeHint();
}

void TEditsPanel::SetEditWidth(int width) {
    EditWidth = width;
    Arrange(true);
}

void TEditsPanel::HideRow(int row) {
    if (!ValidRow(row)) {
        return;
    }
    Request->VarList.Item(row).access |= VkAccess::hidden;
    _sSetComponentsProperties& r = RowAt(row);
    r.control->hide();
    r.box->hide();
    r.label->hide();
    SetTag(r.box, kHiddenRowTag);
}

void TEditsPanel::ShowRow(int row) {
    if (!ValidRow(row)) {
        return;
    }
    Request->VarList.Item(row).access &= ~VkAccess::hidden;
    _sSetComponentsProperties& r = RowAt(row);
    r.control->show();
    r.box->show();
    r.label->show();
}

void TEditsPanel::UncheckRow(int row) {
    if (ValidRow(row)) {
        RowAt(row).box->setChecked(false);
    }
}

void TEditsPanel::ClearRow(int row) {
    if (!ValidRow(row)) {
        return;
    }
    QWidget* control = RowAt(row).control;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->clear();
        // An emptied row shows no value of the switch's, even where the switch's was empty.
        ForgetShownBytes(edit);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        ClearComboSelection(combo);
    }
    Request->VarList.Item(row).value.clear();
}

void TEditsPanel::ClearRows() {
    for (int i = 0; i < RowCount(); ++i) {
        ClearRow(i);
    }
}

void TEditsPanel::SetRowText(int row, const std::string& text) {
    if (!ValidRow(row)) {
        return;
    }
    QWidget* control = RowAt(row).control;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        ShowBytesInEdit(edit, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(combo->findText(ToWidgetText(text), Qt::MatchExactly));
    }
    Request->VarList.Item(row).value = text;
}

std::string TEditsPanel::GetRowText(int row) const {
    if (!ValidRow(row)) {
        return {};
    }
    const QWidget* control = RowAt(row).control;
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return FromWidgetText(edit->text(), edit);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return FromWidgetText(combo->currentText());
    }
    return {};
}

bool TEditsPanel::IsRowReadOnly(int row) const {
    return !Request->VarList.IsWritable(row);
}

bool TEditsPanel::IsIndexRow(int row) const {
    return row < Request->VarList.IndexCount;
}

bool TEditsPanel::IsRowEmpty(int row) const {
    if (!ValidRow(row)) {
        return false;
    }
    const _sSetComponentsProperties& r = RowAt(row);
    if (Tag(r.control) == kMayStayEmptyTag || !ShownFlag(r.box)) {
        return false;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(r.control)) {
        // An empty text the switch holds, shown as it was read, is no item left empty: it is written back
        // as it was.
        const bool emptyAsRead =
            ShowsGivenBytes(edit) && EmptyTextIsAValue(Request->VarList.Item(row).syntax);
        return edit->text().isEmpty() && !emptyAsRead;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(r.control)) {
        return combo->currentText().isEmpty();
    }
    if (r.kind == sckPanel && r.control != nullptr) {
        return r.control->property("text").toString().isEmpty();
    }
    return true;
}

bool TEditsPanel::HasNoWritableRow() const {
    for (int i = 0; i < RowCount(); ++i) {
        if (!IsRowReadOnly(i) && !IsIndexRow(i)) {
            return false;
        }
    }
    return true;
}

int TEditsPanel::CountEnabledChecks() const {
    return static_cast<int>(std::count_if(Rows.begin(), Rows.end(), [](const auto& row) {
        return ShownFlag(row.box) && EnabledFlag(row.box);
    }));
}

int TEditsPanel::CountChecked() const {
    return static_cast<int>(
        std::count_if(Rows.begin(), Rows.end(), [](const auto& row) { return row.box->isChecked(); }));
}

std::vector<int> TEditsPanel::ChangedUntickedRows() const {
    if (userChanges_ == nullptr) {
        return {};
    }
    std::vector<int> unticked;
    for (int i = 0; i < RowCount() && i < Request->VarList.Count(); ++i) {
        const _sSetComponentsProperties& row = RowAt(i);
        const auto* edit = qobject_cast<const QLineEdit*>(row.control);
        const bool takesInput = ShownFlag(row.control) && EnabledFlag(row.control) &&
                                !(edit != nullptr && edit->isReadOnly()) && !RowHiddenByFlag(i);
        // A field whose object the switch does not have is left out, and named, by the write itself.
        if (ShownFlag(row.box) && EnabledFlag(row.box) && !row.box->isChecked() && takesInput &&
            !Request->SwitchLacksObjectOf(i)) {
            unticked.push_back(i);
        }
    }
    return userChanges_->ChangedAmong(Request->VarList, unticked);
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    if (Request == nullptr) {
        throw AppException("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    }
    const std::initializer_list<QWidget*> shown = {buttons->RefreshButton, buttons->SetCheckedButton,
                                                   buttons->CheckAllButton, buttons->ClearChecksButton,
                                                   buttons->CloseButton};
    const std::initializer_list<QWidget*> hidden = {buttons->CountText,    buttons->SamplesLabel,
                                                    buttons->EditButton,   buttons->AddButton,
                                                    buttons->DeleteButton, buttons->StopButton};
    for (QWidget* control : shown) {
        control->show();
    }
    for (QWidget* control : hidden) {
        control->hide();
    }
    if (HasNoWritableRow()) {
        buttons->SetCheckedButton->hide();
        buttons->CheckAllButton->hide();
        buttons->ClearChecksButton->hide();
    } else if (CountEnabledChecks() <= 1) {
        // One row to write: no ticking, one "Set" button.
        buttons->CheckAllButton->hide();
        buttons->ClearChecksButton->hide();
        buttons->SetCheckedButton->setText(QStringLiteral("Set"));
        buttons->SetCheckedButton->setEnabled(true);
        if (CountChecked() <= 1) {
            for (auto& row : Rows) {
                row.box->hide();
            }
        }
        for (auto& row : Rows) {
            if (ShownFlag(row.box) && EnabledFlag(row.box)) {
                row.box->setChecked(false);
            } else if (Tag(row.box) == kHiddenRowTag) {
                row.box->setChecked(false);
            } else {
                row.box->setChecked(true);
            }
        }
    }
    buttons->ArrangeButtons();
}

void TEditsPanel::RowCheckClick(QObject*) {
    if (TCtrlBtnPanel* buttons = HostButtonColumn(this)) {
        buttons->SetCheckedButton->setEnabled(CountChecked() > 0);
    }
}

#include "moc_editspanel.cpp"

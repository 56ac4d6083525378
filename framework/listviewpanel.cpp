#include "framework/listviewpanel.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QLabel>
#include <QVBoxLayout>

TListViewPanel::TListViewPanel(QWidget* owner, VkSNMPRequest2Edits* request) : QWidget(owner) {
    ListView = new ReportListView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    // The editor rows bound to the same request stay enabled: the Add and Edit dialogs decide their state.
    request->BindListView(ListView, false);

    int width = 0;
    for (int c = 0; c < ListView->ColumnCount(); ++c) {
        width += kCharWidth * static_cast<int>(ListView->ColumnCaption(c).size());
    }
    width = std::min(2 * ListView->frameWidth() + width, kMaxWidth);
    designSize_ = QSize(width, kHeight);
    resize(designSize_);
}

QSize TListViewPanel::sizeHint() const {
    return designSize_;
}

int TListViewPanel::ItemCount() const {
    return ListView->ItemCount();
}

int TListViewPanel::ShownCount() const {
    return ListView->model()->rowCount();
}

int TListViewPanel::SelectedRow() const {
    return ListView->SelectedRow();
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    const std::initializer_list<QWidget*> shown = {buttons->CountText, buttons->SamplesLabel,
                                                   buttons->RefreshButton, buttons->EditButton,
                                                   buttons->CloseButton};
    for (QWidget* control : shown) {
        control->show();
    }
    buttons->EditButton->setEnabled(false);
    buttons->DeleteButton->setEnabled(false);
    buttons->SetCheckedButton->hide();
    buttons->CheckAllButton->hide();
    buttons->ClearChecksButton->hide();
    buttons->StopButton->hide();
    buttons->AddButton->setVisible(AddStatusIndex != -1);
    buttons->DeleteButton->setVisible(DeleteStatusIndex != -1);
    buttons->ArrangeButtons();
}

#include "moc_listviewpanel.cpp"

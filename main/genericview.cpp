#include "main/genericview.h"

#include "framework/guiconfigform.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "main/newrequest2editsforoam.h"
#include "main/viewadjustments.h"
#include "mib/mibdictionary.h"
#include "platform/appexception.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vksnmprequest2edits.h"

#include <string>

GenericView::GenericView(const CommandRow& row) : GenericView(row, UiScale, DeviceAddress) {}

GenericView::GenericView(const CommandRow& row, double uiScale, const std::string& deviceAddress) {
    const std::span<const PanelSpec> panels = row.Panels();
    if (panels.empty()) {
        throw AppException(std::string("No generic view: ") + row.handler);
    }
    // Owned by the application object: a top-level dialog.
    dialog_ = new TConfigForm(nullptr);
    try {
        if (row.kind == CommandKind::Pages) {
            dialog_->SetPages();
        }
        for (const PanelSpec& spec : panels) {
            VkSNMPRequest2Edits* request = NewRequest(spec);
            TSNMPEditorPanel* panel = MakeView(spec, request);
            panels_.push_back(panel);
            ApplyPanelAdjustments(spec, *panel, uiScale);
        }
        ApplySizeSteps(row.size, *dialog_, uiScale);
        const std::string caption = CommandCaption(row, deviceAddress);
        if (row.captionForm != CaptionForm::DialogCaptions) {
            dialog_->setWindowTitle(ToWidgetText(caption));
        }
    } catch (...) {
        delete dialog_.data();
        throw;
    }
}

GenericView::~GenericView() {
    // The dialog first: its close stops the requests and waits for their replies.
    delete dialog_.data();
    requests_.clear();
}

VkSNMPRequest2Edits* GenericView::NewRequest(const PanelSpec& spec) {
    const MibArray* array = FindMibArray(spec.arrayKey);
    if (array == nullptr) {
        throw AppException(std::string("No descriptor array ") + spec.arrayKey);
    }
    std::unique_ptr<VkSNMPRequest2Edits> request;
    if (spec.request == RequestClass::OamCapabilities) {
        auto oam = std::make_unique<NewRequest2EditsForOAM>(dialog_.data());
        oam->CapabilityColumn = spec.capabilityColumn;
        request = std::move(oam);
    } else {
        request = std::make_unique<VkSNMPRequest2Edits>(dialog_.data());
    }
    if (spec.timeout != 0) {
        request->Timeout = spec.timeout;
    }
    // On another device a per-model command finds no array: the request keeps its empty list.
    if (const MibVarDef* defs = ConnectedModelArray(*array)) {
        request->VarList = VkSNMPVarList(defs, spec.listKind, spec.indexCount);
    }
    requests_.push_back(std::move(request));
    return requests_.back().get();
}

TSNMPEditorPanel* GenericView::MakeView(const PanelSpec& spec, VkSNMPRequest2Edits* request) {
    // An empty list (another device) offers no Add or Delete: it has no status column to write.
    const AddDelete ad = request->VarList.Count() > 0 ? spec.addDelete : AddDelete{};
    const bool pages = dialog_->Type == cfPages;
    const QString caption = ToWidgetText(spec.caption != nullptr ? spec.caption : "");
    if (spec.view == ViewType::Editor) {
        return pages ? dialog_->AddEditorPage(caption, request) : dialog_->SetEditor(request);
    }
    return pages ? dialog_->AddListViewPage(caption, request, ad.addPos, ad.addValue, ad.deletePos,
                                            ad.deleteValue)
                 : dialog_->SetListView(request, ad.addPos, ad.addValue, ad.deletePos, ad.deleteValue);
}

std::string CommandCaption(const CommandRow& row, const std::string& deviceAddress) {
    const std::string title = row.title != nullptr ? row.title : "";
    switch (row.captionForm) {
    case CaptionForm::ColonBlank:
        return title + ": " + deviceAddress;
    case CaptionForm::ColonOnly:
        return title + ":" + deviceAddress;
    case CaptionForm::DialogCaptions:
        break;
    }
    return {};
}

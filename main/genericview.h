#pragma once

#include "main/commandcatalogue.h"

#include <memory>
#include <string>
#include <vector>

#include <QPointer>

class TConfigForm;
class TSNMPEditorPanel;
class VkSNMPRequest2Edits;

// The generic dialog of an editor, list or pages command, built from its catalogue row: a TConfigForm
// with one request per view, each over its descriptor array (for a per-model array, the one of the
// switch's model, or none on another device), the view made, adjusted and sized, and the caption set.
// The view owns its requests and the dialog: its end deletes the dialog (which stops every request and
// waits for it) and then releases the requests. Failures while building raise the application
// exception, and what was built is freed.
class GenericView {
public:
    // The requests copy the session defaults as they are created: a version raise must be in force.
    explicit GenericView(const CommandRow& row);
    // The same with the scale of its sizes and the address of its caption given by the caller (the DDM
    // dialog functions, which are handed both).
    GenericView(const CommandRow& row, double uiScale, const std::string& deviceAddress);
    ~GenericView();
    GenericView(const GenericView&) = delete;
    GenericView& operator=(const GenericView&) = delete;

    // The dialog; null once something else deleted it.
    TConfigForm* Dialog() const { return dialog_.data(); }
    // One request and panel per view, in page order.
    const std::vector<std::unique_ptr<VkSNMPRequest2Edits>>& Requests() const { return requests_; }
    const std::vector<TSNMPEditorPanel*>& Panels() const { return panels_; }

private:
    VkSNMPRequest2Edits* NewRequest(const PanelSpec& spec);
    TSNMPEditorPanel* MakeView(const PanelSpec& spec, VkSNMPRequest2Edits* request);

    std::vector<std::unique_ptr<VkSNMPRequest2Edits>> requests_;
    QPointer<TConfigForm> dialog_;
    std::vector<TSNMPEditorPanel*> panels_;
};

// The caption of a command's dialog: the title, ": " (or ":" for the commands that write it so) and the
// switch address; empty for a dialog that captions itself.
std::string CommandCaption(const CommandRow& row, const std::string& deviceAddress);

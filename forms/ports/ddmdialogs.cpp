#include "forms/ports/ddmdialogs.h"

#include "framework/guiconfigform.h"
#include "main/dialogregistry.h"
#include "main/genericview.h"
#include "mib/oid_oam.h"

#include <cstddef>
#include <iterator>

namespace {

// One DDM dialog: its function's name, its title, its view over which array of the DDM subtree (as the
// dictionary indexes it), and whether it is a list of the switch's rows.
struct DdmView {
    const char* function;
    const char* title;
    ViewType view;
    const MibArray* array;
    VkVarListKind kind;
};

constexpr DdmView kViews[] = {
    {"ShowDdmSettingsDialog", "DDM Settings", ViewType::Editor, &DdmTrapState::Array, MVT_FMV},
    {"ShowDdmStatusTable", "DDM Status Table", ViewType::List, &DdmTemperatureTable::Array, MVT_FMV},
    {"ShowDdmThresholdTable", "DDM Threshold Management Table", ViewType::List, &DdmHighAlarmTable::Array,
     MVT_UMV},
    {"ShowDdmActionTable", "DDM Action Management Table", ViewType::List, &DdmShutdownTable::Array, MVT_UMV},
    {"ShowDdmPortTable", "DDM Port Management Table", ViewType::List, &DdmDdmStateTable::Array, MVT_UMV},
};

// The lists are 450 pixels high times the scale; the editor keeps the size the generic dialog gives it.
constexpr int kListHeight = 450;

void ShowDdmView(const DdmView& view, const std::string& deviceAddress, double uiScale) {
    const bool list = view.view == ViewType::List;
    CommandRow row{.handler = view.function,
                   .kind = list ? CommandKind::List : CommandKind::Editor,
                   .title = view.title,
                   .view = {.view = view.view,
                            .arrayKey = view.array->key,
                            .listKind = view.kind,
                            .indexCount = view.array->indexCount}};
    if (list) {
        row.size[0] = {.dim = SizeDim::Height, .op = SizeOp::Set, .amount = kListHeight, .scaled = true};
    }
    GenericView generic(row, uiScale, deviceAddress);
    generic.Dialog()->exec();
}

} // namespace

void ShowDdmSettingsDialog(const std::string& deviceAddress, double uiScale) {
    ShowDdmView(kViews[0], deviceAddress, uiScale);
}

void ShowDdmStatusTable(const std::string& deviceAddress, double uiScale) {
    ShowDdmView(kViews[1], deviceAddress, uiScale);
}

void ShowDdmThresholdTable(const std::string& deviceAddress, double uiScale) {
    ShowDdmView(kViews[2], deviceAddress, uiScale);
}

void ShowDdmActionTable(const std::string& deviceAddress, double uiScale) {
    ShowDdmView(kViews[3], deviceAddress, uiScale);
}

void ShowDdmPortTable(const std::string& deviceAddress, double uiScale) {
    ShowDdmView(kViews[4], deviceAddress, uiScale);
}

void RegisterDdmDialogs() {
    constexpr DdmDialogFunction kFunctions[] = {&ShowDdmSettingsDialog, &ShowDdmStatusTable,
                                                &ShowDdmThresholdTable, &ShowDdmActionTable,
                                                &ShowDdmPortTable};
    static_assert(std::size(kFunctions) == std::size(kViews));
    for (std::size_t i = 0; i < std::size(kViews); ++i) {
        RegisterDdmDialog(kViews[i].function, kFunctions[i]);
    }
}

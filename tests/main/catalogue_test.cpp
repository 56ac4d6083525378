#include "main/commandcatalogue.h"
#include "main/dialogregistry.h"
#include "main/menutree.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

int CountCommands(const std::function<bool(const CommandRow&)>& test) {
    int n = 0;
    for (const CommandRow& row : CommandCatalogue()) {
        n += test(row);
    }
    return n;
}

int CountPanels(const std::function<int(const PanelSpec&)>& test) {
    int n = 0;
    for (const CommandRow& row : CommandCatalogue()) {
        for (const PanelSpec& panel : row.Panels()) {
            n += test(panel);
        }
    }
    return n;
}

int CountRows(RowRuleKind kind) {
    return CountPanels([kind](const PanelSpec& p) {
        int n = 0;
        for (const RowRule& rule : p.rows) {
            n += rule.kind == kind;
        }
        return n;
    });
}

bool AnyPanel(const CommandRow& row, const std::function<bool(const PanelSpec&)>& test) {
    for (const PanelSpec& panel : row.Panels()) {
        if (test(panel)) {
            return true;
        }
    }
    return false;
}

bool HasRowRule(const PanelSpec& panel, RowRuleKind kind) {
    for (const RowRule& rule : panel.rows) {
        if (rule.kind == kind) {
            return true;
        }
    }
    return false;
}

bool Is(const CommandRow& row, CommandKind kind) {
    return row.kind == kind;
}

// The trimmed captions from the top-level menu down to table item `index`.
std::string TrimmedPath(std::span<const MenuItemDef> items, int index) {
    auto trim = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) {
            s.pop_back();
        }
        return s;
    };
    std::string path = trim(items[static_cast<size_t>(index)].caption);
    for (int p = items[static_cast<size_t>(index)].parent; p >= 0; p = items[static_cast<size_t>(p)].parent) {
        path = trim(items[static_cast<size_t>(p)].caption) + " > " + path;
    }
    return path;
}

} // namespace

TEST(CommandCatalogue, HasOneRowPerMenuHandlerInMenuOrder) {
    const auto items = MainMenuItems();
    std::vector<std::string> menuHandlers; // first appearance, in menu order
    std::map<std::string, std::string> firstPath;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].handler != nullptr && !firstPath.contains(items[i].handler)) {
            menuHandlers.push_back(items[i].handler);
            firstPath[items[i].handler] = TrimmedPath(items, static_cast<int>(i));
        }
    }
    const auto rows = CommandCatalogue();
    ASSERT_EQ(rows.size(), menuHandlers.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].handler, menuHandlers[i]) << "row " << i;
        EXPECT_EQ(rows[i].menuPath, firstPath[rows[i].handler]) << rows[i].handler;
        EXPECT_EQ(FindCommand(rows[i].handler), &rows[i]);
    }
    EXPECT_EQ(FindCommand("Bridge1Click"), nullptr); // published by the window, reachable from no item
    EXPECT_EQ(FindCommand(""), nullptr);
}

// The figures the catalogue holds, command by command as its rows give them.
TEST(CommandCatalogue, Counts) {
    const struct {
        const char* what;
        int count;
        int expected;
    } cases[] = {
        {"editors", CountCommands([](auto& r) { return Is(r, CommandKind::Editor); }), 151},
        {"lists", CountCommands([](auto& r) { return Is(r, CommandKind::List); }), 342},
        {"page dialogs", CountCommands([](auto& r) { return Is(r, CommandKind::Pages); }), 9},
        {"feature dialogs", CountCommands([](auto& r) { return Is(r, CommandKind::FeatureDialog); }), 118},
        {"DDM dialogs", CountCommands([](auto& r) { return Is(r, CommandKind::DdmDialog); }), 5},
        {"MIB viewers", CountCommands([](auto& r) { return Is(r, CommandKind::MibViewer); }), 19},
        {"help", CountCommands([](auto& r) { return Is(r, CommandKind::Help); }), 1},
        {"about", CountCommands([](auto& r) { return Is(r, CommandKind::About); }), 1},
        {"refresh", CountCommands([](auto& r) { return Is(r, CommandKind::Refresh); }), 1},
        {"no action", CountCommands([](auto& r) { return Is(r, CommandKind::NoAction); }), 5},
        {"model pairs", CountCommands([](auto& r) { return r.UsesModelPair(); }), 44},
        {"lists without Add/Delete",
         CountCommands([](auto& r) { return Is(r, CommandKind::List) && !r.view.addDelete.Offered(); }), 235},
        {"lists with createAndGo/destroy", CountCommands([](auto& r) {
             return Is(r, CommandKind::List) && r.view.addDelete.Offered() &&
                    std::string_view(r.view.addDelete.addValue) == "createAndGo";
         }),
         106},
        {"lists with other Add/Delete values", CountCommands([](auto& r) {
             return Is(r, CommandKind::List) && r.view.addDelete.Offered() &&
                    std::string_view(r.view.addDelete.addValue) != "createAndGo";
         }),
         1},
        {"MVT_UMV lists and list pages",
         CountPanels([](auto& p) { return p.view == ViewType::List && p.listKind == MVT_UMV; }), 213},
        {"MVT_FMV lists and list pages",
         CountPanels([](auto& p) { return p.view == ViewType::List && p.listKind == MVT_FMV; }), 148},
        {"lists over scalars",
         CountPanels([](auto& p) { return p.view == ViewType::List && p.listKind == SVT_SV; }), 1},
        {"input-rule calls", CountRows(RowRuleKind::Format) + CountRows(RowRuleKind::FormatWithCheck), 115},
        {"input rules with check", CountRows(RowRuleKind::FormatWithCheck), 11},
        {"input rules without check", CountRows(RowRuleKind::Format), 104},
        {"Edit hidden", CountPanels([](auto& p) { return p.editHidden; }), 54},
        {"no Edit", CountPanels([](auto& p) { return p.editHidden && p.doubleClickOff; }), 27},
        {"commands removing the double-click handler",
         CountCommands([](auto& r) { return AnyPanel(r, [](auto& p) { return p.doubleClickOff; }); }), 36},
        {"Add and Delete hidden", CountPanels([](auto& p) { return p.addDeleteHidden; }), 2},
        {"Stop shown", CountPanels([](auto& p) { return p.stopShown; }), 4},
        {"scaled edit width", CountPanels([](auto& p) { return p.editWidth.kind == EditWidthKind::Scaled; }),
         8},
        {"list edit rows widths", CountPanels([](auto& p) {
             return p.editWidth.kind == EditWidthKind::ListRowsFixed ||
                    p.editWidth.kind == EditWidthKind::ListRowsWider;
         }),
         2},
        {"Tag 99 commands", CountCommands([](auto& r) {
             return AnyPanel(r, [](auto& p) { return HasRowRule(p, RowRuleKind::Tag99); });
         }),
         7},
        {"Tag 100 commands", CountCommands([](auto& r) {
             return AnyPanel(r, [](auto& p) { return HasRowRule(p, RowRuleKind::Tag100); });
         }),
         5},
        {"request time-outs", CountPanels([](auto& p) { return p.timeout != 0; }), 15},
        {"ConfigFormClose", CountCommands([](auto& r) { return r.configFormClose; }), 1},
        {"character set 128", CountPanels([](auto& p) { return p.charSet128; }), 1},
        {"dialogs kept in ConfigForm",
         CountCommands([](auto& r) { return r.dialogVariable == DialogVariable::ConfigForm; }), 83},
        {"generic views raising the version", CountCommands([](auto& r) {
             return r.raisesVersion && (Is(r, CommandKind::Editor) || Is(r, CommandKind::List));
         }),
         8},
        {"feature dialogs raising the version",
         CountCommands([](auto& r) { return r.raisesVersion && Is(r, CommandKind::FeatureDialog); }), 2},
        {"feature dialogs owned by the main window", CountCommands([](auto& r) {
             return Is(r, CommandKind::FeatureDialog) && r.dialog.owner == DialogOwner::MainWindow;
         }),
         22},
        {"lists 450 x UiScale high", CountCommands([](auto& r) {
             return r.size[0].op == SizeOp::Set && r.size[0].dim == SizeDim::Height && r.size[0].scaled &&
                    r.size[0].amount == 450;
         }),
         80},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.count, c.expected) << c.what;
    }
}

TEST(CommandCatalogue, RowsAreCompleteForTheirKind) {
    for (const CommandRow& row : CommandCatalogue()) {
        SCOPED_TRACE(row.handler);
        const bool generic =
            Is(row, CommandKind::Editor) || Is(row, CommandKind::List) || Is(row, CommandKind::Pages);
        EXPECT_EQ(row.title != nullptr,
                  generic || Is(row, CommandKind::FeatureDialog) || Is(row, CommandKind::DdmDialog));
        EXPECT_EQ(row.viewSwitch != nullptr, Is(row, CommandKind::MibViewer));
        EXPECT_EQ(row.ddmFunction != nullptr, Is(row, CommandKind::DdmDialog));
        EXPECT_EQ(row.dialog.className != nullptr, Is(row, CommandKind::FeatureDialog));
        EXPECT_EQ(row.pages.empty(), !Is(row, CommandKind::Pages));
        if (Is(row, CommandKind::Pages)) {
            EXPECT_GE(row.pages.size(), 2u);
        }
        if (Is(row, CommandKind::Editor) || Is(row, CommandKind::List)) {
            EXPECT_EQ(row.view.view, Is(row, CommandKind::Editor) ? ViewType::Editor : ViewType::List);
        }
        if (row.raisesVersion || row.configFormClose || row.dialogVariable == DialogVariable::ConfigForm) {
            EXPECT_TRUE(generic || (row.raisesVersion && Is(row, CommandKind::FeatureDialog)));
        }
        for (const PanelSpec& panel : row.Panels()) {
            ASSERT_NE(panel.arrayKey, nullptr);
            EXPECT_EQ(panel.caption != nullptr, Is(row, CommandKind::Pages));
            if (panel.view == ViewType::Editor) {
                EXPECT_EQ(panel.listKind, SVT_SV);
                EXPECT_EQ(panel.indexCount, 0);
                EXPECT_FALSE(panel.addDelete.Offered());
            }
            const AddDelete& ad = panel.addDelete;
            EXPECT_EQ(ad.addPos, ad.deletePos);
            EXPECT_EQ(ad.addValue != nullptr, ad.Offered());
            EXPECT_EQ(ad.deleteValue != nullptr, ad.Offered());
            EXPECT_EQ(ad.label != nullptr, ad.Offered());
            EXPECT_FALSE(panel.addDeleteHidden && !ad.Offered());
            EXPECT_EQ(panel.request == RequestClass::OamCapabilities, panel.capabilityColumn >= 0);
            for (const RowRule& rule : panel.rows) {
                EXPECT_GE(rule.var, 0);
                EXPECT_NE(rule.label, nullptr);
                const bool formats =
                    rule.kind == RowRuleKind::Format || rule.kind == RowRuleKind::FormatWithCheck;
                EXPECT_EQ(rule.format != nullptr, formats);
                EXPECT_EQ(rule.check != nullptr, rule.kind == RowRuleKind::FormatWithCheck);
                if (formats) {
                    EXPECT_EQ(rule.format[0], '%');
                }
            }
        }
        if (Is(row, CommandKind::MibViewer)) {
            // "/T" + viewer + "_" + view: the viewer's name is never empty.
            const std::string_view view = row.viewSwitch;
            EXPECT_TRUE(view.starts_with("/T"));
            EXPECT_GT(view.find('_'), 2u);
            EXPECT_NE(view.find('_'), std::string_view::npos);
        }
    }
}

TEST(CommandCatalogue, Particulars) {
    const CommandRow* trap = FindCommand("AgentTrapManagement1Click");
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->view.addDelete.addPos, 4);
    EXPECT_STREQ(trap->view.addDelete.addValue, "enabled");
    EXPECT_STREQ(trap->view.addDelete.deleteValue, "disabled");
    EXPECT_TRUE(trap->view.editHidden && trap->view.doubleClickOff);

    EXPECT_EQ(FindCommand("UserTable1Click")->view.addDelete.addPos, 12);
    EXPECT_EQ(FindCommand("InterfaceTable1Click")->captionForm, CaptionForm::ColonOnly);
    EXPECT_STREQ(FindCommand("InterfaceTable1Click")->title, "OSPF Interface Table");
    EXPECT_EQ(FindCommand("GlobalSettings10Click")->captionForm, CaptionForm::DialogCaptions);
    EXPECT_STREQ(FindCommand("AccountingServerInformation1Click")->title,
                 " RADIUS Accounting Basic Information");
    EXPECT_STREQ(FindCommand("VLANTable2Click")->title, "Static VLAN  Management");
    EXPECT_STREQ(FindCommand("ConflictIPTable1Click")->title, "DHCP Sever Conflict IP Table");

    // The proxy group commands tell the shared dialog which family to show before it is built.
    for (auto [handler, family] : {std::pair{"GroupTable3Click", 1}, std::pair{"GroupTable4Click", 2}}) {
        const CommandRow* row = FindCommand(handler);
        EXPECT_STREQ(row->dialog.className, "TMcastProxyGroupForm");
        EXPECT_STREQ(row->dialog.presetName, "ProxyGroupFamily");
        EXPECT_EQ(row->dialog.presetValue, family);
    }
    for (auto [handler, mode] :
         {std::pair{"LoginMethodControl1Click", 1}, std::pair{"EnableMethodControl1Click", 0}}) {
        const CommandRow* row = FindCommand(handler);
        EXPECT_TRUE(row->dialog.hasCtorArgument);
        EXPECT_EQ(row->dialog.ctorArgument, mode);
        EXPECT_EQ(row->dialog.owner, DialogOwner::MainWindow);
        EXPECT_EQ(row->dialog.global, nullptr);
    }
    // Both counter dialogs raise the version while they are open and put it back afterwards.
    EXPECT_TRUE(FindCommand("ACLCounterTable1Click")->raisesVersion);
    EXPECT_TRUE(FindCommand("CounterTable1Click")->raisesVersion);
    EXPECT_FALSE(FindCommand("SystemLogServerTable1Click")->dialog.globalCleared);
    EXPECT_EQ(
        CountCommands([](auto& r) { return Is(r, CommandKind::FeatureDialog) && !r.dialog.globalCleared; }),
        1);
    EXPECT_TRUE(FindCommand("PortTableClick")->stpVersionFirst);
    EXPECT_TRUE(FindCommand("Information2Click")->stpVersionFirst);
    EXPECT_EQ(CountCommands([](auto& r) { return r.stpVersionFirst; }), 2);

    const CommandRow* oam = FindCommand("OAMTable1Click");
    EXPECT_EQ(oam->view.request, RequestClass::OamCapabilities);
    EXPECT_EQ(oam->view.capabilityColumn, 6);

    const CommandRow* relay = FindCommand("DHCPv6Relay1Click");
    ASSERT_EQ(relay->pages.size(), 3u);
    EXPECT_STREQ(relay->pages[2].caption, "Information Table");
    EXPECT_TRUE(relay->pages[2].editHidden && relay->pages[2].doubleClickOff && relay->pages[2].stopShown);
    EXPECT_EQ(relay->pages[2].addDelete.addPos, 3);
    EXPECT_FALSE(relay->pages[0].addDelete.Offered() || relay->pages[1].addDelete.Offered());

    const CommandRow* portControl = FindCommand("PortControl1Click");
    EXPECT_EQ(portControl->view.editWidth.kind, EditWidthKind::ListRowsWider);
    EXPECT_EQ(portControl->view.editWidth.amount, 82);
    EXPECT_TRUE(portControl->UsesModelPair());
    EXPECT_EQ(FindCommand("LsdbInformation1Click")->pages[0].PerModel(), true);
    EXPECT_EQ(FindCommand("OSPFGeneral2Click")->pages[1].PerModel(), false);
}

TEST(CommandCatalogue, FeatureAndDdmRowsAreWiredOnceRegistered) {
    const CommandRow* dialog = FindCommand("TimeRange1Click");
    const CommandRow* ddm = FindCommand("StatusTable1Click");
    EXPECT_FALSE(IsWired(*dialog));
    EXPECT_FALSE(IsWired(*ddm));
    EXPECT_TRUE(IsWired(*FindCommand("SystemLogState1Click")));
    EXPECT_TRUE(IsWired(*FindCommand("Information3Click")));

    RegisterFeatureDialog("TTimeRangeForm",
                          [](QWidget*, const FeatureDialogSpec&) -> QDialog* { return nullptr; });
    RegisterDdmDialog("ShowDdmStatusTable", [](const std::string&, double) {});
    EXPECT_TRUE(IsWired(*dialog));
    EXPECT_TRUE(IsWired(*ddm));
    EXPECT_FALSE(IsWired(*FindCommand("ControlTable6Click")));
    EXPECT_EQ(FindFeatureDialog("TNoSuchForm"), nullptr);
}

// Further pieces of the description, on a dialog of their own over the 802.3ad port table (rows the
// switch made, one per port): a bit string on named boxes, a field that is bound but never shown, an edit
// of the dialog's own filtered by its rule, the selection hook, the row buttons of fixed rows, an unscaled
// size, an edit with its own form of the value, a paused timed refresh with its tick hook, how far a
// failed write got and the caption of its refusal; and, on the management addresses, a port selector that
// shows every port of either model, and what Refresh of fixed rows empties.

#include "framework/autorefresh.h"
#include "framework/featureform.h"
#include "framework/stackingportuitform.h"
#include "mib/oid_lldplag.h"
#include "platform/appexception.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

namespace Lag = LagActorSystemPriorityTable;
namespace ManAddr = LldpConfigurationManagementAddressPortsTxEnableTable;

const std::string kEntry = "1.2.840.10006.300.43.1.2.1.1";

std::string Cell(int column, int port) {
    return kEntry + "." + std::to_string(column) + "." + std::to_string(port);
}

constexpr BitBox kStateBoxes[] = {
    {"Bit1", "lacpActivity"}, {"Bit2", "lacpTimeout"},  {"Bit3", "aggregation"}, {"Bit4", "synchronisation"},
    {"Bit5", "collecting"},   {"Bit6", "distributing"}, {"Bit7", "defaulted"},   {"Bit8", "expired"}};

class TFieldsForm : public TFeatureForm {
public:
    explicit TFieldsForm(QWidget* owner, bool scaled = true)
        : TFeatureForm(owner, {.Name = "FieldsForm", .Width = 500, .Height = 400, .Scaled = scaled}) {
        Ports = AddRequest(
            {.Array = &Lag::Array,
             .Kind = MVT_FMV,
             .Fields =
                 {{.Caption = "Actor Admin State",
                   .Name = "StateSheet",
                   .Var = Lag::ActorAdministrationState,
                   .Kind = FieldKind::Bits,
                   .Bits = kStateBoxes},
                  {.Caption = "Key", .Name = "HiddenKey", .Var = Lag::ActorAdministrationKey, .Hidden = true},
                  {.Caption = "Digits", .Name = "Digits", .Rule = "%u"},
                  {.Caption = "Partner Key",
                   .Name = "PartnerKey",
                   .Var = Lag::PartnerAdministrationKey,
                   .Show = [](const std::string& value) { return "key " + value; },
                   .Take = [](const std::string& text) { return text.substr(text.rfind(' ') + 1); }}},
             .List = "Ports",
             .Gate = {.Refusal = "Get data not complete"},
             .Rows = {.Fixed = true},
             .Buttons = {RefreshButton("RefreshBtn"),
                         {.Name = "EditBtn",
                          .Caption = "Edit",
                          .Run = [this] { Ports->Write(OneSet(ReReadAfterWrite::Always)); },
                          .Mode = ButtonMode::RowMode}},
             .OnSelect = [this](int row) { Selections.push_back(row); }});
    }

    FeatureRequest* Ports = nullptr;
    std::vector<int> Selections;
};

// The management addresses (rows the switch made) and the ports each is sent on, on a port selector that
// fills a panel below the editor or stands on a tab; small, so that the list and the ports vie for room.
class TPortsForm : public TFeatureForm {
public:
    TPortsForm(QWidget* owner, const char* panel, bool refreshClears = true)
        : TFeatureForm(owner, {.Name = "PortsForm", .Width = 480, .Height = 300}) {
        Addresses = AddRequest({.Array = &ManAddr::Array,
                                .Kind = MVT_UMV,
                                .Fields = {{.Caption = "Ports",
                                            .Name = "PortSelector",
                                            .Var = ManAddr::ConfigurationManagementAddressPortsTxEnable,
                                            .Kind = FieldKind::Ports,
                                            .Panel = panel}},
                                .List = "Addresses",
                                .Gate = {.Refusal = "Get data not complete"},
                                .Rows = {.RefreshClearsEditor = refreshClears, .Fixed = true},
                                .Buttons = {RefreshButton("RefreshBtn")}});
        Ports = Find<TStackingPortUitForm>("PortSelector");
    }

    FeatureRequest* Addresses = nullptr;
    TStackingPortUitForm* Ports = nullptr;
};

class KitFields : public DialogTest {
protected:
    static std::unique_ptr<TFieldsForm> Shown(bool scaled = true) {
        auto form = std::make_unique<TFieldsForm>(nullptr, scaled);
        form->show();
        EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        EXPECT_TRUE(WaitIdle(form->Ports));
        return form;
    }

    // Shows the form and waits for its first read to end.
    static bool ShownAndRead(TPortsForm& form) {
        form.show();
        return WaitUntil([&] { return form.FirstReadsStarted(); }) && WaitIdle(form.Addresses);
    }

    static std::vector<bool> Ticks(TFieldsForm& form) {
        std::vector<bool> ticks;
        for (const BitBox& bit : kStateBoxes) {
            ticks.push_back(form.Find<QCheckBox>(bit.Name)->isChecked());
        }
        return ticks;
    }
};

TEST_F(KitFields, BitsHiddenFieldsAndRowButtonsOfFixedRows) {
    std::unique_ptr<TFieldsForm> form = Shown();
    auto* list = form->Find<ReportListView>("Ports");
    auto* edit = form->Find<QPushButton>("EditBtn");
    auto* hidden = form->Find<QLineEdit>("HiddenKey");
    auto* pages = form->Find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->tabText(pages->indexOf(form->Find<QWidget>("StateSheet"))), "Actor Admin State");
    EXPECT_FALSE(edit->isEnabled()) << "no row selected";

    ASSERT_TRUE(ClickRowOf(list, "3"));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(form->Selections, std::vector<int>{2});
    // The state A0: lacpActivity and aggregation; the hidden key is the row's, never shown.
    EXPECT_EQ(Ticks(*form), (std::vector<bool>{true, false, true, false, false, false, false, false}));
    EXPECT_EQ(hidden->text(), "3");
    EXPECT_FALSE(hidden->isVisible());
    // An edit with its own form of the value: shown converted, taken back before the SET.
    auto* partnerKey = form->Find<QLineEdit>("PartnerKey");
    EXPECT_EQ(partnerKey->text(), "key 0");
    partnerKey->setText("key 9");

    auto* bit8 = form->Find<QCheckBox>("Bit8");
    EXPECT_TRUE(bit8->isEnabled());
    EXPECT_TRUE(bit8->isVisible());
    Click(bit8);
    EXPECT_TRUE(bit8->isChecked());
    hidden->setText("7");
    Click(edit);
    ASSERT_TRUE(WaitIdle(form->Ports));
    const std::vector<SimSet> sets = NewSets();
    ASSERT_EQ(sets.size(), 1u);
    std::vector<std::string> varbinds = SetsOf(sets)[0];
    EXPECT_NE(std::find(varbinds.begin(), varbinds.end(), Cell(20, 3) + "=A1"), varbinds.end());
    EXPECT_NE(std::find(varbinds.begin(), varbinds.end(), Cell(4, 3) + "=7"), varbinds.end());
    EXPECT_NE(std::find(varbinds.begin(), varbinds.end(), Cell(10, 3) + "=9"), varbinds.end());
    EXPECT_EQ(list->SelectedRow(), 2) << "the row is selected again after the read";

    list->SelectRow(-1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(form->Selections.back(), -1);
    RawSet({{Cell(20, 3), VkSyntax::octetstr, "A0"},
            {Cell(4, 3), VkSyntax::integer, "3"},
            {Cell(10, 3), VkSyntax::integer, "0"}});
}

TEST_F(KitFields, AnEditOfTheDialogsOwnFiltersByItsRule) {
    std::unique_ptr<TFieldsForm> form = Shown();
    auto* digits = form->Find<QLineEdit>("Digits");
    Type(digits, "1a2-");
    EXPECT_EQ(digits->text(), "12");
}

TEST_F(KitFields, AnUnscaledDialogKeepsItsDesignedSize) {
    const double saved = UiScale;
    UiScale = 1.25;
    const std::unique_ptr<TFieldsForm> scaled = std::make_unique<TFieldsForm>(nullptr, true);
    const std::unique_ptr<TFieldsForm> unscaled = std::make_unique<TFieldsForm>(nullptr, false);
    UiScale = saved;
    EXPECT_EQ(scaled->size(), QSize(625, 500));
    EXPECT_EQ(unscaled->size(), QSize(500, 400));
}

TEST_F(KitFields, APausedRefreshTicksWithoutReading) {
    std::unique_ptr<TFieldsForm> form = Shown();
    AutoRefresh* refresh = form->AddAutoRefresh(form->Ports, 60000);
    int ticks = 0;
    refresh->OnTick = [&] { ++ticks; };
    refresh->SetPaused(true);
    refresh->Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(refresh->Started(), 0);
    EXPECT_EQ(form->Ports->Busy, 0);
    refresh->SetPaused(false);
    refresh->Tick();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(refresh->Started(), 1);
    ASSERT_TRUE(WaitIdle(form->Ports));
}

// A write of several steps stops at the first step that fails: the request tells how many steps took
// hold before it, the outcome says which fields the steps after it would have sent, and the table is read
// again, as a step took hold, though the plan asks for no read; the read's "Ok!" leaves the failure shown.
TEST_F(KitFields, AWriteThatStopsSaysWhatItLeftUnsent) {
    std::unique_ptr<TFieldsForm> form = Shown();
    auto* hidden = form->Find<QLineEdit>("HiddenKey");
    std::vector<int> allButKey;
    std::vector<int> allButState;
    for (int i = 1; i < form->Ports->VarList.Count(); ++i) {
        if (i != Lag::ActorAdministrationKey) {
            allButKey.push_back(i);
        }
        if (i != Lag::ActorAdministrationState) {
            allButState.push_back(i);
        }
    }
    const WriteStep state{.LeaveOut = allButState};
    // The key's step: the switch refuses a key beyond 65535.
    const WriteStep badKey{.LeaveOut = allButKey, .Prepare = [hidden] { hidden->setText("70000"); }};
    const WriteStep raising{.LeaveOut = allButKey,
                            .Prepare = [] { throw AppException("The key could not be taken"); }};
    const std::string unsent =
        "The rest of the write was not sent to the switch at 127.0.0.1:" + std::to_string(switch_.Port()) +
        ": Actor Admin State.";
    const struct {
        const char* what;
        WritePlan plan;
        WriteOutcome outcome;
        int written;
        std::size_t sets;
        // Said in a box (a refusal) or, for a failure before sending, in the status line.
        bool boxed;
        bool tellsUnsent;
    } cases[] = {
        {"the middle step refused",
         {.Steps = {state, badKey, state}},
         WriteOutcome::Refused,
         1,
         2,
         true,
         true},
        {"the last step refused",
         {.Steps = {state, state, badKey}},
         WriteOutcome::Refused,
         2,
         3,
         true,
         false},
        {"the only step refused, the table read again as the plan asks",
         {.Steps = {badKey}, .ReRead = ReReadAfterWrite::Always},
         WriteOutcome::Refused,
         0,
         1,
         true,
         false},
        {"the middle step raised",
         {.Steps = {state, raising, state}},
         WriteOutcome::Raised,
         1,
         1,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("Ports"), "4"));
        MarkSets();
        TestPrompt().shown.clear();
        const WriteOutcome outcome = form->Ports->Write(c.plan);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(form->Ports->WrittenSteps(), c.written);
        EXPECT_EQ(NewSets().size(), c.sets);
        const std::vector<std::string> boxes = TakePromptTexts();
        ASSERT_EQ(boxes.size(), c.boxed ? 1u : 0u);
        const std::string said = c.boxed ? boxes[0] : form->StatusPanel0->text().toStdString();
        const bool tells = said.ends_with(" " + unsent);
        EXPECT_EQ(tells, c.tellsUnsent) << said;
        EXPECT_EQ(form->Ports->Busy, 1) << "the table is read again";
        ASSERT_TRUE(WaitIdle(form->Ports));
        // The read's "Ok!" does not hide that the write failed: the write's words stay its status line's.
        const std::string afterRead = form->StatusPanel0->text().toStdString();
        EXPECT_EQ(afterRead.rfind("Set: " + said + " Receive at ", 0), 0u) << afterRead;
        RawSet({{Cell(4, 4), VkSyntax::integer, "4"}});
    }
    hidden->setText("4");
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("Ports"), "4"));
    EXPECT_EQ(form->Ports->Write(OneSet()), WriteOutcome::Written);
    EXPECT_EQ(form->Ports->WrittenSteps(), 1);
}

// A refused SET shows in a box captioned with the application title, or with the executable's file name
// where the dialog reports its own writes.
TEST_F(KitFields, ARefusedSetIsCaptionedAsTheWriteSays) {
    std::unique_ptr<TFieldsForm> form = Shown();
    ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("Ports"), "4"));
    auto* hidden = form->Find<QLineEdit>("HiddenKey");
    const struct {
        const char* what;
        std::function<WriteOutcome(const WritePlan&)> write;
        QString caption;
    } cases[] = {
        {"the request's", [&](const WritePlan& plan) { return form->Ports->Write(plan); },
         ApplicationTitle()},
        {"the dialog's own",
         [&](const WritePlan& plan) { return WriteCaptioningRefusals(*form->Ports, plan); },
         QCoreApplication::applicationFilePath().section('/', -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestPrompt().shown.clear();
        hidden->setText("70000"); // beyond what the switch takes
        EXPECT_EQ(c.write(OneSet()), WriteOutcome::Refused);
        ASSERT_EQ(TestPrompt().shown.size(), 1u);
        EXPECT_EQ(TestPrompt().shown[0].caption, c.caption);
        EXPECT_TRUE(form->Ports->SetErrorCaption.empty()) << "the caption is the write's alone";
        ASSERT_TRUE(ClickRowOf(form->Find<ReportListView>("Ports"), "4"));
    }
}

// The selector asks for the rows its ports take in the columns it can show: neither the list beside it nor
// a narrow pane cuts a row off, on either model.
TEST_F(KitFields, EveryPortOfTheModelShowsWithoutScrolling) {
    const struct {
        int model;
        const char* panel;
    } cases[] = {{28, "PortPanel"}, {52, "PortPanel"}, {52, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + (c.panel != nullptr ? " in a panel" : " on a tab"));
        UseSwitch(c.model);
        TPortsForm form(nullptr, c.panel);
        ASSERT_TRUE(ShownAndRead(form));
        EXPECT_EQ(ShownBoxes(form.Ports), c.model);
        EXPECT_EQ(PortsOutOfView(form.Ports), std::vector<int>{});
    }
}

// Refresh of a table of fixed rows empties what the editor showed of the row selected before, port boxes
// included, unless the rows say Refresh keeps it.
TEST_F(KitFields, RefreshOfFixedRowsEmptiesTheEditorUnlessItKeepsIt) {
    for (const bool clears : {true, false}) {
        SCOPED_TRACE(clears ? "emptied" : "kept");
        TPortsForm form(nullptr, "PortPanel", clears);
        ASSERT_TRUE(ShownAndRead(form));
        auto* list = form.Find<ReportListView>("Addresses");
        ASSERT_EQ(list->ItemCount(), 2);
        list->SelectRow(1);
        const std::vector<int> shown = TickedPorts(form.Ports);
        ASSERT_FALSE(shown.empty());
        Click(form.Find<QPushButton>("RefreshBtn"));
        ASSERT_TRUE(WaitIdle(form.Addresses));
        EXPECT_EQ(list->SelectedRow(), -1);
        EXPECT_EQ(TickedPorts(form.Ports), clears ? std::vector<int>{} : shown);
    }
}

} // namespace

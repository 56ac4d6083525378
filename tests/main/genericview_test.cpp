// The generic dialog a command builds from its catalogue row, before it is shown: one command per kind
// of adjustment, the size steps at both UI scales, the request settings and the Add/Delete arguments,
// the choice of array by model, and the caption.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/widgettag.h"
#include "main/commandcatalogue.h"
#include "main/genericview.h"
#include "main/newrequest2editsforoam.h"
#include "platform/appexception.h"
#include "platform/contentwidth.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkeditconstraint.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

namespace {

class GenericViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionContext();
        DeviceAddress = "10.90.90.90";
        ModelObjectId = std::string(kModel28ObjectId);
        TestPrompt().shown.clear();
    }
    void TearDown() override { ResetSessionContext(); }

    // The view of a catalogue row at that scale.
    static std::unique_ptr<GenericView> Build(const CommandRow& row, double scale = 1.0) {
        UiScale = scale;
        return std::make_unique<GenericView>(row);
    }
    static std::unique_ptr<GenericView> Build(const char* handler, double scale = 1.0) {
        const CommandRow* row = FindCommand(handler);
        EXPECT_NE(row, nullptr) << handler;
        return Build(*row, scale);
    }
};

TSNMPListViewPanel* ListOf(const GenericView& view, size_t panel = 0) {
    return qobject_cast<TSNMPListViewPanel*>(view.Panels().at(panel));
}

QWidget* ControlOf(const GenericView& view, int row, size_t panel = 0) {
    return view.Panels().at(panel)->Editor->Rows.at(static_cast<size_t>(row)).control;
}

QLineEdit* EditOf(const GenericView& view, int row, size_t panel = 0) {
    return qobject_cast<QLineEdit*>(ControlOf(view, row, panel));
}

// Shown in the button column (the dialog itself is not on the screen).
bool Shown(const QWidget* button) {
    return !button->isHidden();
}

} // namespace

// One command for each kind of adjustment of the catalogue.
TEST_F(GenericViewTest, EachAdjustmentKindReachesItsPanel) {
    const struct {
        const char* handler;
        const char* adjustment;
        std::function<void(const GenericView&)> check;
    } cases[] = {
        {"SingleIPControl1Click", "input rule on a row (Holdtime: 100-255, three digits)",
         [](const GenericView& v) {
             QLineEdit* holdtime = EditOf(v, 2);
             ASSERT_NE(holdtime, nullptr);
             const VkEditConstraint::Rule* rule = v.Requests()[0]->InputRules->FindRule(holdtime);
             ASSERT_NE(rule, nullptr);
             EXPECT_EQ(EditLengthLimit(holdtime), 3);
         }},
        {"LoopDetectionControl1Click", "input rule with a check (Recover Timer: 0 or 60-1000000)",
         [](const GenericView& v) {
             int row = -1;
             for (int i = 0; i < v.Requests()[0]->VarList.Count(); ++i) {
                 if (v.Requests()[0]->VarList.Item(i).label == "Recover Timer") {
                     row = i;
                 }
             }
             QLineEdit* timer = EditOf(v, row);
             ASSERT_NE(timer, nullptr);
             const VkEditConstraint::Rule* rule = v.Requests()[0]->InputRules->FindRule(timer);
             ASSERT_TRUE(rule != nullptr && rule->Check);
             QLineEdit probe;
             for (const auto& [text, passes] : {std::pair{"0", true}, std::pair{"60", true},
                                                std::pair{"59", false}, std::pair{"1000001", false}}) {
                 probe.setText(QString::fromLatin1(text));
                 EXPECT_EQ(rule->Check(&probe), passes) << text;
             }
             // A refused number is answered with the check's own message.
             ASSERT_EQ(TestPrompt().shown.size(), 2u);
             EXPECT_EQ(TestPrompt().shown[0].text,
                       QStringLiteral("Pleaase Input a Number between 60 and 1000000 or 0."));
             TestPrompt().shown.clear();
         }},
        {"TimeRangeACLTable1Click", "Tag 99: Time Range Name may stay empty",
         [](const GenericView& v) {
             EXPECT_EQ(Tag(ControlOf(v, 2)), TEditsPanel::kMayStayEmptyTag);
             EXPECT_FALSE(v.Panels()[0]->Editor->IsRowEmpty(2));
         }},
        {"InterfaceTable4Click", "Tag 100 on the status row; Add and Delete hidden",
         [](const GenericView& v) {
             const CommandRow* row = FindCommand("InterfaceTable4Click");
             const int status = row->view.rows[0].var;
             EXPECT_EQ(row->view.rows[0].kind, RowRuleKind::Tag100);
             EXPECT_EQ(Tag(ControlOf(v, status)), TEditsPanel::kRowStatusTag);
             const TCtrlBtnPanel* buttons = ListOf(v)->Buttons;
             EXPECT_FALSE(Shown(buttons->AddButton));
             EXPECT_FALSE(Shown(buttons->DeleteButton));
         }},
        {"MemberSwitch1Click", "Edit button hidden, double-click still edits",
         [](const GenericView& v) {
             EXPECT_FALSE(Shown(ListOf(v)->Buttons->EditButton));
             EXPECT_TRUE(Shown(ListOf(v)->Buttons->AddButton));
             EXPECT_TRUE(static_cast<bool>(ListOf(v)->OnListDblClick));
         }},
        {"AgentTrapManagement1Click", "no Edit: hidden and no double-click; Add writes enabled",
         [](const GenericView& v) {
             TSNMPListViewPanel* list = ListOf(v);
             EXPECT_FALSE(Shown(list->Buttons->EditButton));
             EXPECT_FALSE(static_cast<bool>(list->OnListDblClick));
             EXPECT_EQ(list->List->AddStatusIndex, 4);
             EXPECT_EQ(list->List->AddStatusValue, "enabled");
             EXPECT_EQ(list->List->DeleteStatusIndex, 4);
             EXPECT_EQ(list->List->DeleteStatusValue, "disabled");
         }},
        {"RouteTable2Click", "double-click editing off, Stop shown",
         [](const GenericView& v) {
             EXPECT_FALSE(static_cast<bool>(ListOf(v)->OnListDblClick));
             EXPECT_TRUE(Shown(ListOf(v)->Buttons->StopButton));
         }},
        {"PortCounterControlTable1Click", "no Add/Delete; the Stop button stays hidden",
         [](const GenericView& v) {
             const TCtrlBtnPanel* buttons = ListOf(v)->Buttons;
             EXPECT_FALSE(Shown(buttons->AddButton) || Shown(buttons->DeleteButton));
             EXPECT_FALSE(Shown(buttons->StopButton));
             EXPECT_EQ(ListOf(v)->List->AddStatusIndex, -1);
         }},
        {"UserTable1Click", "Add/Delete by the status column: createAndGo and destroy",
         [](const GenericView& v) {
             TSNMPListViewPanel* list = ListOf(v);
             EXPECT_TRUE(Shown(list->Buttons->AddButton) && Shown(list->Buttons->DeleteButton));
             EXPECT_EQ(list->List->AddStatusIndex, 12);
             EXPECT_EQ(list->List->AddStatusValue, "createAndGo");
             EXPECT_EQ(list->List->DeleteStatusValue, "destroy");
         }},
        {"FileSystemTable1Click", "request time-out",
         [](const GenericView& v) {
             EXPECT_EQ(v.Requests()[0]->Timeout, FindCommand("FileSystemTable1Click")->view.timeout);
             EXPECT_NE(v.Requests()[0]->Timeout, 0);
         }},
        {"OAMTable1Click", "the OAM request class decodes column 6",
         [](const GenericView& v) {
             auto* oam = dynamic_cast<NewRequest2EditsForOAM*>(v.Requests()[0].get());
             ASSERT_NE(oam, nullptr);
             EXPECT_EQ(oam->CapabilityColumn, 6);
         }},
        {"PageElementTable1Click", "character set 128 on the list and its five text rows",
         [](const GenericView& v) {
             EXPECT_TRUE(UsesShiftJisCharSet(ListOf(v)->List->ListView));
             for (int row = 1; row <= 5; ++row) {
                 EXPECT_TRUE(UsesShiftJisCharSet(ControlOf(v, row))) << row;
             }
             EXPECT_FALSE(UsesShiftJisCharSet(ControlOf(v, 6)));
         }},
        {"DHCPv6Relay1Click", "adjustments of a page reach that page only",
         [](const GenericView& v) {
             ASSERT_EQ(v.Panels().size(), 3u);
             TSNMPListViewPanel* info = ListOf(v, 2);
             ASSERT_NE(info, nullptr);
             EXPECT_FALSE(Shown(info->Buttons->EditButton));
             EXPECT_TRUE(Shown(info->Buttons->StopButton));
             EXPECT_EQ(info->List->AddStatusValue, "createAndGo");
             EXPECT_NE(v.Dialog()->PageControl, nullptr);
             EXPECT_EQ(v.Dialog()->PageControl->count(), 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + ": " + c.adjustment);
        const auto view = Build(c.handler);
        ASSERT_NE(view->Dialog(), nullptr);
        c.check(*view);
    }
    EXPECT_TRUE(TestPrompt().shown.empty());
}

// Edit widths and dialog sizes are products with UiScale, truncated toward zero.
TEST_F(GenericViewTest, WidthsAndSizesFollowTheScale) {
    for (const double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        const auto truncated = [scale](int k) { return static_cast<int>(k * scale); };

        // edit width = 142 x UiScale; height + 10 x UiScale.
        const CommandRow& serial = *FindCommand("SerialNamber1Click");
        CommandRow unsized = serial;
        unsized.size[0] = SizeStep{};
        const auto sized = Build(serial, scale);
        const auto plain = Build(unsized, scale);
        EXPECT_EQ(sized->Panels()[0]->Editor->EditWidth, truncated(142));
        // The control is as wide unless the widest value of its row needs more.
        EXPECT_EQ(ControlOf(*sized, 0)->width(),
                  std::max(truncated(142), ContentWidth(ControlOf(*sized, 0))));
        EXPECT_EQ(sized->Dialog()->height(), plain->Dialog()->height() + truncated(10));

        // height = 450 x UiScale, then width + 100 x UiScale.
        const CommandRow& capabilities = *FindCommand("MibCapabilities1Click");
        CommandRow narrow = capabilities;
        narrow.size[1] = SizeStep{};
        const auto wide = Build(capabilities, scale);
        EXPECT_EQ(wide->Dialog()->height(), truncated(450));
        EXPECT_EQ(wide->Dialog()->width(), Build(narrow, scale)->Dialog()->width() + truncated(100));

        // height - 80 x UiScale.
        const CommandRow& md5 = *FindCommand("MD5Information1Click");
        CommandRow tall = md5;
        tall.size[0] = SizeStep{};
        EXPECT_EQ(Build(md5, scale)->Dialog()->height(),
                  Build(tall, scale)->Dialog()->height() - truncated(80));

        // A bare number is the same on every screen: height = 300.
        EXPECT_EQ(Build("FlashUtilization1Click", scale)->Dialog()->height(), 300);

        // The list's own edit rows: the width the rows were given plus 82 x UiScale; or 180 as it stands.
        const CommandRow& portControl = *FindCommand("PortControl1Click");
        CommandRow usual = portControl;
        usual.view.editWidth = EditWidth{};
        const int rowsWidth = Build(usual, scale)->Panels()[0]->Editor->EditWidth;
        EXPECT_EQ(Build(portControl, scale)->Panels()[0]->Editor->EditWidth, rowsWidth + truncated(82));
        EXPECT_EQ(Build("MulticastFilter1Click", scale)->Panels()[0]->Editor->EditWidth, 180);
    }
    // 450 x 1.25 = 562.5 gives 562.
    EXPECT_EQ(Build("PortErrorTable1Click", 1.25)->Dialog()->height(), 562);
}

// A per-model command reads the array of the switch's model; on another device its view is empty and
// offers no Add or Delete.
TEST_F(GenericViewTest, PerModelCommandsTakeTheModelsArray) {
    const struct {
        std::string objectId;
        const char* arc; // null: an empty list
    } cases[] = {
        {std::string(kModel28ObjectId), ".114.1.1."},
        {std::string(kModel52ObjectId), ".114.1.3."},
        {"1.3.6.1.4.1.77413.10.114.1.9", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectId);
        ModelObjectId = c.objectId;
        const auto view = Build("IPv6AddressControl1Click"); // a list with Add/Delete by "State"
        const VkSNMPVarList& vars = view->Requests()[0]->VarList;
        TSNMPListViewPanel* list = ListOf(*view);
        if (c.arc == nullptr) {
            EXPECT_EQ(vars.Count(), 0);
            EXPECT_FALSE(Shown(list->Buttons->AddButton) || Shown(list->Buttons->DeleteButton));
        } else {
            ASSERT_GT(vars.Count(), 1);
            EXPECT_NE(vars.Item(vars.Count() - 1).oid.find(c.arc), std::string::npos);
            EXPECT_TRUE(Shown(list->Buttons->AddButton) && Shown(list->Buttons->DeleteButton));
        }
        // The editor of another per-model command with an input rule: its rule has no row to go to.
        EXPECT_NO_THROW(Build("ARPAgingTime1Click"));
    }
    EXPECT_TRUE(TestPrompt().shown.empty());
}

TEST_F(GenericViewTest, CaptionIsTitleAndAddress) {
    EXPECT_EQ(Build("SystemLogState1Click")->Dialog()->windowTitle(),
              QStringLiteral("System Log Global Settings: 10.90.90.90"));
    EXPECT_EQ(Build("InterfaceTable1Click")->Dialog()->windowTitle(),
              QStringLiteral("OSPF Interface Table:10.90.90.90"));
    EXPECT_EQ(Build("AccountingServerInformation1Click")->Dialog()->windowTitle(),
              QStringLiteral(" RADIUS Accounting Basic Information: 10.90.90.90"));
}

// A row that names an array the dictionary lacks fails while it is built, and nothing is left behind.
TEST_F(GenericViewTest, AMissingArrayFailsTheBuild) {
    CommandRow row = *FindCommand("SystemLogState1Click");
    row.view.arrayKey = "1.3.6.1.4.1.77413.99.99";
    const auto forms = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += qobject_cast<TConfigForm*>(w) != nullptr;
        }
        return n;
    };
    const int before = forms();
    EXPECT_THROW(Build(row), AppException);
    EXPECT_EQ(forms(), before);
}

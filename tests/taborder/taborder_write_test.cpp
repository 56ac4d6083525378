// Tab past a value the edit's input rule refuses, then the write: a value the switch reports beyond the
// range its label states (the program's text, not the user's) lets Tab through without a word, and the
// write that would send it refuses it naming the field and sends nothing; what the user types then is
// written.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/common/dialogtest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/taborder.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/main/commandtest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>

namespace {

// The Single IP settings' hold time, whose row's rule takes 100 to 255.
constexpr const char* kHoldtime = "1.3.6.1.4.1.77413.12.8.1.2.3.0";
constexpr int kHoldtimeRow = 2;

} // namespace

class TabPastARefusedValue : public DialogTest {};

TEST_F(TabPastARefusedValue, TheWriteRefusesItNamingTheFieldAndSendsWhatIsTypedThen) {
    ASSERT_TRUE(RawSet({{kHoldtime, VkSyntax::integer, "99"}}));
    const CommandRow* row = FindCommand("SingleIPControl1Click");
    ASSERT_NE(row, nullptr);
    bool inspected = false;
    WatchGenericDialog([&] { RunCommand(*row, CommandHost{}); },
                       [&](TConfigForm* form) {
                           inspected = true;
                           auto* panel = form->findChild<TSNMPEditorPanel*>();
                           ASSERT_NE(panel, nullptr);
                           const _sSetComponentsProperties& holdtime = panel->Editor->Rows[kHoldtimeRow];
                           auto* edit = qobject_cast<QLineEdit*>(holdtime.control);
                           ASSERT_NE(edit, nullptr);
                           ASSERT_EQ(edit->text(), "99");
                           TakePromptTexts();

                           const TabOrderCheck check = CheckTabOrder(form);
                           EXPECT_TRUE(check.Passed()) << testing::PrintToString(check.Findings());
                           EXPECT_NE(std::find(check.forward.reached.begin(), check.forward.reached.end(),
                                               QPointer<QWidget>(edit)),
                                     check.forward.reached.end());
                           EXPECT_TRUE(TakePromptTexts().empty()) << "Tab past the value says nothing";

                           MarkSets();
                           Click(holdtime.box);
                           Click(panel->Buttons->SetCheckedButton);
                           EXPECT_EQ(TakePromptTexts(),
                                     std::vector<std::string>{
                                         "Holdtime (100-255): Please enter a number between 100 and 255!"});
                           EXPECT_TRUE(NewSets().empty());
                           EXPECT_EQ(edit->text(), "99");

                           Type(edit, "150");
                           Click(panel->Buttons->SetCheckedButton);
                           EXPECT_TRUE(WaitUntil([&] { return !NewSets().empty(); }));
                           using Sets = std::vector<std::vector<std::string>>;
                           EXPECT_EQ(SetsOf(NewSets()), (Sets{{std::string(kHoldtime) + "=150"}}));
                       });
    EXPECT_TRUE(inspected);
}

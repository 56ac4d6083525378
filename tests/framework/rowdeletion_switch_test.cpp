// The confirmed deletion of a table dialog's selected row, against the simulated switch.

#include "framework/rowdeletion.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QWidget>

namespace {

using RowDeletionSwitchTest = SwitchTest;

TEST_F(RowDeletionSwitchTest, WritesTheSelectedRowsStatusAloneThenReadsAgain) {
    ASSERT_EQ(switch_.Control({"--set", kProfileEntry + ".2.61", "string", "doomed"}), 0);
    ASSERT_EQ(switch_.Control({"--set", kProfileEntry + ".3.61", "integer", "1"}), 0);
    QWidget owner;
    auto* list = new ReportListView(&owner);
    auto request = MakeRequest(&owner, arrays::kProfiles, MVT_UMV);
    request->BindListView(list, true);
    request->Get();
    ASSERT_TRUE(WaitUntil([&] { return request->Busy == 0; }));
    auto rowOf = [&](const QString& index) {
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->ItemText(row, 0) == index) {
                return row;
            }
        }
        return -1;
    };
    ASSERT_GE(rowOf("61"), 0);
    list->SelectRow(rowOf("61"));
    TestPrompt().answers.push_back(PromptResult::Ok);
    DeleteSelectedRow(*request, 2, "destroy");
    ASSERT_TRUE(WaitUntil([&] { return request->Busy == 0; }));
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{kProfileEntry + ".3.61=6"});
    EXPECT_EQ(rowOf("61"), -1);
    EXPECT_EQ(request->Asynchronous, 1);
    for (int i = 0; i < request->VarList.Count(); ++i) {
        EXPECT_EQ(request->VarList.Item(i).access & VkAccess::invalid, 0) << i;
    }
}

} // namespace

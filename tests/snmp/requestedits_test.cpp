#include "platform/reportlistview.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/requestfixture.h"
#include "tests/snmp/udprelay.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

std::vector<std::string> RowTexts(const ReportListView& list, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < list.ColumnCount(); ++c) {
        texts.push_back(list.ItemText(row, c).toStdString());
    }
    return texts;
}

std::vector<std::string> SetOids(const std::vector<SimSet>& sets) {
    std::vector<std::string> oids;
    for (const SimSet& set : sets) {
        for (const SimVarbind& vb : set.varbinds) {
            oids.push_back(vb.oid + "=" + vb.value);
        }
    }
    return oids;
}

// A dialog of the port table: a list view, an index edit, a name edit, a port-list edit and a RowStatus
// combo box, all bound to one request.
class PortDialog {
public:
    explicit PortDialog(bool blocking) {
        request = std::make_unique<VkSNMPRequest2Edits>(&window);
        request->VarList = VkSNMPVarList(testtables::kPorts, MVT_FMV, 1);
        request->Asynchronous = blocking ? 0 : 1;
        list = new ReportListView(&window);
        index = new QLineEdit(&window);
        name = new QLineEdit(&window);
        members = new QLineEdit(&window);
        status = new QComboBox(&window);
        request->BindListView(list, true);
        request->BindFormat(0, "%i", index);
        request->BindFormat(1, "%s", name);
        request->BindFormat(2, "%s", members);
        request->BindComboBox(3, status);
        request->SetStatusPanel(&statusPanel);
        request->OnEndGet = [this](VkSNMPRequest2Controls*, VkSNMPError* error) {
            ++endGets;
            lastGet = *error;
        };
        request->OnEndSet = [this](VkSNMPRequest2Controls*, VkSNMPError* error) {
            ++endSets;
            lastSet = *error;
        };
    }

    bool Read() {
        const int before = endGets;
        if (!request->Get()) {
            return false;
        }
        return request->Asynchronous == 0 || WaitUntil([&] { return endGets > before; }, 20000);
    }

    QWidget window;
    QLabel statusPanel;
    std::unique_ptr<VkSNMPRequest2Edits> request;
    ReportListView* list = nullptr;
    QLineEdit* index = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* members = nullptr;
    QComboBox* status = nullptr;
    int endGets = 0;
    int endSets = 0;
    VkSNMPError lastGet;
    VkSNMPError lastSet;
};

class RequestEdits : public RequestSessionTest {
protected:
    void SetUp() override {
        RequestSessionTest::SetUp();
        ASSERT_TRUE(switch_.Available()) << "runs against the simulated switch of its CTest fixture";
    }
};

TEST_F(RequestEdits, AWalkFillsTheListAndASelectedRowFillsTheControls) {
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        PortDialog dialog(blocking);
        ASSERT_EQ(dialog.list->ColumnCount(), 4);
        EXPECT_EQ(dialog.list->ColumnCaption(2).toStdString(), "Members");
        ASSERT_TRUE(dialog.Read());
        ASSERT_EQ(dialog.list->ItemCount(), 2);
        EXPECT_EQ(RowTexts(*dialog.list, 0),
                  (std::vector<std::string>{"1", "uplinks", "1-3,8[E1000000]", "active"}));
        EXPECT_EQ(RowTexts(*dialog.list, 1),
                  (std::vector<std::string>{"2", "servers", "9-16[00FF0000]", "active"}));
        EXPECT_EQ(dialog.request->RowCount, 2);
        // An MVT_FMV list keeps its controls disabled until a row is selected.
        EXPECT_FALSE(dialog.name->isEnabled());
        EXPECT_FALSE(dialog.status->isEnabled());

        dialog.list->SelectRow(1);
        EXPECT_TRUE(dialog.name->isEnabled());
        EXPECT_EQ(dialog.index->text().toStdString(), "2");
        EXPECT_EQ(dialog.name->text().toStdString(), "servers");
        EXPECT_EQ(dialog.members->text().toStdString(), "9-16");
        EXPECT_EQ(dialog.status->currentText().toStdString(), "active");
        EXPECT_NE(dialog.statusPanel.text().toStdString().find("Get: Ok!"), std::string::npos);
    }
}

TEST_F(RequestEdits, WritingSendsExactlyTheSelectedRowsWritableColumns) {
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
        PortDialog dialog(blocking);
        ASSERT_TRUE(dialog.Read());
        dialog.list->SelectRow(0);
        const std::string newName = blocking ? "uplinks-b" : "uplinks-a";
        dialog.name->setText(QString::fromStdString(newName));
        dialog.members->setText("1-4");

        const std::size_t mark = switch_.SetCount();
        const int endGets = dialog.endGets;
        ASSERT_TRUE(dialog.request->Set(true, true));
        if (!blocking) {
            ASSERT_TRUE(WaitUntil([&] { return dialog.endSets == 1 && dialog.endGets > endGets; }, 20000));
            EXPECT_EQ(dialog.lastSet.Code, 0) << dialog.lastSet.Message;
        }
        EXPECT_EQ(
            SetOids(switch_.SetsSince(mark)),
            (std::vector<std::string>{"1.3.6.1.3.9990.3.1.2.1=" +
                                          QByteArray::fromStdString(newName).toHex().toUpper().toStdString(),
                                      "1.3.6.1.3.9990.3.1.3.1=F0000000", "1.3.6.1.3.9990.3.1.4.1=1"}));
        // The table was read again.
        ASSERT_EQ(dialog.list->ItemCount(), 2);
        EXPECT_EQ(RowTexts(*dialog.list, 0)[2], "1-4[F0000000]");
    }
    // The row as the seed has it, for the other tests.
    EXPECT_EQ(switch_.Control({"--set", "1.3.6.1.3.9990.3.1.2.1", "string", "uplinks"}), 0);
    EXPECT_EQ(switch_.Control({"--set", "1.3.6.1.3.9990.3.1.3.1", "octets", "E1000000"}), 0);
}

TEST_F(RequestEdits, RowStatusCreatesAndDestroysARowWithoutSendingAnEmptyPortList) {
    PortDialog dialog(true);
    ASSERT_TRUE(dialog.Read());
    // No row is selected: the new row's values come from the controls alone. The port list has no
    // control and no selected row, so it is left out instead of being sent empty.
    dialog.index->setText("5");
    dialog.name->setText("new");
    dialog.status->setCurrentIndex(dialog.status->findText("createAndGo"));
    std::size_t mark = switch_.SetCount();
    dialog.request->Unbind(2);
    ASSERT_TRUE(dialog.request->Set(true, true));
    EXPECT_EQ(SetOids(switch_.SetsSince(mark)),
              (std::vector<std::string>{"1.3.6.1.3.9990.3.1.2.5=6E6577", "1.3.6.1.3.9990.3.1.4.5=4"}));
    ASSERT_EQ(dialog.list->ItemCount(), 3);
    EXPECT_EQ(RowTexts(*dialog.list, 2), (std::vector<std::string>{"5", "new", "0[00000000]", "active"}));

    // Destroy: only the RowStatus of the selected row is written.
    dialog.list->SelectRow(2);
    dialog.status->setCurrentIndex(dialog.status->findText("destroy"));
    dialog.request->VarList.Item(1).access |= VkAccess::invalid;
    dialog.request->VarList.Item(2).access |= VkAccess::invalid;
    mark = switch_.SetCount();
    ASSERT_TRUE(dialog.request->Set(false, true));
    EXPECT_EQ(SetOids(switch_.SetsSince(mark)), (std::vector<std::string>{"1.3.6.1.3.9990.3.1.4.5=6"}));
    dialog.request->VarList.Item(1).access &= ~VkAccess::invalid;
    dialog.request->VarList.Item(2).access &= ~VkAccess::invalid;
    ASSERT_TRUE(dialog.Read());
    EXPECT_EQ(dialog.list->ItemCount(), 2);
}

} // namespace

// The four per-port QoS map dialogs against the simulated switch: Set writes the value columns of the
// selected row (never a read-only one) and the table is read once, after the switch answered; a refused
// Set is shown; a Set that fails before sending is shown and keeps the editor; the gate before the
// first read has ended; a close pressed while a slow Set waits.

#include "forms/aclqos/qosportmapform.h"
#include "framework/featurerequest.h"
#include "platform/reportlistview.h"
#include "tests/forms_aclqos/aclqostest.h"

#include <functional>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kScheduling = "1.3.6.1.4.1.77413.12.61.3.2.1";
const std::string kColorMap = "1.3.6.1.4.1.77413.12.61.3.6.1.1";
const std::string kUserPriority = "1.3.6.1.4.1.77413.12.61.3.10.1";
const std::string kDscpMap = "1.3.6.1.4.1.77413.12.61.3.8.1.1";

// One map: its command, the row to change, what the user does in the editor, what the switch must get,
// and how the row is put back afterwards.
struct MapCase {
    const char* handler;
    QString port;
    QString index;
    std::function<void(TQosPortMapForm&)> change;
    std::vector<std::string> expected;
    // The value columns of the row as the list shows them afterwards.
    std::vector<QString> shown;
    std::vector<RawVarbind> restore;
};

QLineEdit* EditOf(TQosPortMapForm& form, const char* name) {
    return form.Find<QLineEdit>(name);
}

} // namespace

TEST_F(AclQosDialogTest, QosMapSetWritesTheSelectedRowAndReadsOnceAfterTheAnswer) {
    const MapCase cases[] = {
        {"SchedulingTable1Click",
         "5",
         "3",
         [](TQosPortMapForm& form) {
             Type(EditOf(form, "weightedit"), QStringLiteral("100"));
             Choose(form.Find<QComboBox>("Mechcbx"), "strict");
         },
         {Varbind(kScheduling, 3, "5.3", "100"), Varbind(kScheduling, 4, "5.3", "1")},
         {"100", "strict", "wrr"},
         {{kScheduling + ".3.5.3", VkSyntax::integer, "7"},
          {kScheduling + ".4.5.3", VkSyntax::integer, "2"}}},
        {"N8021pMapColorControlTable1Click",
         "2",
         "5",
         [](TQosPortMapForm& form) { Choose(form.Find<QComboBox>("ColorCBX"), "yellow"); },
         {Varbind(kColorMap, 3, "2.5", "3")},
         {"yellow"},
         {{kColorMap + ".3.2.5", VkSyntax::integer, "2"}}},
        {"N8021pUserPriorityTable1Click",
         "3",
         "6",
         [](TQosPortMapForm& form) { Type(EditOf(form, "CLASSIDEdit"), QStringLiteral("7")); },
         {Varbind(kUserPriority, 3, "3.6", "7")},
         {"7"},
         {{kUserPriority + ".3.3.6", VkSyntax::integer, "3"}}},
        {"DSCPMapControlTable1Click",
         "4",
         "46",
         [](TQosPortMapForm& form) {
             Type(EditOf(form, "PriorityEdit"), QStringLiteral("6"));
             Type(EditOf(form, "NewDSCPEdit"), QStringLiteral("40"));
         },
         {Varbind(kDscpMap, 3, "4.46", "6"), Varbind(kDscpMap, 4, "4.46", "40")},
         {"6", "40"},
         {{kDscpMap + ".3.4.46", VkSyntax::integer, "5"}, {kDscpMap + ".4.4.46", VkSyntax::integer, "46"}}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.handler);
        MarkSets();
        WithForm<TQosPortMapForm>(c.handler, [&](TQosPortMapForm& form) {
            ReportListView* list = form.MapRequest->ListView;
            auto* set = form.Find<QPushButton>("SetButton");
            ASSERT_TRUE(WaitIdle(form.MapRequest));
            EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), QString::number(list->ItemCount()));
            EXPECT_FALSE(set->isEnabled()); // no row selected
            ASSERT_TRUE(ClickRowWith(list, {c.port, c.index}));
            EXPECT_TRUE(set->isEnabled());
            // The row's index only shows which row is written.
            EXPECT_FALSE(EditOf(form, "PortIndexEdit")->isEnabled());
            EXPECT_EQ(EditOf(form, "PortIndexEdit")->text(), c.port);
            c.change(form);
            ReadCounter reads(list);
            Click(set);
            ASSERT_TRUE(WaitIdle(form.MapRequest));
            EXPECT_EQ(SetsOf(NewSets()), Sets{c.expected});
            EXPECT_EQ(reads.Reads(), 1);
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_TRUE(form.StatusPanel0->text().startsWith("Get: "))
                << form.StatusPanel0->text().toStdString();
            // The editor is emptied, and Set waits for another row.
            EXPECT_TRUE(EditOf(form, "PortIndexEdit")->text().isEmpty());
            EXPECT_FALSE(set->isEnabled());
            // The list shows what the switch holds now: the read followed the switch's answer.
            const int row = RowWith(list, {c.port, c.index});
            ASSERT_GE(row, 0);
            for (std::size_t k = 0; k < c.shown.size(); ++k) {
                EXPECT_EQ(list->ItemText(row, 2 + static_cast<int>(k)), c.shown[k]);
            }
        });
        RawSet(c.restore);
    }
}

// An emptied weight, class ID or priority is never written as 0: Set is refused before any SET, naming
// the field, and the editor keeps the row.
TEST_F(AclQosDialogTest, QosMapSetRefusesAnEmptiedNumberNamingTheField) {
    const struct {
        const char* handler;
        QString port;
        QString index;
        const char* edit;
        const char* message;
    } cases[] = {
        {"SchedulingTable1Click", "5", "3", "weightedit", "Weight: Empty value is not allowed!"},
        {"N8021pUserPriorityTable1Click", "3", "6", "CLASSIDEdit", "Class ID: Empty value is not allowed!"},
        {"DSCPMapControlTable1Click", "4", "46", "PriorityEdit",
         "802.1p Priority: Empty value is not allowed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        WithForm<TQosPortMapForm>(c.handler, [&](TQosPortMapForm& form) {
            ReportListView* list = form.MapRequest->ListView;
            ASSERT_TRUE(WaitIdle(form.MapRequest));
            ASSERT_TRUE(ClickRowWith(list, {c.port, c.index}));
            Type(EditOf(form, c.edit), QString());
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(list->SelectedRow(), RowWith(list, {c.port, c.index}));
        });
    }
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(AclQosDialogTest, QosMapSetTheSwitchRefusesIsShownAndTheTableReadAgain) {
    WithForm<TQosPortMapForm>("SchedulingTable1Click", [&](TQosPortMapForm& form) {
        ReportListView* list = form.MapRequest->ListView;
        ASSERT_TRUE(WaitIdle(form.MapRequest));
        ASSERT_TRUE(ClickRowWith(list, {"6", "2"}));
        // The switch takes weights from 1.
        Type(EditOf(form, "weightedit"), QStringLiteral("0"));
        ReadCounter reads(list);
        Click(form.Find<QPushButton>("SetButton"));
        ASSERT_TRUE(WaitIdle(form.MapRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1U);
        EXPECT_EQ(sets[0].status, "wrongValue");
        EXPECT_EQ(TakePromptTexts().size(), 1U); // the switch's error, in a message box
        EXPECT_EQ(reads.Reads(), 1);
        EXPECT_EQ(list->ItemText(RowWith(list, {"6", "2"}), 2), QStringLiteral("5"));
    });
}

TEST_F(AclQosDialogTest, QosMapRefusesSetAndRefreshUntilTheFirstReadHasEnded) {
    switch_.Control({"--delay", "300"});
    WithForm<TQosPortMapForm>("N8021pUserPriorityTable1Click", [&](TQosPortMapForm& form) {
        ASSERT_EQ(form.MapRequest->Busy, 1);
        // A row of the part read so far is selected while the walk goes on.
        ASSERT_TRUE(WaitUntil([&] { return form.MapRequest->ListView->ItemCount() > 0; }));
        ASSERT_TRUE(ClickRowWith(form.MapRequest->ListView, {"1", "0"}));
        Click(form.Find<QPushButton>("SetButton"));
        Click(form.Find<QPushButton>("RefreshButton"));
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete!"}));
        form.Find<QPushButton>("StopButton")->click();
        ASSERT_TRUE(WaitIdle(form.MapRequest));
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(AclQosDialogTest, QosMapClosePressedWhileASlowSetWaitsClosesAfterTheAnswer) {
    WithForm<TQosPortMapForm>("DSCPMapControlTable1Click", [&](TQosPortMapForm& form) {
        ASSERT_TRUE(WaitIdle(form.MapRequest));
        ASSERT_TRUE(ClickRowWith(form.MapRequest->ListView, {"7", "8"}));
        Type(EditOf(form, "NewDSCPEdit"), QStringLiteral("10"));
        switch_.Control({"--delay", "400"});
        // The close is handled while the SET waits for its answer.
        QueueClick(form.Find<QPushButton>("CloseButton"));
        Click(form.Find<QPushButton>("SetButton"));
        ASSERT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
    });
    EXPECT_EQ(SetsOf(NewSets()),
              (Sets{{Varbind(kDscpMap, 3, "7.8", "1"), Varbind(kDscpMap, 4, "7.8", "10")}}));
    switch_.Control({"--delay", "0"});
    RawSet({{kDscpMap + ".4.7.8", VkSyntax::integer, "8"}});
}

TEST_F(AclQosDialogTest, QosMapSetThatFailsBeforeSendingIsShownAndKeepsTheEditor) {
    // Each case leaves the editor of the selected row in a state Set cannot write from.
    const struct {
        const char* what;
        std::function<void(TQosPortMapForm&)> spoil;
        bool inMessageBox; // else in the status line
    } cases[] = {
        {"a weight the edit's input rule refuses",
         [](TQosPortMapForm& form) { EditOf(form, "weightedit")->setText(QStringLiteral("200")); }, true},
        {"a mechanism that names no value (the conversion raises)",
         [](TQosPortMapForm& form) {
             Type(EditOf(form, "weightedit"), QStringLiteral("9"));
             form.Find<QComboBox>("Mechcbx")->setCurrentIndex(-1);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSets();
        WithForm<TQosPortMapForm>("SchedulingTable1Click", [&](TQosPortMapForm& form) {
            ReportListView* list = form.MapRequest->ListView;
            ASSERT_TRUE(WaitIdle(form.MapRequest));
            ASSERT_TRUE(ClickRowWith(list, {"6", "3"}));
            const QString status = form.StatusPanel0->text();
            c.spoil(form);
            const QString weight = EditOf(form, "weightedit")->text();
            ReadCounter reads(list);
            Click(form.Find<QPushButton>("SetButton"));
            ASSERT_TRUE(WaitIdle(form.MapRequest));
            EXPECT_TRUE(NewSets().empty());
            EXPECT_EQ(reads.Reads(), 0);
            // The failure is said, not swallowed.
            EXPECT_EQ(TakePromptTexts().size(), c.inMessageBox ? 1U : 0U);
            if (!c.inMessageBox) {
                EXPECT_NE(form.StatusPanel0->text(), status);
                EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
            }
            // The editor keeps the row and what the user chose, to be mended and set again.
            EXPECT_EQ(list->SelectedRow(), RowWith(list, {"6", "3"}));
            EXPECT_EQ(EditOf(form, "PortIndexEdit")->text(), QStringLiteral("6"));
            EXPECT_EQ(EditOf(form, "weightedit")->text(), weight);
            EXPECT_TRUE(form.Find<QPushButton>("SetButton")->isEnabled());
        });
    }
}

// The LLDP configuration dialogs against the simulated switch: TLVs shown as names and written as the
// octet of the names found, the TLV dialogs with their hidden box, the writes of the 802.1 and the
// management address forms, the refusals while a table is read, Close and Stop during a slow write, and a
// refused write that stays what the dialog shows; what Refresh empties of the row shown before.

#include "forms/ports/lldpconfigforms.h"
#include "forms/ports/lldptlvform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/modalwatch.h"
#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const std::string kPortConfig = "1.0.8802.1.1.2.1.1.6.1";
const std::string kDot3Config = "1.0.8802.1.1.2.1.5.4623.1.1.1.1";

// Selects the row whose first two columns read so.
bool SelectRowOf(ReportListView* list, const QString& first, const QString& second) {
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == first && list->ItemText(row, 1) == second) {
            list->SelectRow(row);
            return true;
        }
    }
    return false;
}

class LldpConfigDialogs : public PortDialogTest {
protected:
    // Runs the steps on the TLV dialog that a click on the form's TLV edit opens.
    static void WithTlvDialog(TLldpPortTlvForm& form,
                              const std::function<void(TLLDPPortConfigurationForm&)>& steps) {
        ModalWatch watch(
            [&](QDialog* dialog) { steps(*static_cast<TLLDPPortConfigurationForm*>(dialog)); },
            [](QDialog* dialog) { return qobject_cast<TLLDPPortConfigurationForm*>(dialog) != nullptr; });
        Click(form.Find<QLineEdit>("TLVsEdit"));
        EXPECT_TRUE(watch.Done());
    }
};

TEST_F(LldpConfigDialogs, TlvsAreShownAsNamesAndWrittenAsTheNamesFound) {
    // An agent that sends the bits in two octets: read from the first.
    ASSERT_EQ(switch_.Control({"--set", At(kPortConfig, 4, "3"), "octets", "C000"}), 0);
    WithForm<TLLDPPortConfigForm>("PortConfig1Click", [&](TLLDPPortConfigForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        auto* tlvs = form.Find<QLineEdit>("TLVsEdit");
        auto* edit = form.Find<QPushButton>("EditButton");
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_EQ(list->ItemText(0, 3),
                  " Port Description,System Name,System Description,System Capabilities");
        EXPECT_EQ(list->ItemText(1, 3), " ");
        EXPECT_EQ(list->ItemText(2, 3), " Port Description,System Name");

        // Port 2 sends none: tick System Capabilities alone in the TLV dialog, then Edit.
        ASSERT_TRUE(ClickRowOf(list, "2"));
        WithTlvDialog(form, [&](TLLDPPortConfigurationForm& tlv) {
            EXPECT_EQ(tlv.windowTitle(),
                      "Port Configuration Table Setting: " + QString::fromStdString(DeviceAddress));
            for (int bit = 0; bit < 3; ++bit) {
                EXPECT_FALSE(tlv.Box(bit)->isChecked());
            }
            Click(tlv.Box(3));
            Click(tlv.findChild<QPushButton*>("SetButton"));
        });
        EXPECT_EQ(tlvs->text(), " System Capabilities");
        Click(edit);
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kPortConfig, 2, "2") + "=1", At(kPortConfig, 3, "2") + "=2",
                                            At(kPortConfig, 4, "2") + "=10"}}));
        MarkSets();

        // Only the names found count, in any order and among other words.
        ASSERT_TRUE(ClickRowOf(list, "2"));
        EXPECT_EQ(tlvs->text(), " System Capabilities");
        Type(tlvs, "send System Name and also Port Description");
        Click(edit);
        ASSERT_TRUE(WaitIdle(form.Request));
        ASSERT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(SetsOf(NewSets())[0].back(), At(kPortConfig, 4, "2") + "=C0");
    });
    RawSet({{At(kPortConfig, 4, "2"), VkSyntax::octetstr, "00"},
            {At(kPortConfig, 4, "3"), VkSyntax::octetstr, "70"}});
}

TEST_F(LldpConfigDialogs, TheHiddenPowerViaMdiBoxKeepsWhatTheTextGaveIt) {
    WithForm<TLLDPDot3PortConfigForm>("PortConfigTable1Click", [&](TLLDPDot3PortConfigForm& form) {
        auto* tlvs = form.Find<QLineEdit>("TLVsEdit");
        ASSERT_TRUE(WaitIdle(form.Request));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "2"));
        EXPECT_EQ(tlvs->text(), " powerViaMDI");
        WithTlvDialog(form, [&](TLLDPPortConfigurationForm& tlv) {
            QCheckBox* power = tlv.findChild<QCheckBox*>("powerViaMDIcbx");
            EXPECT_FALSE(power->isVisible());
            EXPECT_TRUE(power->isChecked());
            Click(tlv.findChild<QCheckBox*>("maxFrameSizecbx"));
            Click(tlv.findChild<QPushButton*>("SetButton"));
            EXPECT_FALSE(power->isChecked()) << "every box unticked as it closes";
        });
        EXPECT_EQ(tlvs->text(), " powerViaMDI,maxFrameSize");
        // Close leaves the edit as it was.
        WithTlvDialog(form, [&](TLLDPPortConfigurationForm& tlv) {
            Click(tlv.findChild<QCheckBox*>("linkAggregationcbx"));
            Click(tlv.findChild<QPushButton*>("CloseButton"));
        });
        EXPECT_EQ(tlvs->text(), " powerViaMDI,maxFrameSize");
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(kDot3Config, 1, "2") + "=50"}}));
    });
    RawSet({{At(kDot3Config, 1, "2"), VkSyntax::octetstr, "40"}});
}

TEST_F(LldpConfigDialogs, RefreshAndWriteAreRefusedWhileTheTableIsRead) {
    switch_.Control({"--delay", "30"});
    WithForm<TLLDPPortConfigForm>("PortConfig1Click", [&](TLLDPPortConfigForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_FALSE(form.Request->DataComplete());
        form.WriteClick(); // no row selected: nothing at all
        form.RefreshClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete!"});
        ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() > 0; }));
        list->SelectRow(0);
        form.WriteClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_TRUE(NewSets().empty());
    });
}

// Stop and Close pressed while the switch takes its time to answer a SET: the SET is answered once, the
// dialog goes cleanly afterwards, and nothing is read or written after the close.
TEST_F(LldpConfigDialogs, CloseAndStopDuringASlowWrite) {
    WithForm<TLLDPConfigVLANNameForm>("VLANName1Click", [&](TLLDPConfigVLANNameForm& form) {
        ASSERT_TRUE(WaitIdle(form.Request));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "3"));
        switch_.Control({"--delay", "300"});
        QPointer<TLLDPConfigVLANNameForm> alive(&form);
        QueueClick(form.Find<QPushButton>("StopButton"));
        QueueClick(form.Find<QPushButton>("CloseButton"));
        Click(form.Find<QPushButton>("SetButton"));
        ASSERT_TRUE(WaitUntil([&] { return !alive || !alive->isVisible(); }));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "noError");
        EXPECT_EQ(form.Request->Busy, 0);
        EXPECT_TRUE(form.Request->Closed());
    });
}

TEST_F(LldpConfigDialogs, ARefusedWriteStaysWhatTheDialogShows) {
    WithForm<TLLDPPortConfigForm>("PortConfig1Click", [&](TLLDPPortConfigForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(WaitIdle(form.Request));
        // The switch refuses the write to port 5.
        ASSERT_EQ(switch_.Control({"--refuse-sets", "1", "noCreation"}), 0);
        ASSERT_TRUE(ClickRowOf(list, "5"));
        Click(form.Find<QPushButton>("EditButton"));
        ASSERT_TRUE(WaitIdle(form.Request));
        ASSERT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(NewSets()[0].status, "noCreation");
        const std::vector<std::string> boxes = TakePromptTexts();
        ASSERT_EQ(boxes.size(), 1u) << "the refusal";
        // The status line tells the refusal too, and no read follows to put a success line after it.
        EXPECT_EQ(form.StatusPanel0->text().toStdString().rfind("Set: " + boxes[0], 0), 0u);
        EXPECT_EQ(list->ItemText(4, 0), "5");
    });
}

TEST_F(LldpConfigDialogs, Dot1AndManagementAddressWrites) {
    WithForm<TLLDPConfigProtocolVLANForm>("ProtocolVLAN2Click", [&](TLLDPConfigProtocolVLANForm& form) {
        ASSERT_TRUE(WaitIdle(form.Request));
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(SelectRowOf(list, "5", "30"));
        EXPECT_EQ(form.Find<QLabel>("IndexText")->text(), "30");
        auto* tx = form.Find<QComboBox>("TXComboBox");
        EXPECT_EQ(tx->currentText(), "true");
        tx->setCurrentIndex(tx->findText("false"));
        Click(form.Find<QPushButton>("SetButton"));
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1.5.30=2"}}));
    });
    MarkSets();
    WithForm<TLLDP_Management_Address>("AddressConfig1Click", [&](TLLDP_Management_Address& form) {
        ASSERT_TRUE(WaitIdle(form.Request));
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_EQ(list->ItemCount(), 2);
        list->SelectRow(1);
        auto* ports = form.Find<TStackingPortUitForm>("PortSelector");
        EXPECT_EQ(TickedPorts(ports), (std::vector<int>{1, 2, 3, 4}));
        TickPorts(ports, {1, 2});
        Click(form.Find<QPushButton>("btnEdit"));
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{"1.0.8802.1.1.2.1.1.7.1.1.1.4.192.168.10.1=C000000000000000"}}));
    });
    RawSet({{"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1.5.30", VkSyntax::integer, "1"},
            {"1.0.8802.1.1.2.1.1.7.1.1.1.4.192.168.10.1", VkSyntax::octetstr, "F000000000000000"}});
}

// What Refresh empties of the row shown before: the port forms their port number alone, the 802.1 forms
// their whole editor, the management address form every port box (a stale tick is what a later write
// would carry).
TEST_F(LldpConfigDialogs, RefreshEmptiesWhatTheRowShowed) {
    const struct {
        const char* handler;
        const char* refresh;
        std::vector<const char*> emptied;
        std::vector<const char*> kept;
    } cases[] = {
        {"PortConfig1Click",
         "GetButton",
         {"PortText"},
         {"AdminStateComboBox", "NotificationComboBox", "TLVsEdit"}},
        {"VLANName1Click", "RefreshButton", {"PortNumberText", "IndexText", "TXComboBox"}, {}},
        {"AddressConfig1Click", "btnGet", {"PortSelector"}, {}},
    };
    // A control's text, or the ports its boxes tick.
    const auto shown = [](QDialog& form, const char* name) {
        QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            return label->text();
        }
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            return combo->currentText();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            return edit->text();
        }
        QString ports;
        for (int port : TickedPorts(qobject_cast<TStackingPortUitForm*>(control))) {
            ports += QString::number(port) + QLatin1Char(' ');
        }
        return ports;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        WithForm<TLldpListForm>(c.handler, [&](TLldpListForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            form.Request->ListView->SelectRow(1);
            std::vector<QString> kept;
            for (const char* name : c.emptied) {
                ASSERT_FALSE(shown(form, name).trimmed().isEmpty()) << name;
            }
            for (const char* name : c.kept) {
                kept.push_back(shown(form, name));
            }
            Click(form.Find<QPushButton>(c.refresh));
            ASSERT_TRUE(WaitIdle(form.Request));
            ASSERT_EQ(form.Request->ListView->SelectedRow(), -1);
            for (const char* name : c.emptied) {
                EXPECT_TRUE(shown(form, name).isEmpty()) << name;
            }
            for (std::size_t k = 0; k < c.kept.size(); ++k) {
                EXPECT_EQ(shown(form, c.kept[k]), kept[k]) << c.kept[k];
            }
            EXPECT_TRUE(NewSets().empty());
        });
    }
}

} // namespace

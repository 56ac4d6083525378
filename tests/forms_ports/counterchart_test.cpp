// The port counter chart against the simulated switch, its samples driven by the test (never by time):
// counters moved between samples, a wrap past 2^32 - 1 and a counter above 2^31, deltas, rates, peaks and
// the chart's points; Pause, a new history length, refused settings, a failed sample, a port change while
// a sample is read, a port list that is empty at first, and closing while a sample is read.

#include "forms/ports/tpbridgeportinfoform.h"
#include "framework/autorefresh.h"
#include "platform/reportlistview.h"
#include "tests/forms_ports/portstest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr const char* kCountersHandler = "PortCounters1Click";
const std::string kPortTable = "1.3.6.1.2.1.17.4.4.1";

using Row = std::array<std::string, 5>; // Value, Delta, Rate, Peak, and whether a peak time is shown

class CounterChart : public PortDialogTest {
protected:
    // The port's three counters on the switch.
    void SetCounters(int port, const std::array<std::string, 3>& values) {
        std::vector<std::string> control;
        for (std::size_t i = 0; i < values.size(); ++i) {
            control.insert(control.end(),
                           {"--set", At(kPortTable, 3 + static_cast<int>(i), std::to_string(port)),
                            "counter32", values[i]});
        }
        ASSERT_EQ(switch_.Control(control), 0);
    }
    // The seed's counters of port n.
    void RestoreCounters(int port) {
        SetCounters(port,
                    {std::to_string(port * 104729), std::to_string(port * 93911), std::to_string(port * 17)});
    }

    // One tick of the sampling timer, and the sample's end.
    static void Sample(TTpBridgePortInfo_Table& form) {
        form.Timer1Timer();
        ASSERT_TRUE(WaitIdle(form.SampleRequest));
    }

    // Sampling set up; its timer is stopped, so that only the test's ticks sample.
    static bool Ready(TTpBridgePortInfo_Table& form) {
        if (!WaitUntil([&] { return form.Timer1 != nullptr && form.PortListRequest->Busy == 0; })) {
            return false;
        }
        form.Timer1->Stop();
        return WaitIdle(form.SampleRequest);
    }

    // The counter table's row of counter i after its name: Value, Delta, Rate, Peak.
    static std::array<std::string, 4> Numbers(TTpBridgePortInfo_Table& form, int i) {
        auto* rows = form.Find<ReportListView>("LV_TpBridge_Port_Info");
        std::array<std::string, 4> numbers;
        for (int column = 1; column <= 4; ++column) {
            numbers[static_cast<std::size_t>(column - 1)] = rows->ItemText(i, column).toStdString();
        }
        return numbers;
    }

    static std::vector<double> Points(TTpBridgePortInfo_Table& form, std::size_t i) {
        std::vector<double> ys;
        for (const QPointF& point : form.Series(i)->points()) {
            ys.push_back(point.y());
        }
        return ys;
    }

    static void Choose(QComboBox* combo, const QString& text) {
        combo->lineEdit()->setText(text);
        emit combo->lineEdit()->editingFinished();
    }
};

TEST_F(CounterChart, DeltasRatesPeaksAndPoints) {
    SetCounters(1, {"100", "4294967290", "2147483000"});
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(Ready(form));
        EXPECT_EQ(form.Find<QLabel>("ST_Index")->text(), "1");
        EXPECT_EQ(form.SampleRequest->VarList.InstanceSuffix, "0");
        Sample(form); // primes
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Numbers(form, i), (std::array<std::string, 4>{"0", "0", "0", "0"})) << i;
        }
        EXPECT_EQ(Points(form, 0), std::vector<double>(10, 0.0));

        SetCounters(1, {"12445", "10", "2147484648"});
        Sample(form);
        EXPECT_EQ(Numbers(form, 0), (std::array<std::string, 4>{"12445", "12345", "12345", "12345"}));
        EXPECT_EQ(Numbers(form, 1), (std::array<std::string, 4>{"10", "16", "16", "16"}))
            << "wrapped past 2^32 - 1";
        EXPECT_EQ(Numbers(form, 2), (std::array<std::string, 4>{"2147484648", "1648", "1648", "1648"}));
        EXPECT_EQ(Points(form, 0).back(), 12345.0);
        EXPECT_EQ(Points(form, 1).back(), 16.0);
        EXPECT_EQ(Points(form, 0).size(), 10u);

        // Every five seconds: the rate divides by five; a smaller delta leaves the peak.
        Choose(form.Find<QComboBox>("CB_Interval"), "5");
        EXPECT_EQ(form.Timer1->Interval(), 5000);
        SetCounters(1, {"24790", "110", "2147484648"});
        Sample(form);
        EXPECT_EQ(Numbers(form, 0), (std::array<std::string, 4>{"24790", "12345", "2469", "12345"}));
        EXPECT_EQ(Numbers(form, 1), (std::array<std::string, 4>{"110", "100", "20", "100"}));
        EXPECT_EQ(Numbers(form, 2), (std::array<std::string, 4>{"2147484648", "0", "0", "1648"}));
        EXPECT_EQ(Points(form, 0), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 12345, 12345}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    RestoreCounters(1);
}

TEST_F(CounterChart, PauseKeepsTheClockAndAHistoryChangeRestartsTheView) {
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(Ready(form));
        Sample(form);
        Sample(form);
        ASSERT_EQ(form.History().SampleCount(), 2);
        Click(form.Find<QPushButton>("BT_Stop"));
        auto* clock = form.Find<QLabel>("ST_Time");
        clock->setText("stopped?");
        form.Timer1Timer();
        EXPECT_NE(clock->text(), "stopped?") << "the clock goes on";
        EXPECT_EQ(form.SampleRequest->Busy, 0) << "no sample read";
        EXPECT_EQ(form.History().SampleCount(), 2);
        Click(form.Find<QPushButton>("BT_Start"));
        Sample(form);
        EXPECT_EQ(form.History().SampleCount(), 3);

        // The three-dimensional view: each line gets its shadow behind it.
        const auto visibleLines = [&] {
            int visible = 0;
            for (const QAbstractSeries* series : form.Chart()->series()) {
                visible += series->isVisible() ? 1 : 0;
            }
            return visible;
        };
        EXPECT_EQ(visibleLines(), 3);
        Click(form.Find<QCheckBox>("CK_U3D"));
        EXPECT_EQ(visibleLines(), 6);

        // A new history length: rows gone, 30 zero points, the next sample primes again.
        Choose(form.Find<QComboBox>("CB_HistoryCount"), "30");
        EXPECT_EQ(form.Find<ReportListView>("LV_TpBridge_Port_Info")->ItemCount(), 0);
        EXPECT_EQ(Points(form, 2), std::vector<double>(30, 0.0));
        Sample(form);
        EXPECT_EQ(form.History().SampleCount(), 1);
        EXPECT_EQ(Numbers(form, 0), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    });
}

TEST_F(CounterChart, OnlyIntervalsOf1To10AndLengthsOf10To120AreTaken) {
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(Ready(form));
        auto* interval = form.Find<QComboBox>("CB_Interval");
        for (const char* text : {"0", "-1", "11", "abc", ""}) {
            SCOPED_TRACE(text);
            Choose(interval, text);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Choose Valid Interval"});
            EXPECT_EQ(form.Timer1->Interval(), 1000);
        }
        Choose(interval, "10");
        EXPECT_EQ(form.Timer1->Interval(), 10000);
        auto* count = form.Find<QComboBox>("CB_HistoryCount");
        for (const char* text : {"0", "-5", "9", "121", "x"}) {
            SCOPED_TRACE(text);
            Choose(count, text);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Choose Valid Count"});
        }
        Sample(form);
        EXPECT_EQ(form.History().HistoryLength(), 10);
    });
}

// A sample that gets no answer is left out: the next good one measures from the last good reading.
TEST_F(CounterChart, AFailedSampleIsLeftOut) {
    SetCounters(1, {"1000", "0", "0"});
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(Ready(form));
        Sample(form);
        SetCounters(1, {"1500", "0", "0"});
        Sample(form);
        ASSERT_EQ(Numbers(form, 0)[1], "500");
        // The switch answers the sample long after its time-out has ended it; the next one has the
        // request's own time-out and retransmission again.
        const int32_t timeout = form.SampleRequest->Timeout;
        const int32_t retries = form.SampleRequest->Retries;
        form.SampleRequest->Timeout = 10;
        form.SampleRequest->Retries = 0;
        switch_.Control({"--delay", "1000"});
        SetCounters(1, {"1900", "0", "0"});
        Sample(form);
        EXPECT_EQ(form.History().SampleCount(), 2) << "the failed sample counts for nothing";
        EXPECT_EQ(Numbers(form, 0), (std::array<std::string, 4>{"1500", "500", "500", "500"}));
        EXPECT_FALSE(form.StatusPanel0->text().isEmpty()) << "the failure is shown";
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitUntil([&] { return form.SampleRequest->Busy == 0; }));
        form.SampleRequest->Timeout = timeout;
        form.SampleRequest->Retries = retries;
        SetCounters(1, {"2000", "0", "0"});
        Sample(form);
        EXPECT_EQ(Numbers(form, 0), (std::array<std::string, 4>{"2000", "500", "500", "500"}));
        EXPECT_EQ(Points(form, 0).back(), 500.0);
    });
    RestoreCounters(1);
}

// A port chosen while a sample is read takes effect once it has ended, and that sample is left out;
// closing while a sample is read waits for it.
TEST_F(CounterChart, APortChangeWaitsForTheSampleUnderWay) {
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(Ready(form));
        Sample(form);
        Sample(form);
        switch_.Control({"--delay", "200"});
        form.Timer1Timer();
        ASSERT_EQ(form.SampleRequest->Busy, 1);
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_TpBridge_Port_Index"), "3"));
        EXPECT_EQ(form.SampleRequest->VarList.InstanceSuffix, "0") << "not while the sample is read";
        ASSERT_TRUE(WaitIdle(form.SampleRequest));
        EXPECT_EQ(form.SampleRequest->VarList.InstanceSuffix, "2");
        EXPECT_EQ(form.History().SampleCount(), 0);
        EXPECT_EQ(form.Find<ReportListView>("LV_TpBridge_Port_Info")->ItemCount(), 0);
        EXPECT_TRUE(form.Running());
        form.Timer1Timer();
        ASSERT_EQ(form.SampleRequest->Busy, 1);
        QPointer<TTpBridgePortInfo_Table> alive(&form);
        form.close();
        EXPECT_TRUE(!alive || !alive->isVisible());
        EXPECT_EQ(form.SampleRequest->Busy, 0) << "the close waited for the sample";
        switch_.Control({"--delay", "0"});
    });
}

// The first port-list read finds no ports: sampling starts with the first read that finds some.
TEST_F(CounterChart, SamplingStartsWithTheFirstReadThatFindsPorts) {
    std::vector<std::string> unset;
    for (int port = 1; port <= 28; ++port) {
        for (int column = 1; column <= 5; ++column) {
            unset.insert(unset.end(), {"--unset", At(kPortTable, column, std::to_string(port))});
        }
    }
    ASSERT_EQ(switch_.Control(unset), 0);
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(WaitIdle(form.PortListRequest));
        EXPECT_EQ(form.Timer1, nullptr);
        Click(form.Find<QPushButton>("BT_Start")); // no ports: nothing
        std::vector<std::string> rows;
        for (int port = 1; port <= 28; ++port) {
            const std::string n = std::to_string(port);
            rows.insert(rows.end(),
                        {"--set", At(kPortTable, 1, n), "integer",   n,
                         "--set", At(kPortTable, 2, n), "integer",   "1500",
                         "--set", At(kPortTable, 3, n), "counter32", std::to_string(port * 104729),
                         "--set", At(kPortTable, 4, n), "counter32", std::to_string(port * 93911),
                         "--set", At(kPortTable, 5, n), "counter32", std::to_string(port * 17)});
        }
        ASSERT_EQ(switch_.Control(rows), 0);
        Click(form.Find<QPushButton>("BT_Refresh"));
        ASSERT_TRUE(Ready(form));
        EXPECT_TRUE(form.Running());
        Sample(form);
        EXPECT_EQ(form.History().SampleCount(), 1);
    });
}

} // namespace

// The chart takes the room of the dialog: its plot is at least half the dialog's height, and the
// counters' names show whole, in the table and in the chart's legend. With KMR_TEXTFIT_SHOTS=<folder>
// both pages are saved as PortCounters1Click-table.png and -chart.png (for looking at them under a real
// X server).
TEST_F(CounterChart, ThePlotTakesHalfTheDialogAndTheNamesShowWhole) {
    WithForm<TTpBridgePortInfo_Table>(kCountersHandler, [&](TTpBridgePortInfo_Table& form) {
        ASSERT_TRUE(Ready(form));
        Sample(form);
        SetCounters(1, {"900000", "200000", "25"});
        Sample(form);
        SetCounters(1, {"1900000", "250000", "40"});
        Sample(form);
        auto* rows = form.Find<ReportListView>("LV_TpBridge_Port_Info");
        rows->Model()->Flush();
        for (int i = 0; i < rows->ItemCount(); ++i) {
            EXPECT_FALSE(rows->CellIsElided(i, 0)) << rows->ItemText(i, 0).toStdString();
        }
        const char* folder = std::getenv("KMR_TEXTFIT_SHOTS");
        const auto save = [&](const char* page) {
            if (folder != nullptr) {
                QDir().mkpath(QString::fromLocal8Bit(folder));
                form.grab().save(QStringLiteral("%1/PortCounters1Click-%2.png")
                                     .arg(QString::fromLocal8Bit(folder), QString::fromLatin1(page)));
            }
        };
        QApplication::processEvents();
        save("table");
        auto* pages = form.Find<QTabWidget>("PageControl1");
        pages->setCurrentIndex(1);
        ASSERT_TRUE(WaitUntil([&] { return form.Chart()->plotArea().height() > 0; }));
        QApplication::processEvents();
        EXPECT_GE(form.Chart()->plotArea().height(), form.height() / 2.0)
            << "plot " << form.Chart()->plotArea().height() << " of a dialog " << form.height() << " high";
        std::vector<std::string> drawn;
        for (QGraphicsItem* item : form.Chart()->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
                drawn.push_back(text->toPlainText().toStdString());
            }
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string name = form.Series(i)->name().toStdString();
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
        }
        save("chart");
        RestoreCounters(1);
    });
}

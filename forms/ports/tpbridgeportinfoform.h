#pragma once

#include "forms/ports/portcounterhistory.h"
#include "framework/featureform.h"

#include <array>
#include <optional>

class AutoRefresh;
class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class ReportListView;

// The live traffic view of one port: the ports of the transparent-bridge port table and, for the chosen
// port, its frames received, sent and discarded, sampled every 1 to 10 seconds. Each counter's row shows
// its value, its change since the sample before, its rate and its largest change with the time it was
// seen; a line chart draws the last 10 to 120 changes of the three counters.
//
// Sampling is a timed refresh of the sample request: each tick updates the clock and, unless paused,
// starts a read of the port's row that ends asynchronously; a tick that finds the read still under way
// is skipped. A sample that fails is left out (no change, point or peak) and its error is shown. A port
// change waits for a sample under way and applies once it has ended. Sampling is set up by the first
// port-list read that finds ports.
class TTpBridgePortInfo_Table : public TFeatureForm {
    Q_OBJECT
public:
    explicit TTpBridgePortInfo_Table(QWidget* owner);

    FeatureRequest* PortListRequest = nullptr;
    FeatureRequest* SampleRequest = nullptr;
    // The sampling timer (null until the first port-list read found ports).
    AutoRefresh* Timer1 = nullptr;

    const PortCounterHistory& History() const { return history_; }
    bool Running() const { return running_; }
    // The chart's three lines, in counter order.
    QLineSeries* Series(std::size_t i) const { return series_.at(i); }
    QChart* Chart() const;

    // The clock, and a sample unless paused (the timer's tick).
    void Timer1Timer();
    void BT_StartClick();
    void BT_StopClick();
    void BT_RefreshClick();
    void CB_IntervalChange();
    void CB_HistoryCountChange();
    void CK_U3DClick();

private:
    void PortListEndGet(const VkSNMPError& error);
    void SampleEnd(const VkSNMPError& error);
    // The port of the selected row is sampled from now on (once the sample under way has ended).
    void BT_PortSetClick();
    void BT_ResetClick();
    void ApplyPortChange();
    void UpdateCounters();
    void BuildCounterRows();
    void RestartView();
    void ShowRows();
    void Redraw();

    ReportListView* LV_TpBridge_Port_Index = nullptr;
    ReportListView* LV_TpBridge_Port_Info = nullptr;
    QLabel* ST_Index = nullptr;
    QLabel* ST_Time = nullptr;
    QComboBox* CB_Interval = nullptr;
    QComboBox* CB_HistoryCount = nullptr;
    QCheckBox* CK_U3D = nullptr;
    QPushButton* BT_Refresh = nullptr;
    QChartView* CH_Utilization = nullptr;
    std::array<QLineSeries*, PortCounterHistory::kCounters> series_{};
    // The lines' shadows, drawn behind them in the three-dimensional view.
    std::array<QLineSeries*, PortCounterHistory::kCounters> shadows_{};

    PortCounterHistory history_{10};
    // The sampling interval in seconds and the history length the user chose last (a refused choice
    // leaves them).
    int intervalSeconds_ = 1;
    int historyLength_ = 10;
    bool running_ = false;
    int portCount_ = 0;
    // A port change that waits for the sample under way.
    bool portChangePending_ = false;
};

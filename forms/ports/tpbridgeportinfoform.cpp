#include "forms/ports/tpbridgeportinfoform.h"

#include "framework/autorefresh.h"
#include "mib/oid_bridging.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vknumbertext.h"

#include <algorithm>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

namespace PortList = BridgeTpPortNumber;
namespace Sample = BridgeTpInputFrames;

// The sampled counters' variables, in counter order.
constexpr int kCounterVars[PortCounterHistory::kCounters] = {Sample::InputFrames, Sample::OutputFrames,
                                                             Sample::DiscardFrames};
// The chart lines' colours, in counter order: red, green, yellow.
const QColor kLineColours[PortCounterHistory::kCounters] = {Qt::red, Qt::green, Qt::yellow};

// The port list is read patiently: six seconds and five retries.
constexpr int32_t kPortListTimeout = 600;
constexpr int32_t kPortListRetries = 5;

constexpr int kFirstInterval = 1;
constexpr int kLastInterval = 10;
constexpr int kShortestHistory = 10;
constexpr int kLongestHistory = 120;

// How far a line's shadow lies behind it in the three-dimensional view: a share of the value range,
// and of one point's width.
constexpr double kShadowDepth = 0.03;
constexpr double kShadowShift = 0.3;

// The chart's least height, in lines of the dialog's font.
constexpr int kChartLines = 32;

// The value axis of a chart without traffic, and the most time labels along the bottom.
constexpr double kEmptyTop = 10.0;
constexpr std::size_t kAxisLabels = 4;

// The time as the dialog shows it: " hh:mm:ss ".
std::string Now() {
    return (u' ' + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + u' ').toStdString();
}

// A whole number typed into a combo box, if it lies in the range.
std::optional<int> TypedNumber(const QComboBox* combo, int lowest, int highest) {
    const std::optional<int64_t> value = ParseInteger(FromWidgetText(combo->currentText()), lowest, highest);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

} // namespace

TTpBridgePortInfo_Table::TTpBridgePortInfo_Table(QWidget* owner)
    : TFeatureForm(owner, {.Width = 564, .Height = 495}) {
    PortListRequest = AddRequest(
        {.Array = &PortList::Array,
         .Kind = MVT_FMV,
         .Fields = {{.Name = "ST_Index", .Var = PortList::PortNumber, .Kind = FieldKind::Text},
                    {"Max.  Information", "ST_Descr", PortList::MaxInformation, FieldKind::Text}},
         .List = "LV_TpBridge_Port_Index",
         .Rows = {.Fixed = true},
         .Buttons = {{.Name = "BT_Refresh", .Caption = "Refresh", .Run = [this] { BT_RefreshClick(); }},
                     {.Name = "BT_Start", .Caption = "Start", .Run = [this] { BT_StartClick(); }},
                     {.Name = "BT_Stop", .Caption = "Pause", .Run = [this] { BT_StopClick(); }}},
         .OnSelect = [this](int row) {
             if (row >= 0) {
                 BT_PortSetClick();
             }
         }});
    PortListRequest->Timeout = kPortListTimeout;
    PortListRequest->Retries = kPortListRetries;
    PortListRequest->SetEndOfRead([this](const VkSNMPError& error) { PortListEndGet(error); });
    // One GET-NEXT of the five columns at the instance before the port's answers with the port's row.
    SampleRequest = AddRequest({.Array = &Sample::Array, .Kind = MVT_SV, .ReadOnShow = false});
    SampleRequest->UseGetNext = 1;
    SampleRequest->SetEndOfRead([this](const VkSNMPError& error) { SampleEnd(error); });

    LV_TpBridge_Port_Index = Find<ReportListView>("LV_TpBridge_Port_Index");
    ST_Index = Find<QLabel>("ST_Index");
    BT_Refresh = Find<QPushButton>("BT_Refresh");
    BT_Refresh->setEnabled(false);

    // The settings and the clock.
    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(QStringLiteral("System Time:"), this), 0, 0);
    ST_Time = new QLabel(ToWidgetText(Now()), this);
    ST_Time->setObjectName("ST_Time");
    settings->addWidget(ST_Time, 1, 0);
    CB_Interval = new QComboBox(this);
    CB_Interval->setObjectName("CB_Interval");
    CB_Interval->setEditable(true);
    CB_Interval->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10")});
    CB_Interval->setCurrentIndex(0);
    settings->addWidget(new QLabel(QStringLiteral("Poll  Interval"), this), 0, 1);
    settings->addWidget(CB_Interval, 1, 1);
    settings->addWidget(new QLabel(QStringLiteral("(1-10)sec"), this), 1, 2);
    CB_HistoryCount = new QComboBox(this);
    CB_HistoryCount->setObjectName("CB_HistoryCount");
    CB_HistoryCount->setEditable(true);
    CB_HistoryCount->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                               QStringLiteral("60"), QStringLiteral("120")});
    CB_HistoryCount->setCurrentIndex(0);
    settings->addWidget(new QLabel(QStringLiteral("Count"), this), 0, 3);
    settings->addWidget(CB_HistoryCount, 1, 3);
    settings->addWidget(new QLabel(QStringLiteral("(10-120)"), this), 1, 4);
    CK_U3D = new QCheckBox(QStringLiteral("3D Line"), this);
    CK_U3D->setObjectName("CK_U3D");
    settings->addWidget(CK_U3D, 1, 5);
    settings->setColumnStretch(6, 1);
    Body()->addLayout(settings);
    // A typed value counts once the user has finished it (Enter or leaving the box), a listed one at once.
    for (QComboBox* combo : {CB_Interval, CB_HistoryCount}) {
        const auto changed = [this, combo] {
            combo == CB_Interval ? CB_IntervalChange() : CB_HistoryCountChange();
        };
        connect(combo, &QComboBox::activated, this, changed);
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, changed);
    }
    OnClick(CK_U3D, [this] { CK_U3DClick(); });

    // The counter rows and the chart.
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    LV_TpBridge_Port_Info = new ReportListView(pages);
    LV_TpBridge_Port_Info->setObjectName("LV_TpBridge_Port_Info");
    LV_TpBridge_Port_Info->SetColumns({{QStringLiteral("Name")},
                                       {QStringLiteral("Value")},
                                       {QStringLiteral("Delta")},
                                       {QStringLiteral("Rate")},
                                       {QStringLiteral("Peak")},
                                       {QStringLiteral("Peak Occured at")}});
    pages->addTab(LV_TpBridge_Port_Info, QStringLiteral("Port Counter Table"));
    auto* chart = new QChart;
    chart->setTitle(QString());
    chart->setBackgroundBrush(Qt::white);
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        // Shadows first, so that each line is drawn over them.
        shadows_[i] = new QLineSeries(chart);
        shadows_[i]->setColor(kLineColours[i].darker(200));
        shadows_[i]->setVisible(false);
        chart->addSeries(shadows_[i]);
    }
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        series_[i] = new QLineSeries(chart);
        series_[i]->setName(ToWidgetText(PortCounterHistory::kNames[i]));
        series_[i]->setColor(kLineColours[i]);
        chart->addSeries(series_[i]);
    }
    auto* xAxis = new QCategoryAxis;
    auto* yAxis = new QValueAxis;
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QLineSeries* line : series_) {
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    }
    for (QLineSeries* shadow : shadows_) {
        shadow->attachAxis(xAxis);
        shadow->attachAxis(yAxis);
        for (QLegendMarker* marker : chart->legend()->markers(shadow)) {
            marker->setVisible(false);
        }
    }
    // The plot takes the room the chart has: no margins of the chart's own around it.
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    CH_Utilization = new QChartView(chart, pages);
    CH_Utilization->setObjectName("CH_Utilization");
    // Room for a plot at least half the dialog's height, however little the rest needs.
    CH_Utilization->setMinimumHeight(kChartLines * fontMetrics().height());
    pages->addTab(CH_Utilization, QStringLiteral("Port Traffic"));
    Body()->addWidget(pages, 1);
    // The port list and the editor above keep what they need; the rest of the height goes to the pages.
    Body()->setStretch(0, 0);
    Redraw();
}

QChart* TTpBridgePortInfo_Table::Chart() const {
    return CH_Utilization->chart();
}

// ----------------------------------------------------------------------------------------------------
// The port list

void TTpBridgePortInfo_Table::PortListEndGet(const VkSNMPError& error) {
    const int rows = LV_TpBridge_Port_Index->ItemCount();
    if (Timer1 == nullptr && rows > 0) {
        // The first read that found ports sets sampling up, on the first port.
        portCount_ = rows;
        Timer1 = AddAutoRefresh(SampleRequest, intervalSeconds_ * 1000);
        Timer1->OnTick = [this] { ST_Time->setText(ToWidgetText(Now())); };
        SampleRequest->VarList.InstanceSuffix =
            std::to_string(LV_TpBridge_Port_Index->ItemText(0, 0).toInt() - 1);
        history_.Reset(historyLength_);
        running_ = true;
        Timer1->Start();
    }
    BT_Refresh->setEnabled(true);
    if (error.Code == 0 && rows > 0 && LV_TpBridge_Port_Index->SelectedRow() < 0) {
        LV_TpBridge_Port_Index->SelectRow(0); // the selection runs the port change
    }
}

void TTpBridgePortInfo_Table::BT_RefreshClick() {
    BT_Refresh->setEnabled(false);
    if (!PortListRequest->StartRead()) {
        BT_Refresh->setEnabled(true);
    }
}

// ----------------------------------------------------------------------------------------------------
// Sampling

void TTpBridgePortInfo_Table::Timer1Timer() {
    if (Timer1 != nullptr) {
        Timer1->Tick();
    }
}

void TTpBridgePortInfo_Table::BT_StartClick() {
    if (portCount_ == 0) {
        return;
    }
    running_ = true;
    Timer1->SetPaused(false);
}

void TTpBridgePortInfo_Table::BT_StopClick() {
    if (portCount_ == 0) {
        return;
    }
    running_ = false;
    Timer1->SetPaused(true);
}

void TTpBridgePortInfo_Table::BT_PortSetClick() {
    if (LV_TpBridge_Port_Index->SelectedRow() >= 0) {
        BT_ResetClick();
    }
}

void TTpBridgePortInfo_Table::BT_ResetClick() {
    if (portCount_ == 0) {
        return;
    }
    if (SampleRequest->Busy != 0) {
        // The sample under way belongs to the port before: the change waits for its end.
        portChangePending_ = true;
        Timer1->SetPaused(true);
        return;
    }
    ApplyPortChange();
}

void TTpBridgePortInfo_Table::ApplyPortChange() {
    portChangePending_ = false;
    SampleRequest->VarList.InstanceSuffix =
        std::to_string(FromWidgetText(ST_Index->text()).empty() ? 0 : ST_Index->text().toInt() - 1);
    RestartView();
    Timer1->SetPaused(!running_);
}

void TTpBridgePortInfo_Table::SampleEnd(const VkSNMPError& error) {
    if (portChangePending_) {
        // A sample of the port before: left out, and the change made now.
        ApplyPortChange();
        return;
    }
    if (error.Code != 0) {
        // Shown in the status bar by the request; no change, point or peak comes of it.
        return;
    }
    UpdateCounters();
}

void TTpBridgePortInfo_Table::UpdateCounters() {
    std::array<uint64_t, PortCounterHistory::kCounters> readings{};
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        const std::string& text = SampleRequest->VarList.Item(kCounterVars[i]).value;
        const std::optional<uint64_t> reading = ParseUnsigned64(text);
        if (!reading) {
            SampleRequest->ShowText("The counter " + std::string(PortCounterHistory::kNames[i]) +
                                    " reads \"" + text + "\", which is no number: the sample is left out.");
            return;
        }
        readings[i] = *reading;
    }
    if (LV_TpBridge_Port_Info->ItemCount() == 0) {
        BuildCounterRows();
    }
    history_.AddSample(readings, Now(), intervalSeconds_);
    ShowRows();
    Redraw();
}

// ----------------------------------------------------------------------------------------------------
// The rows and the chart

void TTpBridgePortInfo_Table::BuildCounterRows() {
    const QString time = ToWidgetText(Now());
    for (std::string_view name : PortCounterHistory::kNames) {
        LV_TpBridge_Port_Info->AddItem({ToWidgetText(name), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0"), time});
    }
    history_.Reset(history_.HistoryLength());
    Redraw();
}

void TTpBridgePortInfo_Table::RestartView() {
    LV_TpBridge_Port_Info->ClearItems();
    history_.Reset(historyLength_);
    Redraw();
}

void TTpBridgePortInfo_Table::ShowRows() {
    LV_TpBridge_Port_Info->ClearItems();
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        QStringList cells{ToWidgetText(PortCounterHistory::kNames[i])};
        for (const std::string& text : history_.RowTexts(i)) {
            cells << ToWidgetText(text);
        }
        LV_TpBridge_Port_Info->AddItem(cells);
    }
}

void TTpBridgePortInfo_Table::Redraw() {
    QChart* chart = Chart();
    auto* xAxis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* yAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    uint32_t highest = 0;
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        for (const PortCounterHistory::Point& point : history_.Line(i)) {
            highest = std::max(highest, point.value);
        }
    }
    const double top = highest == 0 ? kEmptyTop : static_cast<double>(highest) * 1.1;
    const double depth = CK_U3D->isChecked() ? top * kShadowDepth : 0.0;
    for (std::size_t i = 0; i < PortCounterHistory::kCounters; ++i) {
        QList<QPointF> points;
        QList<QPointF> shadow;
        int x = 0;
        for (const PortCounterHistory::Point& point : history_.Line(i)) {
            const double y = static_cast<double>(point.value);
            points.append(QPointF(x, y));
            shadow.append(QPointF(x + kShadowShift, std::max(0.0, y - depth)));
            ++x;
        }
        series_[i]->replace(points);
        shadows_[i]->replace(shadow);
        shadows_[i]->setVisible(CK_U3D->isChecked());
    }
    // The points' labels (the times of their samples) along the bottom, oldest first; no more of them
    // than fit, evenly spread.
    for (const QString& label : xAxis->categoriesLabels()) {
        xAxis->remove(label);
    }
    const std::deque<PortCounterHistory::Point>& first = history_.Line(0);
    const std::size_t every = std::max<std::size_t>(1, (first.size() + kAxisLabels - 1) / kAxisLabels);
    for (std::size_t k = every - 1; k < first.size(); k += every) {
        const QString label = ToWidgetText(first[k].label);
        // Category labels must differ; points without a time yet have none.
        if (!label.isEmpty() && !xAxis->categoriesLabels().contains(label)) {
            xAxis->append(label, static_cast<double>(k));
        }
    }
    xAxis->setRange(0, std::max<double>(static_cast<double>(first.size()) - 1, 1));
    yAxis->setRange(0, top);
    yAxis->applyNiceNumbers();
}

// ----------------------------------------------------------------------------------------------------
// Settings

void TTpBridgePortInfo_Table::CB_IntervalChange() {
    const std::optional<int> seconds = TypedNumber(CB_Interval, kFirstInterval, kLastInterval);
    if (!seconds) {
        ShowInformation(QStringLiteral("Choose Valid Interval"), this);
        return;
    }
    intervalSeconds_ = *seconds;
    if (Timer1 != nullptr) {
        Timer1->SetInterval(*seconds * 1000);
    }
}

void TTpBridgePortInfo_Table::CB_HistoryCountChange() {
    const std::optional<int> count = TypedNumber(CB_HistoryCount, kShortestHistory, kLongestHistory);
    if (!count) {
        ShowInformation(QStringLiteral("Choose Valid Count"), this);
        return;
    }
    historyLength_ = *count;
    BT_ResetClick();
}

void TTpBridgePortInfo_Table::CK_U3DClick() {
    Redraw();
}

#include "moc_tpbridgeportinfoform.cpp"

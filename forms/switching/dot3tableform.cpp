#include "forms/switching/dot3tableform.h"

#include "framework/autorefresh.h"
#include "mib/oid_snmpmonitoring.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkvaluetext.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Control = EtherLikeFunctionSupportedTable;
namespace Pause = EtherLikeAdministrationModeTable;

namespace {

constexpr std::array kIntervals = {"none", "2s", "5s", "10s", "30s", "1m"};
constexpr std::array kIntervalMilliseconds = {0, 2000, 5000, 10000, 30000, 60000};
constexpr int kFunctionBits = 8;

// The fields of the selected port: the control table's function bits are check boxes of their own
// (bound below); the pause table's index is kept in a hidden edit and its mode in a combo box.
std::vector<Field> PortFields(bool pause) {
    if (!pause) {
        return {};
    }
    return {{.Name = "edtIndex", .Var = Pause::Index, .Rule = "%i", .Hidden = true},
            {"Admin Mode", "cbxAdminMode", Pause::AdministrationMode, FieldKind::Combo}};
}

// A counter the switch gave: not empty, and not an object or instance the switch lacks (a port without
// the counter).
bool HoldsValue(const std::string& text) {
    return !text.empty() && text != "(NULL)" && !IsMissingObjectText(text);
}

} // namespace

TDot3TableForm::TDot3TableForm(QWidget* owner, const Dot3Variant& variant)
    : TFeatureForm(owner, {.Name = variant.Name, .Width = variant.Width, .Height = variant.Height}),
      variant_(variant) {
    std::vector<Button> buttons{RefreshButton("btnGet")};
    if (variant.Pause) {
        buttons.push_back({.Name = "btnSet",
                           .Caption = "Set",
                           .Run = [this] { btnSetClick(); },
                           .Mode = ButtonMode::RowMode});
        buttons.push_back(StopButton("btnStop"));
    }
    buttons.push_back(CloseButton("btnClose"));
    PortTableRequest = AddRequest({.Array = variant.PortTable,
                                   .Kind = MVT_FMV,
                                   .Fields = PortFields(variant.Pause),
                                   .List = "ListView1",
                                   .Counter = variant.RowCounter,
                                   .Gate = {.Refusal = "Get data not complete"},
                                   .Rows = {.AfterModeChange = [this](bool) { SelectionChanged(); }},
                                   .Buttons = std::move(buttons)});
    PortTableRequest->SetEndOfRead([this](const VkSNMPError&) { MarkGetComplete(); });
    if (variant.Pause) {
    } else {
        // The function bits 0 to 7; only the first, pause, is one a port can have.
        for (int bit = 0; bit < kFunctionBits; ++bit) {
            auto* box = new QCheckBox(bit == 0 ? QStringLiteral("pause") : QString(), this);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(bit + 1));
            functionBoxes_.push_back(box);
            if (bit == 0) {
                FormRows()->addRow(QStringLiteral("Function Support"), box);
            } else {
                box->hide();
            }
        }
        PortTableRequest->BindPortBoxes(Control::FunctionSupported, functionBoxes_);
    }

    // The selected port's counters, by their instance.
    CounterRequest =
        AddRequest({.Array = variant.Counters,
                    .Kind = MVT_SV,
                    .ReadOnShow = false,
                    .NoInstance = "No port is selected: select a port in the list to read its counters."});
    CounterRequest->SetEndOfRead([this](const VkSNMPError& error) { ShowCounters(error); });
    Timer1 = AddAutoRefresh(CounterRequest, kIntervalMilliseconds[1]);

    ListView2 = new ReportListView(this);
    ListView2->setObjectName("ListView2");
    ListView2->SetColumns({{.Caption = QStringLiteral("Name")}, {.Caption = QStringLiteral("Value")}});
    ListView2->setMaximumHeight(90);
    FormRows()->addRow(ListView2);
    cbxInterval = new QComboBox(this);
    cbxInterval->setObjectName("cbxInterval");
    for (const char* interval : kIntervals) {
        cbxInterval->addItem(QString::fromLatin1(interval));
    }
    FormRows()->addRow(QStringLiteral("Refresh Interval"), cbxInterval);
    connect(cbxInterval, &QComboBox::activated, this, [this](int item) { cbxIntervalChange(item); });
    ClearDetails();
}

void TDot3TableForm::cbxIntervalChange(int item) {
    if (item == 0) {
        Timer1->Stop();
    } else if (item > 0 && item < static_cast<int>(kIntervalMilliseconds.size())) {
        Timer1->SetInterval(kIntervalMilliseconds[static_cast<std::size_t>(item)]);
        Timer1->Start();
    }
}

void TDot3TableForm::ShowCounterValues(const std::vector<QString>& values) {
    ListView2->ClearItems();
    for (std::size_t row = 0; row < variant_.CounterRows.size(); ++row) {
        ListView2->AddItem(
            {ToWidgetText(variant_.CounterRows[row]), row < values.size() ? values[row] : QString()});
    }
}

void TDot3TableForm::ClearDetails() {
    Timer1->Stop();
    cbxInterval->setCurrentIndex(0);
    ShowCounterValues({});
    if (variant_.Pause) {
        Find<QComboBox>("cbxAdminMode")->setCurrentIndex(-1);
        Find<QPushButton>("btnSet")->setEnabled(false);
    } else {
        functionBoxes_.front()->setChecked(false);
    }
}

void TDot3TableForm::SelectionChanged() {
    const int row = PortTableRequest->ListView->SelectedRow();
    if (row < 0) {
        // No port: an interval chosen now reads nothing and says so, rather than the counters of a port
        // the list no longer shows as selected.
        CounterRequest->VarList.InstanceSuffix.clear();
        ClearDetails();
        return;
    }
    // The counters of the port now selected, read without holding the window.
    CounterRequest->VarList.InstanceSuffix = FromWidgetText(PortTableRequest->ListView->ItemText(row, 0));
    CounterRequest->StartRead();
}

void TDot3TableForm::ShowCounters(const VkSNMPError& error) {
    // Without a port the read sent nothing, and the status line says that no port is selected: the one
    // message of that tick. The interval stays, for the port the user selects next.
    if (CounterRequest->Closed() || error.Code == FeatureRequest::kUnsentRead) {
        return;
    }
    std::vector<QString> values;
    bool complete = error.Code == 0 && CounterRequest->VarList.Count() > 0;
    for (int i = 0; complete && i < CounterRequest->VarList.Count(); ++i) {
        const std::string& value = CounterRequest->VarList.Item(i).value;
        complete = HoldsValue(value);
        values.push_back(ToWidgetText(value));
    }
    if (!complete) {
        ShowInformation(QStringLiteral("Get data not completed."), this);
        ClearDetails();
        return;
    }
    ShowCounterValues(values);
}

void TDot3TableForm::MarkGetComplete() {
    // The library keeps a walked table's controls disabled until a row is selected; the details are
    // usable again once the walk has ended.
    if (variant_.Pause) {
        Find<QComboBox>("cbxAdminMode")->setEnabled(true);
    } else {
        functionBoxes_.front()->setEnabled(true);
    }
}

void TDot3TableForm::btnSetClick() {
    if (PortTableRequest->ListView->SelectedRow() < 0) {
        return;
    }
    PortTableRequest->Write(OneSet(ReReadAfterWrite::Always));
}

Tdot3ControlForm::Tdot3ControlForm(QWidget* owner)
    : TDot3TableForm(owner, {.Width = 422,
                             .Height = 418,
                             .PortTable = &Control::Array,
                             .Counters = &EtherLikeReceivedUnknownOpcode::Array,
                             .CounterRows = {"Received Unknown Opcodes"},
                             .RowCounter = "TStaticCount"}) {}

Tdot3PauseForm::Tdot3PauseForm(QWidget* owner)
    : TDot3TableForm(owner, {.Width = 450,
                             .Height = 439,
                             .PortTable = &Pause::Array,
                             .Counters = &EtherLikeInPauseFrames::Array,
                             .CounterRows = {"In Pause Frame", "Out Pause Frame"},
                             .RowCounter = "ST_Count",
                             .Pause = true}) {}

#include "moc_dot3tableform.cpp"

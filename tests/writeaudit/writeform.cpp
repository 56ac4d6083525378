#include "tests/writeaudit/writeform.h"

#include "framework/stackingportuitform.h"
#include "framework/timeddialog.h"
#include "framework/unitportgrid.h"
#include "platform/pressguard.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/vkeditconstraint.h"
#include "snmp/vkeditvalidators.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkrowindex.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statushistory.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kWriteEndMs = 20000;
// A deliberate press comes this long past the double-click interval after the press before it, as the
// test driver's own do.
constexpr int kDeliberateMs = 25;
constexpr int kActivationMs = 5000;
// The port a port-box case ticks or unticks.
constexpr int kTogglePort = 2;

// The port a case toggles in a port control where a dialog's own rule refuses port 2's other state (the
// last member but one of a trunk group), by the window's class and the control's object name.
struct DialogTogglePort {
    const char* Window;
    const char* Control;
    int Port;
};
constexpr DialogTogglePort kDialogTogglePorts[] = {{"TPortTrunkForm", "MemberPorts", 3}};

int TogglePortOf(const QWidget* control) {
    for (const DialogTogglePort& each : kDialogTogglePorts) {
        if (QLatin1String(control->window()->metaObject()->className()) == QLatin1String(each.Window) &&
            control->objectName() == QLatin1String(each.Control)) {
            return each.Port;
        }
    }
    return kTogglePort;
}
constexpr const char* kToggle = "(the other state)";

SimSwitch& AuditSwitch() {
    static SimSwitch sim;
    return sim;
}

const VkSNMPVar& VarOf(const DrivenControl& control) {
    return control.Request->VarList.Item(control.Var);
}

const VkEditConstraintSpec* RuleOf(const DrivenControl& control, QLineEdit* edit) {
    const VkEditConstraint::Rule* rule = control.Request->InputRules->FindRule(edit);
    return rule != nullptr ? &rule->Spec : nullptr;
}

// The switch's last port: of its model, or of the highest unit of its stack (64 positions a unit).
int SessionLastPort() {
    int last = 0;
    for (const StackUnit& unit : SessionStackUnits(nullptr, false)) {
        last = std::max(last, (unit.number - 1) * TStackingPortUitForm::kPortsPerUnit + unit.ports);
    }
    return last;
}

// What the edit takes, from its variable and rule, and from the rule's check function where that is one
// of the library's validators (which the rule's own letters do not describe).
EditTarget TargetOfEdit(const DrivenControl& control, QLineEdit* edit) {
    EditTarget target = TargetOf(VarOf(control), RuleOf(control, edit), UsesShiftJisCharSet(edit));
    const VkSNMPVarList& vars = control.Request->VarList;
    target.Index = IsWalkKind(vars.Kind) && control.Var < vars.IndexCount;
    target.LastPort = SessionLastPort();
    // A text field that holds an address by its name takes one: an address is a text too.
    if (target.Syntax == VkSyntax::displaystr && target.Rule && target.Rule->TypeLetter == 's' &&
        target.Rule->AddressKind == VkEditConstraintSpec::NoAddress) {
        const QString names = QString::fromStdString(control.Caption + " " + VarOf(control).label);
        if (names.contains(QRegularExpression(QStringLiteral("\\bIPv6\\b")))) {
            target.Rule->AddressKind = VkEditConstraintSpec::IPv6;
            target.AddressByName = true;
        } else if (names.contains(QRegularExpression(QStringLiteral("\\bIP\\b")))) {
            target.Rule->AddressKind = VkEditConstraintSpec::IPv4;
            target.AddressByName = true;
        }
    }
    const VkEditConstraint::Rule* rule = control.Request->InputRules->FindRule(edit);
    if (rule == nullptr || !rule->Check || !target.Rule || target.Rule->UseCheck == 0) {
        return target;
    }
    using Check = bool (*)(QLineEdit*);
    const Check* check = rule->Check.target<Check>();
    if (check == nullptr) {
        return target;
    }
    const auto address = [&](uint8_t kind) { target.Rule->AddressKind = kind; };
    if (*check == &CheckIpAddressText) {
        address(VkEditConstraintSpec::IPv4);
    } else if (*check == &CheckMulticastIpText) {
        address(VkEditConstraintSpec::MulticastIPv4);
    } else if (*check == &CheckIpv6Text) {
        address(VkEditConstraintSpec::IPv6);
    } else if (*check == &CheckMacText) {
        address(VkEditConstraintSpec::Mac);
    } else if (*check == &CheckMulticastMacText) {
        address(VkEditConstraintSpec::MulticastMac);
    } else if (*check == &CheckUnicastMacText) {
        address(VkEditConstraintSpec::UnicastMac);
    } else if (*check == &CheckSubnetMaskText) {
        target.Mask = true;
    } else if (*check == &CheckHex16Text) {
        target.Rule->TypeLetter = 'h';
        target.Rule->MaxLength = 4;
        target.Rule->ClassMask = VkEditConstraintSpec::Fixed;
    } else if (*check == &CheckIntervalText) {
        target.CheckedRange = std::make_pair(int64_t{60}, int64_t{1000000});
    } else if (*check == &CheckBandwidthText) {
        target.CheckedRange = std::make_pair(int64_t{64}, int64_t{1024000});
    }
    return target;
}

// The binding of the control in its request, for the option list of a check box.
const VkSNMPRequest2Edits::EditBinding* BindingOf(const DrivenControl& control) {
    for (const auto& binding : control.Request->Bindings) {
        if (binding->VarIndex == control.Var && !binding->Controls.empty() &&
            binding->Controls.front() == control.Control) {
            return binding.get();
        }
    }
    return nullptr;
}

// The shown value of a text the control shows as the variable's value text (a caption of its named
// values turned into the value); an edit's text judged also by what its field states (`target`).
ShownValue ShownText(const DrivenControl& control, const QString& text, bool shiftJis,
                     const EditTarget* target = nullptr) {
    const VkSNMPVar& var = VarOf(control);
    ShownValue shown;
    shown.Text = text.toStdString();
    const std::optional<std::string> bytes = WidgetBytes(text, shiftJis);
    if (!bytes) {
        shown.Expected.Refusal = "it holds a character the switch's strings cannot carry";
        return shown;
    }
    if (var.syntax == VkSyntax::bitlist && var.options == nullptr) {
        shown.Ports = PortsOfText(*bytes);
        if (!shown.Ports) {
            shown.Expected.Refusal = "it is no port list";
        }
        return shown;
    }
    const std::string value = var.options != nullptr ? var.options->LabelToValue(*bytes) : *bytes;
    shown.Expected = target != nullptr ? ExpectedFor(*target, value) : ExpectedValue(var.syntax, value);
    return shown;
}

// The names a message may call the field by: its caption and its variable's label, each without blanks, a
// closing colon or a range in brackets ("Max Age (600-4000)" is "Max Age").
std::vector<QString> FieldNames(const DrivenControl& control) {
    std::vector<QString> names;
    for (const std::string& text : {control.Caption, VarOf(control).label}) {
        QString name = QString::fromStdString(BareCaption(text));
        const qsizetype bracket = name.indexOf(u'(');
        if (bracket > 0) {
            name = name.left(bracket).trimmed();
        }
        if (!name.isEmpty()) {
            names.push_back(name);
        }
    }
    return names;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!text.empty()) {
            joined += (joined.empty() ? "" : " | ") + text;
        }
    }
    return joined;
}

// The variable of the request whose column (or scalar) a varbind's OID names, and the OID's suffix.
struct VarbindPlace {
    int Var = -1;
    std::string Suffix;
};
VarbindPlace PlaceOf(const VkSNMPRequest2Edits& request, const std::string& oid) {
    VarbindPlace place;
    std::size_t best = 0;
    for (int i = 0; i < request.VarList.Count(); ++i) {
        const std::string column = request.VarList.BaseOid(i);
        if (column.size() <= best || oid.compare(0, column.size(), column) != 0) {
            continue;
        }
        if (oid.size() == column.size()) {
            best = column.size();
            place = {i, std::string()};
        } else if (oid[column.size()] == '.') {
            best = column.size();
            place = {i, oid.substr(column.size() + 1)};
        }
    }
    return place;
}

// How a varbind differs from what the control shows; empty when it is what it shows.
std::string Mismatch(const ShownValue& shown, const SimVarbind& vb) {
    if (shown.Ports) {
        std::vector<int> received = PortsOfHex(vb.value);
        if (!shown.Governed.empty()) {
            std::erase_if(received, [&](int port) {
                return !std::binary_search(shown.Governed.begin(), shown.Governed.end(), port);
            });
        }
        return received == *shown.Ports ? std::string() : "ports " + vb.value;
    }
    if (!shown.Expected.Value) {
        return vb.value + " (" + shown.Expected.Refusal + ", yet it was written)";
    }
    return *shown.Expected.Value == vb.value ? std::string() : vb.value;
}

// Closes the modal dialogs a press opens over the form (a confirmation, a progress) and names them. The
// windows shown before the press are none of them: the form, and the dialog under it that becomes the
// active one once a write has closed the form.
class OpenedDialogs {
public:
    explicit OpenedDialogs(QWidget* form) : names_(std::make_shared<std::vector<std::string>>()) {
        std::vector<QPointer<QWidget>> before{form};
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                before.emplace_back(window);
            }
        }
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [before = std::move(before), names = names_] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const bool shownBefore = std::find(before.begin(), before.end(), dialog) != before.end();
            if (dialog != nullptr && !shownBefore && dialog->isVisible()) {
                const QString name =
                    dialog->objectName().isEmpty() ? dialog->windowTitle() : dialog->objectName();
                names->push_back(name.toStdString());
                // A progress or waiting dialog ignores a close: it ends as its request has ended, at once,
                // as the audit judges the SETs and not the time the bar takes.
                if (auto* timed = qobject_cast<TimedDialog*>(dialog)) {
                    timed->Finish();
                } else {
                    dialog->reject();
                }
            }
        });
        timer_.start();
    }
    const std::vector<std::string>& Names() const { return *names_; }

private:
    std::shared_ptr<std::vector<std::string>> names_;
    QTimer timer_;
};

QString TextOf(const DrivenControl& control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control.Control.data())) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control.Control.data())) {
        return combo->currentText();
    }
    if (auto* box = qobject_cast<QCheckBox*>(control.Control.data())) {
        return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
    }
    return QString();
}

void ShowSheetOf(QWidget* widget) {
    QWidget* sheet = widget;
    for (QWidget* above = widget->parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(above)) {
            if (pages->indexOf(sheet) >= 0) {
                pages->setCurrentWidget(sheet);
            }
        }
        sheet = above;
    }
}

// A user types and clicks in the active window: only there does the focus move, and an edit the focus
// leaves is checked. A window shown a moment ago becomes active when its platform's events have been
// processed, which takes longer on a loaded machine; the audit waits for it, so that what it sees does
// not depend on the load.
void ActivateWindowOf(QWidget* widget) {
    QWidget* window = widget->window();
    if (window->isActiveWindow()) {
        return;
    }
    window->activateWindow();
    WaitUntil([window] { return window->isActiveWindow(); }, kActivationMs);
}

// Whether a key of the keyboard puts the character into an edit: printable ASCII. An edit takes no
// control character from a key (Tab moves the focus, Enter goes to the dialog, Ctrl+J and the like
// insert nothing).
bool IsKeyCharacter(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}

// Types the text into the edit as a user would: the text it held replaced, each character typed. A
// character no key gives comes from the input method, as a Japanese user's characters come, and as any
// character does that a user enters by its code (the input methods' Unicode entry commits a tab or a
// line break into the edit).
void TypeText(QLineEdit* edit, const QString& text) {
    ActivateWindowOf(edit);
    Type(edit, QString());
    for (qsizetype k = 0; k < text.size();) {
        const bool keys = IsKeyCharacter(text[k]);
        qsizetype end = k;
        while (end < text.size() && IsKeyCharacter(text[end]) == keys) {
            ++end;
        }
        if (keys) {
            QTest::keyClicks(edit, text.mid(k, end - k));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(k, end - k));
            QCoreApplication::sendEvent(edit, &commit);
        }
        k = end;
    }
}

// Pastes the text over what the edit held, as a user does who copied it: through the clipboard, the
// edit's text selected, Ctrl+V.
// False where the clipboard did not carry the text (no pasting can be judged then).
bool PasteText(QLineEdit* edit, const QString& text) {
    ActivateWindowOf(edit);
    Paste(edit, text);
    return QGuiApplication::clipboard()->text() == text;
}

// Sets the control to the case's value as a user would; false where it cannot take it.
bool Apply(const DrivenControl& control, const EditCase& edit) {
    QWidget* widget = control.Control;
    ShowSheetOf(widget);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        bool taken = true;
        if (edit.Kind == CaseKind::ControlPasted || edit.Kind == CaseKind::UnshownPasted) {
            taken = PasteText(line, edit.Text);
        } else {
            TypeText(line, edit.Text);
        }
        // The program handles what the keys or the paste made before the user goes on, as between a
        // user's keys and the next press: a key or a paste the field refused is told once it has been
        // handled.
        QCoreApplication::processEvents();
        return taken;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->findText(edit.Text, Qt::MatchExactly);
        if (index < 0) {
            return false;
        }
        combo->setCurrentIndex(index);
        return true;
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        Click(box);
        return true;
    }
    if (auto* selector = qobject_cast<TStackingPortUitForm*>(widget)) {
        QCheckBox* box = selector->PortBoxes.at(TogglePortOf(selector) - 1);
        ShowSheetOf(box);
        Click(box);
        return true;
    }
    if (auto* grid = qobject_cast<UnitPortGrid*>(widget)) {
        QCheckBox* box =
            grid->Units().empty() ? nullptr : grid->PortBox(grid->Units().front().number, TogglePortOf(grid));
        if (box == nullptr) {
            return false;
        }
        ShowSheetOf(box);
        Click(box);
        return true;
    }
    return false;
}

// Values that dialogs take where a rule of their own narrows what the variable's syntax and the edit's
// input rule allow, by the window (its object name or class) and the edit's object name: the audit types
// these as its valid values there.
struct DialogValues {
    const char* Window;
    const char* Edit;
    std::vector<const char*> Texts;
};
const DialogValues kDialogValues[] = {
    // A syslog server listens on 514 or on a port from 6000.
    {"LogHostEditForm",
     "PortEdit",
     {"514", "6000", "6001", "6002", "6003", "6004", "6005", "6006", "6007", "6008"}},
    // The summer time offset is one of four.
    {"TSummerTimeForm", "Offset", {"30", "60", "90", "120"}},
    // A syslog server's address is of the address type the dialog shows (IPv4 for a new row).
    {"LogHostEditForm",
     "IPAddrEdit",
     {"10.90.90.201", "10.90.90.202", "10.90.90.203", "10.90.90.204", "10.90.90.205", "10.90.90.206"}},
    // A packet content profile's outer tag mask is at most three hexadecimal digits.
    {"TPktContentOption3ProfileForm", "edtOuterTag", {"FFF", "ABC", "7FF", "123"}},
};

// What a dialog's write of a control needs of another control of the dialog, as a user sets it first: by
// the window (object name or class) and the driven control's object name, the other control's object name
// and the item (of a combo box) or text (of an edit) it is given.
struct DialogNeeds {
    const char* Window;
    const char* Control;
    const char* Other;
    const char* Value;
};
const DialogNeeds kDialogNeeds[] = {
    // A test mail is sent only with SMTP enabled.
    {"TSMTPControlForm", "CB_SendTest", "CB_Status", "enabled"},
};

bool IsWindow(const QWidget* window, const char* name) {
    return window->objectName() == QLatin1String(name) ||
           QLatin1String(window->metaObject()->className()) == QLatin1String(name);
}

// Gives the other controls of the dialog what a write of the control needs.
void GiveWhatTheWriteNeeds(const DrivenControl& control) {
    const QWidget* widget = control.Control;
    if (widget == nullptr) {
        return;
    }
    for (const DialogNeeds& needs : kDialogNeeds) {
        if (!IsWindow(widget->window(), needs.Window) ||
            widget->objectName() != QLatin1String(needs.Control)) {
            continue;
        }
        QWidget* other = widget->window()->findChild<QWidget*>(QLatin1String(needs.Other));
        if (auto* combo = qobject_cast<QComboBox*>(other)) {
            const int item = combo->findText(QLatin1String(needs.Value), Qt::MatchFixedString);
            if (item >= 0) {
                combo->setCurrentIndex(item);
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(other)) {
            edit->setText(QLatin1String(needs.Value));
        }
    }
}

std::vector<QString> DialogTakes(const DrivenControl& control) {
    const QWidget* widget = control.Control;
    if (widget == nullptr) {
        return {};
    }
    const QWidget* window = widget->window();
    const QString name =
        widget->objectName().isEmpty() ? QString::fromStdString(control.Name) : widget->objectName();
    for (const DialogValues& values : kDialogValues) {
        if ((window->objectName() == QLatin1String(values.Window) ||
             QLatin1String(window->metaObject()->className()) == QLatin1String(values.Window)) &&
            name == QLatin1String(values.Edit)) {
            std::vector<QString> texts;
            for (const char* text : values.Texts) {
                texts.push_back(QString::fromLatin1(text));
            }
            return texts;
        }
    }
    return {};
}

// Whether the edit's check completes the typed text to the text shown at the write ("D4B" to the four
// digits "0D4B"): a completion, not a text taken back, even where it equals what the edit held before.
// Only the checks that show no message of their own are run, on an edit of the audit's own.
bool CheckCompletes(const DrivenControl& control, const QString& typed, const std::string& shown) {
    auto* edit = qobject_cast<QLineEdit*>(control.Control.data());
    const VkEditConstraint::Rule* rule =
        edit != nullptr ? control.Request->InputRules->FindRule(edit) : nullptr;
    if (rule == nullptr || !rule->Check || SilentCheckMessage(rule->Check).empty()) {
        return false;
    }
    QLineEdit scratch;
    scratch.setText(typed);
    return rule->Check(&scratch) && scratch.text().toStdString() == shown;
}

// Presses the button with the mouse as a user does. Where the press itself shows a message (the edit the
// focus leaves breaks its rule), the message box takes the mouse until it is closed: the button never
// gets its release, and nothing of it runs.
// When each button last ended a press of the audit that wrote (steady milliseconds): the press guard takes
// a press on a button within the double-click interval of the one that started its last write for the
// second click of a double click, so a press the audit makes as a single one comes after that interval,
// as a user's next deliberate press does.
std::map<const QAbstractButton*, qint64>& LastPresses() {
    static std::map<const QAbstractButton*, qint64> presses;
    return presses;
}

qint64 SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// When the audit's last press had settled (steady milliseconds): its write had told its outcome.
qint64& LastSettled() {
    static qint64 settled = 0;
    return settled;
}

// Waits, handling nothing, until a press made `ms` ago comes after the last press had settled.
void WaitPastSettled(int ms) {
    const qint64 due = LastSettled() + ms + 5;
    for (qint64 now = SteadyMs(); now < due; now = SteadyMs()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
    }
}

void NotePressed(const QAbstractButton* button) {
    LastPresses()[button] = SteadyMs();
}

// Waits, handling nothing, until a press now is a deliberate one on the button.
void WaitToPressAgain(const QAbstractButton* button) {
    const auto last = LastPresses().find(button);
    if (last == LastPresses().end()) {
        return;
    }
    const qint64 due = last->second + QGuiApplication::styleHints()->mouseDoubleClickInterval() + 5;
    for (qint64 now = SteadyMs(); now < due; now = SteadyMs()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
    }
}

void PressAsUser(QAbstractButton* button) {
    ActivateWindowOf(button);
    WaitToPressAgain(button);
    const std::size_t prompts = TestPrompt().shown.size();
    const QPoint middle = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    if (TestPrompt().shown.size() != prompts) {
        button->setDown(false);
        return;
    }
    QTest::mouseRelease(button, Qt::LeftButton, {}, middle);
}

} // namespace

bool NamesField(const std::vector<std::string>& messages, const DrivenControl& control) {
    const std::vector<QString> names = FieldNames(control);
    return std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
        return std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return QString::fromStdString(message).contains(name, Qt::CaseInsensitive);
        });
    });
}

std::optional<std::string> IndexSuffix(const VkSNMPVarList& vars, const std::vector<std::string>& values) {
    VkSNMPVarList copy(vars);
    std::string suffix;
    try {
        for (int i = 0; i < copy.IndexCount && i < static_cast<int>(values.size()); ++i) {
            copy.Item(i).value = values[static_cast<std::size_t>(i)];
        }
        for (int i = 0; i < copy.IndexCount; ++i) {
            const std::string part = IndexPartToOid(copy, i);
            suffix += (suffix.empty() || part.empty() ? "" : ".") + part;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return suffix;
}

std::vector<std::string> RowIndexValues(VkSNMPRequest2Edits& request, int row) {
    std::vector<std::string> values(static_cast<std::size_t>(std::max(request.VarList.IndexCount, 0)));
    const std::vector<int>& columns = request.ColumnVariables();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int i = columns[column];
        if (i < request.VarList.IndexCount) {
            values[static_cast<std::size_t>(i)] =
                FromWidgetText(request.ListView->ItemText(row, static_cast<int>(column)), request.ListView);
        }
    }
    return values;
}

int FindRow(VkSNMPRequest2Edits& request, const std::vector<std::string>& key) {
    for (int row = 0; row < request.ListView->ItemCount(); ++row) {
        if (RowIndexValues(request, row) == key) {
            return row;
        }
    }
    return -1;
}

namespace {

// The texts of the library's tables and the generic editor's, long enough to be told apart.
const std::vector<std::string>& KitTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> found{"Some items are empty!"};
        for (const VkMessageTable* table : {&CommonMessages, &SnmpErrorMessages, &SnmpV3Messages,
                                            &UsmMessages, &SnmpClassMessages, &LibraryMessages}) {
            for (const std::string& line : table->BuiltIn()) {
                const std::string text = BareCaption(line);
                if (text.size() >= 8 && text.find('[') == std::string::npos) {
                    found.push_back(text);
                }
            }
        }
        return found;
    }();
    return texts;
}

} // namespace

bool IsKitText(const std::string& message) {
    const std::vector<std::string>& texts = KitTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return message.find(text) != std::string::npos; });
}

std::vector<std::string> UntoldInStatusLine(const std::vector<std::string>& boxes, const std::string& status,
                                            bool refused) {
    std::vector<std::string> untold;
    const auto says = [](const std::string& text, const char* phrase) {
        return text.find(phrase) != std::string::npos;
    };
    // What a box may tell besides its outcome, and what of it the status line must tell too.
    struct Told {
        const char* Phrase;
        const char* What;
    };
    static const Told kTold[] = {{"may have applied", "that the switch may have applied the change"},
                                 {"write community", "the hint at the write community"},
                                 {"Taken by the switch", "which steps the switch took"},
                                 {"In doubt:", "which step is in doubt"},
                                 {"Not taken:", "which step the switch did not take"},
                                 {"not sent", "what was not sent"}};
    bool failureBoxed = false;
    for (const std::string& box : boxes) {
        // The outcome: a failure the box tells in the texts of the library's tables.
        for (const std::string& failure : KitTexts()) {
            if (box.find(failure) == std::string::npos) {
                continue;
            }
            failureBoxed = true;
            // A time-out is told also as the answer that did not come.
            const bool told = status.find(failure) != std::string::npos ||
                              (says(failure, "timed out") && says(status, "no answer"));
            if (!told) {
                untold.push_back("the box told \"" + failure +
                                 "\", the status line after the write does not: \"" + status + "\"");
            }
            break;
        }
        for (const Told& told : kTold) {
            if (says(box, told.Phrase) && !says(status, told.Phrase)) {
                untold.push_back(std::string("the box told ") + told.What +
                                 ", the status line after the write does not: \"" + status + "\"");
            }
        }
    }
    const bool saysOk = status.rfind("Get: Ok!", 0) == 0 || status.rfind("Set: Ok!", 0) == 0;
    if (refused && saysOk && !failureBoxed) {
        untold.push_back("the switch refused the write, yet the status line after it says \"" + status +
                         "\"");
    }
    std::sort(untold.begin(), untold.end());
    untold.erase(std::unique(untold.begin(), untold.end()), untold.end());
    return untold;
}

bool PointsAt(const QWidget* focus, const DrivenControl& control) {
    if (focus == nullptr || control.Control == nullptr) {
        return false;
    }
    return focus == control.Control || control.Control->isAncestorOf(focus) || focus == control.Box;
}

const char* UndrivableObject(const std::string& oid) {
    // SNMP-USER-BASED-SM-MIB and SNMP-VIEW-BASED-ACM-MIB.
    static const char* const kAgentOwn[] = {"1.3.6.1.6.3.15.", "1.3.6.1.6.3.16."};
    for (const char* prefix : kAgentOwn) {
        if (oid.rfind(prefix, 0) == 0) {
            return "the switch's agent keeps its user and view tables itself: their SETs never reach the "
                   "switch's log, and a changed view could shut the audit out";
        }
    }
    return nullptr;
}

std::string BareCaption(std::string caption) {
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) {
        caption.pop_back();
    }
    const std::size_t first = caption.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : caption.substr(first);
}

std::optional<ShownValue> ShownBy(const DrivenControl& control, bool byField) {
    QWidget* widget = control.Control;
    if (widget == nullptr || control.Var < 0 || control.Var >= control.Request->VarList.Count()) {
        return std::nullopt;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (byField) {
            const EditTarget target = TargetOfEdit(control, edit);
            return ShownText(control, edit->text(), UsesShiftJisCharSet(edit), &target);
        }
        return ShownText(control, edit->text(), UsesShiftJisCharSet(edit));
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (ShowsValueOutOfList(combo) || combo->currentIndex() < 0) {
            ShownValue shown;
            shown.Text = combo->placeholderText().toStdString();
            shown.Expected.Refusal = "it shows no item of its list";
            return shown;
        }
        return ShownText(control, combo->currentText(), UsesShiftJisCharSet(combo));
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        const VkSNMPRequest2Edits::EditBinding* binding = BindingOf(control);
        if (binding == nullptr || !binding->BitPositions.empty()) {
            return std::nullopt;
        }
        const VkOptionList* options = binding->Options != nullptr ? binding->Options : VarOf(control).options;
        const QString text = options != nullptr ? ToWidgetText(options->Item(box->isChecked() ? 1 : 0).label)
                                                : QString::fromLatin1(box->isChecked() ? "true" : "false");
        return ShownText(control, text, false);
    }
    if (auto* selector = qobject_cast<TStackingPortUitForm*>(widget)) {
        ShownValue shown;
        std::vector<int> ports;
        for (std::size_t k = 0; k < selector->PortBoxes.size(); ++k) {
            if (selector->PortBoxes[k]->isChecked()) {
                ports.push_back(static_cast<int>(k) + 1);
            }
        }
        for (int port : ports) {
            shown.Text += (shown.Text.empty() ? "ports " : ",") + std::to_string(port);
        }
        if (shown.Text.empty()) {
            shown.Text = "no port";
        }
        shown.Ports = std::move(ports);
        for (std::size_t k = 0; k < selector->PortBoxes.size(); ++k) {
            shown.Governed.push_back(static_cast<int>(k) + 1);
        }
        return shown;
    }
    if (auto* grid = qobject_cast<UnitPortGrid*>(widget)) {
        // Box p of unit u stands for position (u - 1) x 64 + p; the ports the grid does not show keep
        // their bits.
        ShownValue shown;
        std::vector<int> ports;
        for (const StackUnit& unit : grid->Units()) {
            for (int port = 1; port <= TStackingPortUitForm::kPortsPerUnit; ++port) {
                if (const QCheckBox* box = grid->PortBox(unit.number, port)) {
                    const int position = (unit.number - 1) * TStackingPortUitForm::kPortsPerUnit + port;
                    shown.Governed.push_back(position);
                    if (box->isChecked()) {
                        ports.push_back(position);
                        shown.Text += (shown.Text.empty() ? "ports " : ",") + std::to_string(position);
                    }
                }
            }
        }
        std::sort(shown.Governed.begin(), shown.Governed.end());
        std::sort(ports.begin(), ports.end());
        if (shown.Text.empty()) {
            shown.Text = "no port";
        }
        shown.Ports = std::move(ports);
        return shown;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        ShownValue shown;
        const std::string bytes = LabelBytes(label);
        shown.Text = bytes;
        const VkSNMPVar& var = VarOf(control);
        shown.Expected =
            ExpectedValue(var.syntax, var.options != nullptr ? var.options->LabelToValue(bytes) : bytes);
        return shown;
    }
    return std::nullopt;
}

namespace {

TabOrderJudge& TabJudge() {
    static TabOrderJudge judge;
    return judge;
}

} // namespace

void UseTabOrderJudge(TabOrderJudge judge) {
    TabJudge() = std::move(judge);
}

void JudgeTabOrder(QDialog* dialog, const std::string& where, DialogWriteAudit& audit) {
    if (!TabJudge() || dialog == nullptr || !audit.TabJudged.insert(where).second) {
        return;
    }
    for (const std::string& outcome : TabJudge()(dialog)) {
        audit.Findings.push_back({where, "", "Tab from the first control", "", outcome});
    }
}

void UseAuditSwitch(const SimSwitch& sim) {
    AuditSwitch() = sim;
}

namespace {

constexpr int kReadBackMs = 15000;

// "Hex-STRING: 41 42 " to "4142", "INTEGER: 3" to "3", "OID: .1.3.6" to "1.3.6": a value snmpget printed
// with numeric OIDs, enumerations and time ticks and strings in hexadecimal, as the SET log writes it.
std::optional<SimVarbind> ParseSnmpget(const std::string& oid, const QString& line) {
    const qsizetype equals = line.indexOf(QStringLiteral(" = "));
    if (equals < 0 || line.contains(QStringLiteral("No Such"))) {
        return std::nullopt;
    }
    const QString rest = line.mid(equals + 3).trimmed();
    if (rest == QStringLiteral("\"\"")) {
        return SimVarbind{oid, "octets", ""};
    }
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0) {
        return std::nullopt;
    }
    const QString type = rest.left(colon);
    QString value = rest.mid(colon + 1).trimmed();
    if (type == QStringLiteral("Hex-STRING")) {
        return SimVarbind{oid, "octets", value.remove(u' ').toUpper().toStdString()};
    }
    if (type == QStringLiteral("STRING")) {
        if (value.startsWith(u'"') && value.endsWith(u'"') && value.size() >= 2) {
            value = value.mid(1, value.size() - 2);
        }
        return SimVarbind{oid, "octets", value.toLatin1().toHex().toUpper().toStdString()};
    }
    if (type == QStringLiteral("OID")) {
        return SimVarbind{oid, "oid",
                          value.startsWith(u'.') ? value.mid(1).toStdString() : value.toStdString()};
    }
    if (type == QStringLiteral("IpAddress")) {
        return SimVarbind{oid, "ipaddress", value.toStdString()};
    }
    return SimVarbind{oid, type.toLower().toStdString(), value.section(u' ', 0, 0).toStdString()};
}

} // namespace

std::optional<SimVarbind> ReadFromSwitch(const std::string& oid) {
    QProcess get;
    get.start(QStringLiteral("snmpget"),
              {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On"),
               QStringLiteral("-Oe"), QStringLiteral("-Ot"), QStringLiteral("-Ox"), QStringLiteral("-r"),
               QStringLiteral("2"), QStringLiteral("127.0.0.1:%1").arg(AuditSwitch().Port()),
               QString::fromStdString(oid)});
    if (!get.waitForFinished(kReadBackMs) || get.exitCode() != 0) {
        return std::nullopt;
    }
    return ParseSnmpget(oid, QString::fromLatin1(get.readAllStandardOutput()).trimmed());
}

std::vector<std::string> ReadBackMismatches(const std::vector<std::pair<DrivenControl, ShownValue>>& shown,
                                            const std::string& suffix) {
    std::vector<std::string> mismatches;
    for (const auto& [control, value] : shown) {
        const std::string oid = std::string(control.Request->VarList.Item(control.Var).oid) + "." + suffix;
        const std::optional<SimVarbind> held = ReadFromSwitch(oid);
        if (!held) {
            mismatches.push_back(control.Name + " showed \"" + value.Text + "\"; the switch has no " + oid);
            continue;
        }
        if (const std::string mismatch = Mismatch(value, *held); !mismatch.empty()) {
            mismatches.push_back(control.Name + " showed \"" + value.Text + "\"; the switch holds " +
                                 mismatch);
        }
    }
    return mismatches;
}

bool SetOnSwitch(const std::string& oid, const std::string& type, const std::string& value) {
    return AuditSwitch().Control({"--set", oid, type, value}) == 0;
}

bool RemoveRowFromSwitch(VkSNMPRequest2Edits& request, int row) {
    const std::optional<std::string> suffix = IndexSuffix(request.VarList, RowIndexValues(request, row));
    if (!suffix) {
        return false;
    }
    std::vector<std::string> args;
    for (int i = 0; i < request.VarList.Count(); ++i) {
        args.insert(args.end(), {"--unset", std::string(request.VarList.Item(i).oid) + "." + *suffix});
    }
    return AuditSwitch().Control(args) == 0;
}

SlowAnswers::SlowAnswers(int ms, bool firstOnly) {
    AuditSwitch().Control({firstOnly ? "--delay-once" : "--delay", std::to_string(ms)});
}

SlowAnswers::~SlowAnswers() {
    if (timer_.joinable()) {
        timer_.join();
    }
    End();
}

void SlowAnswers::EndAfter(int ms) {
    if (!timer_.joinable()) {
        timer_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            End();
        });
    }
}

void SlowAnswers::EndSoon() {
    QTimer::singleShot(0, &context_, [this] { End(); });
}

void SlowAnswers::End() {
    if (!ended_.exchange(true)) {
        // The requests still waiting are answered now: slow only as long as the case needs.
        AuditSwitch().Control({"--delay", "0"});
        AuditSwitch().Control({"--answer-now"});
    }
}

namespace {

// The texts of the prompts and status a press brought, and the dialogs it opened.
std::string MessagesOf(const Pressed& pressed) {
    std::string messages = Joined(pressed.Messages);
    if (!pressed.Opened.empty()) {
        messages += (messages.empty() ? "" : " | ") + std::string("opened ") + Joined(pressed.Opened);
    }
    return messages;
}

// What `press` in the window came to, once the form has ended what it started.
Pressed PressIn(WriteForm& form, QWidget* window, const std::function<void()>& press) {
    Pressed pressed;
    const std::size_t mark = AuditSwitch().SetCount();
    QPointer<QWidget> shown(window);
    {
        StatusHistory status(form.StatusWidget());
        OpenedDialogs opened(window);
        press();
        WaitUntil([&] { return !form.Open() || !form.Busy(); }, kWriteEndMs);
        LastSettled() = SteadyMs();
        pressed.Opened = opened.Names();
        pressed.Focus = shown ? shown->focusWidget() : nullptr;
        pressed.StatusLines = status.Lines();
        pressed.Closed = !form.Open();
    }
    pressed.Sets = AuditSwitch().SetsSince(mark);
    for (const ScriptedPrompt::Shown& prompt : TestPrompt().shown) {
        const bool question = prompt.buttons != PromptButtons::Ok;
        if (question && TestPrompt().standing.count(prompt.text) == 0) {
            pressed.Questions.emplace_back(prompt.text, prompt.buttons);
        }
    }
    pressed.Messages = TakePromptTexts();
    pressed.Boxes = pressed.Messages;
    return pressed;
}

// The Enter key in the edit, as a user presses it after typing.
Pressed PressEnter(WriteForm& form, QLineEdit* edit) {
    return PressIn(form, edit->window(), [edit] {
        ActivateWindowOf(edit);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// How long the switch takes over each answer while a press during a read or a write is made (at most: it
// answers once the press has been made), and how long after the press made during a slowed write.
constexpr int kSlowAnswerMs = 300;
constexpr int kAnswerAfterPressMs = 30;
// How long a held key is down, and when its repeats come: the first kFirstRepeatMs after the press, then
// every kRepeatMs, as a keyboard's auto-repeat makes them (sooner than a desktop's default, so that several
// come within the hold, before and after the first press's write has told its outcome).
constexpr int kHeldKeyMs = 300;
constexpr int kFirstRepeatMs = 80;
constexpr int kRepeatMs = 40;
// Of the release-and-press pairs an X server makes of a held key, the toolkit marks as repeated those
// whose press it finds queued behind the release: every third here, the others not.
constexpr int kMarkedPairEvery = 3;
// How often the key events made meanwhile are handed on while a key is held.
constexpr int kKeyPollMs = 5;

// How the repeats of a held key come: presses marked auto-repeated with no release between them, or a
// release and a press carrying one stamp, as an X server makes them.
enum class Repeats { Marked, AsXServer };

struct MadeKey {
    int AfterMs = 0; // after the press
    QEvent::Type Type = QEvent::KeyPress;
    bool AutoRepeat = false;
};

// The events of a key held for kHeldKeyMs: its press, its repeats, its release.
std::vector<MadeKey> HeldKeyEvents(Repeats repeats) {
    std::vector<MadeKey> events{{0, QEvent::KeyPress, false}};
    int pair = 0;
    for (int at = kFirstRepeatMs; at < kHeldKeyMs; at += kRepeatMs) {
        if (repeats == Repeats::Marked) {
            events.push_back({at, QEvent::KeyPress, true});
            continue;
        }
        const bool marked = ++pair % kMarkedPairEvery == 0;
        events.push_back({at, QEvent::KeyRelease, marked});
        events.push_back({at, QEvent::KeyPress, marked});
    }
    events.push_back({kHeldKeyMs, QEvent::KeyRelease, false});
    return events;
}

// The focus widget of the window that takes keys now: a shown modal window, else the key's window, else
// the active one.
QWidget* KeyReceiver(QWidget* window) {
    QWidget* taking = QApplication::activeModalWidget();
    if (taking == nullptr || !taking->isVisible()) {
        taking = window != nullptr && window->isVisible() ? window : QApplication::activeWindow();
    }
    if (taking == nullptr) {
        return nullptr;
    }
    QWidget* focus = taking->focusWidget();
    return focus != nullptr ? focus : taking;
}

// A key event as the window system delivers it: a press offered to the shortcuts first.
void DeliverKey(QWidget* window, int key, QEvent::Type type, quint64 stamp, bool autoRepeat) {
    QWidget* receiver = KeyReceiver(window);
    if (receiver == nullptr) {
        return;
    }
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    if (type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(receiver, stamp, key, Qt::NoModifier, text, autoRepeat)) {
        return;
    }
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    event.setTimestamp(stamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(receiver, &event);
}

// The key held on the focused button as a keyboard holds it: each event stamped when it is made and
// handed on at the first processing of window messages after that (a write that blocks holds them
// meanwhile, as the window system queues them) to the focus widget of the window that takes keys then.
// Returns once the key has been released and every event handed on.
void HoldKeyAsMade(QAbstractButton* button, int key, Repeats repeats) {
    const QPointer<QWidget> window(button->window());
    const std::vector<MadeKey> events = HeldKeyEvents(repeats);
    const quint64 down = EventStampNow();
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;
    // Re-entered where an event opens a window of its own loop: the next events go to that window.
    const auto handOn = [&] {
        while (next < events.size() && events[next].AfterMs <= clock.elapsed()) {
            const MadeKey& made = events[next++];
            DeliverKey(window, key, made.Type, down + static_cast<quint64>(made.AfterMs), made.AutoRepeat);
            if (next == events.size()) {
                // Nothing follows the key's last release: one held back to learn whether a press of its
                // stamp comes next is the user's, and clicks now.
                PressGuard::DeliverHeldRelease();
            }
        }
    };
    QTimer poll;
    poll.setInterval(kKeyPollMs);
    QObject::connect(&poll, &QTimer::timeout, handOn);
    poll.start();
    handOn();
    WaitUntil([&] { return next == events.size(); }, kWriteEndMs);
}

// The focus on the button, as a keyboard user puts it there before pressing Space or Enter.
void FocusForKeys(QAbstractButton* button) {
    ActivateWindowOf(button);
    button->setFocus(Qt::TabFocusReason);
}

// What a case's press asks of the form: that presses of that kind on its button have not run yet.
std::string PressRunKey(const WriteForm& form, const std::string& where, PressKind how) {
    const QAbstractButton* button = form.WriteButton();
    std::ostringstream key;
    key << where << '\n'
        << (button != nullptr ? button->text().toStdString() : std::string()) << '\n'
        << static_cast<const void*>(form.Request()) << '\n'
        << static_cast<int>(how);
    return key.str();
}

// Whether the message is a read's status line ("Get: ..."): it tells the read's outcome, not a write's.
bool IsReadStatus(const std::string& message) {
    static const std::string prefix = [] {
        const std::string& line = StatusTemplates.Line(0);
        return line.substr(0, line.find("[ERROR]"));
    }();
    return !prefix.empty() && message.rfind(prefix, 0) == 0;
}

// Whether the message tells of a reply taken for a request it does not answer.
bool TellsOfAnotherReply(const std::string& message) {
    return message.find("Invalid Pdu") != std::string::npos ||
           message.find("bindings asked") != std::string::npos;
}

std::string Described(const SimSet& set) {
    std::string text;
    for (const SimVarbind& vb : set.varbinds) {
        text += (text.empty() ? "" : ", ") + vb.oid + "=" + vb.value;
    }
    return text + " (" + set.status + ")";
}

// The messages of a press as a single press's are compared: prompts, the status line and the dialogs it
// opened, the value typed put as "<typed>".
std::vector<std::string> ComparedMessages(const Pressed& pressed, const QString& typed) {
    std::vector<std::string> messages = pressed.Messages;
    for (const std::string& opened : pressed.Opened) {
        messages.push_back("opened " + opened);
    }
    // Only a value with letters, long enough not to be a part of a word: a number is alike in both
    // already, and its digits may be a time's.
    const bool letters = std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isLetter(); });
    const std::string value = letters && typed.size() >= 4 ? typed.toStdString() : std::string();
    for (std::string& message : messages) {
        for (std::size_t at = value.empty() ? std::string::npos : message.find(value);
             at != std::string::npos; at = message.find(value, at + 7)) {
            message.replace(at, value.size(), "<typed>");
        }
    }
    return messages;
}

// The error the switch refuses a write with in the cases of a refused write.
constexpr const char* kRefusal = "inconsistentValue";

bool IsRefusal(PressKind how) {
    return how == PressKind::RefusedLast || how == PressKind::RefusedFirst;
}

// The column under which the switch is to refuse a SET in a case of a refused write, judged by the SETs of
// the single press that measures it: for the last SET, a variable no SET before it carries; for the first
// (of a write of several SETs), any of its variables. Empty where there is no such SET.
std::string ColumnToRefuse(const PressRecord& measure, PressKind how, const VkSNMPRequest2Edits& request) {
    const std::vector<std::set<int>>& sets = measure.VarsBySet;
    if (sets.empty() || (how == PressKind::RefusedFirst && sets.size() < 2)) {
        return {};
    }
    if (how == PressKind::RefusedFirst) {
        return sets.front().empty() ? std::string() : request.VarList.BaseOid(*sets.front().begin());
    }
    for (int var : sets.back()) {
        if (std::none_of(sets.begin(), sets.end() - 1,
                         [var](const std::set<int>& set) { return set.count(var) > 0; })) {
            return request.VarList.BaseOid(var);
        }
    }
    return {};
}

// The switch refuses the next SET that carries a varbind under the column; RefuseNoMore ends a refusal no
// SET met.
void RefuseNextSet(const std::string& column) {
    AuditSwitch().Control({"--refuse-sets", "1", kRefusal, column});
}
void RefuseNoMore() {
    AuditSwitch().Control({"--refuse-sets", "0", kRefusal});
}

std::set<int> VarsOf(const std::vector<SimSet>& sets, const VkSNMPRequest2Edits& request) {
    std::set<int> vars;
    for (const SimSet& set : sets) {
        for (const SimVarbind& vb : set.varbinds) {
            if (const int var = PlaceOf(request, vb.oid).Var; var >= 0) {
                vars.insert(var);
            }
        }
    }
    return vars;
}

// How a press other than one click went against the single press before it (`once`; none where that
// wrote nothing): what it did that one press does not, each as a finding's outcome.
std::vector<std::string> PressGaps(const PressRecord* once, const Pressed& pressed, const QString& typed,
                                   const VkSNMPRequest2Edits& request, PressKind how) {
    std::vector<std::string> gaps;
    if (once != nullptr && pressed.Sets.size() > once->Sets) {
        std::string sent;
        for (const SimSet& set : pressed.Sets) {
            sent += (sent.empty() ? "" : " | ") + Described(set);
        }
        gaps.push_back(std::to_string(pressed.Sets.size()) + " SETs went out where one press sends " +
                       std::to_string(once->Sets) + ": " + sent);
    } else {
        for (std::size_t k = 1; k < pressed.Sets.size(); ++k) {
            const SimSet& set = pressed.Sets[k];
            const auto earlier = pressed.Sets.begin() + static_cast<std::ptrdiff_t>(k);
            if (std::any_of(pressed.Sets.begin(), earlier,
                            [&](const SimSet& sent) { return SetsOf({sent}) == SetsOf({set}); })) {
                gaps.push_back("the same SET went out again: " + Described(set));
                break;
            }
        }
    }
    if (once == nullptr) {
        return gaps;
    }
    if (how == PressKind::DuringRead) {
        const std::set<int> sent = VarsOf(pressed.Sets, request);
        std::string missing;
        for (int var : once->Vars) {
            if (sent.count(var) == 0) {
                missing += (missing.empty() ? "" : ", ") + request.VarList.Item(var).label;
            }
        }
        if (!missing.empty()) {
            gaps.push_back("the write left out what it sends at rest: " + missing);
        }
        return gaps;
    }
    if (once->Taken && once->StaysOpen && pressed.Closed) {
        gaps.push_back(
            "the dialog closed, where one press leaves it open: a press went on to another button");
    }
    if (once->Taken && !pressed.Sets.empty() && pressed.Sets.front().status == "noError") {
        std::string extra;
        for (const std::string& message : ExtraMessages(once->Messages, ComparedMessages(pressed, typed))) {
            extra += (extra.empty() ? "" : " | ") + message;
        }
        if (!extra.empty()) {
            gaps.push_back("after the switch took the write, the form said what one press does not: " +
                           extra);
        }
    }
    return gaps;
}

// Where the dialog asked a question whose default answer (Yes, Ok) wrote nothing, a user goes on: the
// dialog may now show what the user meant, so that pressing again writes it (a route shown as the default
// route the user meant), or it left the values for the user to change, and the other answer (No, Cancel)
// writes them; that answer is given to the question from then on. After the default answer the control
// still shows what the user chose. Returns the press that wrote, else the last one.
Pressed PressPastQuestion(const DrivenControl& control, const QString& chosen, const Pressed& asked,
                          DialogWriteAudit& audit, const std::function<void(std::string)>& find,
                          const std::function<Pressed()>& pressAgain) {
    ++audit.Cases;
    if (TextOf(control) != chosen) {
        find("the default answer to \"" + asked.Questions.front().first.toStdString() +
             "\" wrote nothing, and the control shows \"" + TextOf(control).toStdString() +
             "\" in place of what was chosen");
    }
    Pressed again = pressAgain();
    if (!again.Sets.empty()) {
        return again;
    }
    for (const auto& [text, buttons] : asked.Questions) {
        TestPrompt().standing[text] =
            buttons == PromptButtons::OkCancel ? PromptResult::Cancel : PromptResult::No;
    }
    return pressAgain();
}

// What a write the switch refused left unsaid or did again, each found: a refusal that no box and no status
// line told, a refused SET sent again. A press where no SET met the refusal is noted as not driven.
void JudgeRefusedWrite(const Pressed& pressed, const std::string& caseName, const std::string& where,
                       const DrivenControl& control, DialogWriteAudit& audit,
                       const std::function<void(std::string)>& find) {
    const auto refused = std::find_if(pressed.Sets.begin(), pressed.Sets.end(),
                                      [](const SimSet& set) { return set.status != "noError"; });
    if (refused == pressed.Sets.end()) {
        audit.NotDriven.push_back(
            {where, control.Name, caseName + ": no SET of the write met the switch's refusal"});
        return;
    }
    if (pressed.Messages.empty() && pressed.StatusLines.empty()) {
        find("the switch refused the write (" + refused->status + "), and nothing was said");
    }
    for (auto later = refused + 1; later != pressed.Sets.end(); ++later) {
        if (SetsOf({*later}) == SetsOf({*refused})) {
            find("the SET the switch refused went out again: " + Described(*later));
            break;
        }
    }
}

} // namespace

Pressed PressWrite(WriteForm& form, PressKind how, const std::function<void()>& atClick) {
    QPointer<QAbstractButton> button = form.WriteButton();
    bool inFlight = false;
    bool enabled = true;
    Pressed pressed = PressIn(form, button->window(), [&] {
        switch (how) {
        case PressKind::Once:
        case PressKind::Measure:
            PressAsUser(button);
            break;
        case PressKind::QueuedTwice:
            ActivateWindowOf(button);
            QueueDoubleClick(button);
            // The first click is handled, the second while the first one's write runs or right after it.
            QCoreApplication::processEvents();
            break;
        case PressKind::DoubleClick:
            ActivateWindowOf(button);
            DoubleClick(button);
            break;
        case PressKind::SpaceTwice:
        case PressKind::EnterTwice:
            FocusForKeys(button);
            PressKeyTwice(button, how == PressKind::SpaceTwice ? Qt::Key_Space : Qt::Key_Return);
            break;
        case PressKind::HeldEnter:
        case PressKind::HeldEnterAsXServer:
        case PressKind::HeldSpaceAsXServer:
            // The key goes down after the write of the press before had told its outcome, as a user's
            // next deliberate press does.
            FocusForKeys(button);
            WaitPastSettled(QGuiApplication::styleHints()->mouseDoubleClickInterval() + kDeliberateMs);
            HoldKeyAsMade(button, how == PressKind::HeldSpaceAsXServer ? Qt::Key_Space : Qt::Key_Return,
                          how == PressKind::HeldEnter ? Repeats::Marked : Repeats::AsXServer);
            break;
        case PressKind::RefusedLast:
        case PressKind::RefusedFirst:
            PressAsUser(button);
            break;
        case PressKind::KeyDuringWrite: {
            // Space, and Space again while the slowed write it started is out, to whatever has the focus
            // then: made later than the double-click interval, so that it is the write under way that must
            // refuse it, and well before the slowed answer. A write that does not block takes it as made;
            // one that blocks holds the window messages, so the press made meanwhile is handled after it.
            FocusForKeys(button);
            SlowAnswers slow(kSlowAnswerMs);
            const int againMs =
                std::min(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20, kSlowAnswerMs / 2);
            bool again = false;
            qint64 firstMade = 0;
            QObject context;
            // Stamped againMs after the first press was handled: during the write, however late the
            // program gets to it.
            const auto pressAgain = [&] {
                if (again || firstMade == 0) {
                    return;
                }
                again = true;
                QWidget* focus = QApplication::focusWidget();
                const auto since = static_cast<int>(SteadyMs() - firstMade);
                QueueKeyPressMadeAgo(focus != nullptr ? focus : button.data(), Qt::Key_Space,
                                     std::max(since - againMs, 0));
                slow.EndSoon();
            };
            QObject::connect(button, &QAbstractButton::pressed, &context, [&] {
                if (firstMade == 0) {
                    firstMade = SteadyMs();
                    QTimer::singleShot(againMs, &context, pressAgain);
                    // The answer comes soon after the press made again, also where the write blocks.
                    slow.EndAfter(againMs + kAnswerAfterPressMs);
                }
            });
            PressKey(button, Qt::Key_Space);
            WaitUntil([&] { return again || !form.Busy(); }, kWriteEndMs);
            pressAgain();
            QCoreApplication::processEvents();
            break;
        }
        case PressKind::DuringRead: {
            // The press comes when the program first takes the user's input after the read has started, as
            // a user's click made then: at once after an asynchronous start, between the rows of a walk
            // that blocks; a read that blocks takes none while it waits for its answer.
            SlowAnswers slow(kSlowAnswerMs, true);
            bool done = false;
            QObject context;
            AtUsersTurn(&context, [&] {
                inFlight = form.Busy();
                if (button) {
                    enabled = button->isEnabled();
                    slow.EndSoon();
                    if (atClick) {
                        atClick();
                    }
                    PressAsUser(button);
                }
                done = true;
            });
            form.StartRead();
            WaitUntil([&] { return done; }, kWriteEndMs);
            break;
        }
        }
    });
    // Only a press that started a write makes the guard take a press within the interval for a second click.
    if (button && !pressed.Sets.empty()) {
        NotePressed(button);
    }
    pressed.ReadInFlight = inFlight;
    pressed.WriteEnabled = enabled;
    return pressed;
}

std::vector<EditCase> CasesOf(const DrivenControl& control) {
    QWidget* widget = control.Control;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        std::vector<EditCase> cases = EditCases(TargetOfEdit(control, edit), edit->text());
        if (const std::vector<QString> taken = DialogTakes(control); !taken.empty()) {
            // The valid values (of a single press, of Enter, of the presses) are those the dialog takes.
            std::size_t next = 0;
            for (EditCase& each : cases) {
                if (each.Kind == CaseKind::Valid || each.Kind == CaseKind::EnterKey) {
                    each.Text = taken[next++ % taken.size()];
                }
            }
        }
        return cases;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The next item, and for the presses the same item again: the dialog took it, and says the same of
        // it as of the single press that measures them. A new row's index item names a row of its own: the
        // items after it (the first again where there are no more).
        std::vector<QString> items;
        for (int k = 1; k <= combo->count(); ++k) {
            const int index = (std::max(combo->currentIndex(), 0) + k) % combo->count();
            if (index != combo->currentIndex() && !combo->itemText(index).isEmpty()) {
                items.push_back(combo->itemText(index));
            }
        }
        if (items.empty()) {
            return {};
        }
        const VkSNMPVarList& vars = control.Request->VarList;
        const bool index = IsWalkKind(vars.Kind) && control.Var < vars.IndexCount;
        std::vector<EditCase> cases{{CaseKind::Valid, items.front()}};
        for (EditCase& press :
             PressCases(index && items.size() > 1 ? std::vector<QString>(items.begin() + 1, items.end())
                                                  : std::vector<QString>{items.front()})) {
            cases.push_back(std::move(press));
        }
        return cases;
    }
    if (qobject_cast<QCheckBox*>(widget) != nullptr ||
        qobject_cast<TStackingPortUitForm*>(widget) != nullptr ||
        qobject_cast<UnitPortGrid*>(widget) != nullptr) {
        // Each press toggles it again.
        std::vector<EditCase> cases{{CaseKind::Valid, QString::fromLatin1(kToggle)}};
        for (EditCase& press : PressCases({QString::fromLatin1(kToggle)})) {
            cases.push_back(std::move(press));
        }
        return cases;
    }
    return {};
}

std::vector<QString> ValidValues(const DrivenControl& control, std::size_t count) {
    auto* edit = qobject_cast<QLineEdit*>(control.Control.data());
    if (edit == nullptr) {
        return {};
    }
    if (std::vector<QString> taken = DialogTakes(control); !taken.empty()) {
        taken.resize(std::min(taken.size(), count));
        return taken;
    }
    return ValidTexts(TargetOfEdit(control, edit), QString(), count);
}

std::optional<EditCase> SecondValidCase(const DrivenControl& control) {
    auto* edit = qobject_cast<QLineEdit*>(control.Control.data());
    if (edit == nullptr) {
        return std::nullopt;
    }
    std::vector<QString> valid = DialogTakes(control);
    std::erase(valid, edit->text());
    if (valid.empty()) {
        valid = ValidTexts(TargetOfEdit(control, edit), edit->text());
    }
    if (valid.empty()) {
        return std::nullopt;
    }
    return EditCase{CaseKind::Valid, valid.back()};
}

CaseRun RunCase(WriteForm& form, const DrivenControl& control, const EditCase& edit, const std::string& where,
                DialogWriteAudit& audit) {
    QWidget* widget = control.Control;
    if (widget == nullptr || !form.Open() || !widget->isEnabled()) {
        return CaseRun::NotRun;
    }
    // A read-only edit takes no input, as a disabled one.
    if (auto* line = qobject_cast<QLineEdit*>(widget); line != nullptr && line->isReadOnly()) {
        return CaseRun::NotRun;
    }
    if (edit.Press != PressKind::Once &&
        ((edit.Press == PressKind::DuringRead && !form.CanRead()) ||
         !audit.PressesRun.insert(PressRunKey(form, where, edit.Press)).second)) {
        return CaseRun::Judged;
    }
    // A refused write is measured by the single press before it: the SET the switch is to refuse.
    std::string refusedColumn;
    if (IsRefusal(edit.Press)) {
        const auto measure = audit.AtRest.find(where + "\n" + control.Name);
        if (measure != audit.AtRest.end()) {
            refusedColumn = ColumnToRefuse(measure->second, edit.Press, *form.Request());
        }
        if (refusedColumn.empty()) {
            return CaseRun::Judged;
        }
    }
    const QString before = TextOf(control);
    // What the form says counts from here: an edit that moves on by itself once full is checked, and
    // may refuse its text, while it is typed.
    TakePromptTexts();
    form.ClearStatus();
    const std::string statusBefore = form.Status();
    GiveWhatTheWriteNeeds(control);
    form.Take(control);
    if (!Apply(control, edit)) {
        return CaseRun::NotRun;
    }
    const std::vector<std::string> whileTyped = TakePromptTexts();
    const QString typed = TextOf(control);
    const std::optional<ShownValue> shown = ShownBy(control, true);
    if (!shown) {
        return CaseRun::NotRun;
    }
    const VkSNMPRequest2Edits& request = *form.Request();
    const bool index = IsWalkKind(request.VarList.Kind) && control.Var < request.VarList.IndexCount;
    // The row the SET must address, as the controls name it now, and what the other controls show now
    // and when each write reads them (a step may show a value just before its SET, and an editor is
    // emptied after a write).
    const std::optional<std::string> suffix = form.Suffix();
    const std::vector<DrivenControl> bound = form.Bound();
    const auto others = [&] {
        std::map<int, std::pair<std::string, ShownValue>> shownNow;
        if (std::optional<ShownValue> own = ShownBy(control, true)) {
            shownNow.emplace(control.Var, std::make_pair(control.Name, std::move(*own)));
        }
        for (const DrivenControl& other : bound) {
            if (other.Var == control.Var || other.Control == control.Control ||
                shownNow.count(other.Var) > 0) {
                continue;
            }
            if (std::optional<ShownValue> value = ShownBy(other)) {
                shownNow.emplace(other.Var, std::make_pair(other.Name, std::move(*value)));
            }
        }
        return shownNow;
    };
    const std::map<int, std::pair<std::string, ShownValue>> beforePress = others();
    std::vector<std::map<int, std::pair<std::string, ShownValue>>> atWrites;
    const auto press = [&](const std::function<Pressed()>& how) {
        form.WatchWrites([&] { atWrites.push_back(others()); });
        Pressed pressed = how();
        form.WatchWrites(nullptr);
        // Only the SETs of this form's request count: a dialog may write another request of its own
        // after a refusal (a second table it writes whatever the first one's outcome).
        std::erase_if(pressed.Sets, [&](const SimSet& set) {
            return std::none_of(set.varbinds.begin(), set.varbinds.end(),
                                [&](const SimVarbind& vb) { return PlaceOf(request, vb.oid).Var >= 0; });
        });
        pressed.Messages.insert(pressed.Messages.begin(), whileTyped.begin(), whileTyped.end());
        if (form.Open() && form.Status() != statusBefore) {
            pressed.Messages.push_back(form.Status());
        }
        return pressed;
    };
    const std::string caseName = CaseTitle(edit);
    const auto find = [&](std::string outcome) {
        audit.Findings.push_back({where, control.Name, caseName, shown->Text, std::move(outcome)});
    };
    auto* line = qobject_cast<QLineEdit*>(widget);
    Pressed pressed;
    std::optional<std::map<int, std::pair<std::string, ShownValue>>> atClick;
    if (edit.Kind == CaseKind::EnterKey && line != nullptr) {
        // Enter is judged as the press it makes: a write it sends as any write; where it sends none, the
        // edit must still hold what was typed (for the press the user makes next).
        pressed = press([&] { return PressEnter(form, line); });
        if (pressed.Sets.empty()) {
            ++audit.Cases;
            const std::string messages = MessagesOf(pressed);
            const std::string said = messages.empty() ? "nothing was said" : "the form said: " + messages;
            if (!form.Open()) {
                find("Enter closed the dialog and wrote nothing: what was typed is lost; " + said);
            } else if (line->text() != typed) {
                find("Enter put \"" + line->text().toStdString() +
                     "\" in place of what was typed, and wrote nothing; " + said);
            }
            if (form.Open()) {
                line->setText(before);
            }
            return CaseRun::Judged;
        }
        audit.EnterWrote.push_back({where, control.Name, "Enter wrote"});
    } else {
        // A write pressed during a read is judged by what the controls showed at the click: the read may
        // have filled them before it (one that blocks has ended by then), or may fill them after it.
        if (!refusedColumn.empty()) {
            RefuseNextSet(refusedColumn);
        }
        pressed = press([&] { return PressWrite(form, edit.Press, [&] { atClick = others(); }); });
        if (!refusedColumn.empty()) {
            RefuseNoMore();
        }
        if (edit.Press == PressKind::Once && edit.Kind == CaseKind::Valid && pressed.Sets.empty() &&
            !pressed.Questions.empty()) {
            // The dialog asked, the default answer wrote nothing: a user's way on is pressed.
            pressed = PressPastQuestion(control, typed, pressed, audit, find,
                                        [&] { return press([&] { return PressWrite(form); }); });
        }
        if (atClick) {
            atWrites = {*atClick};
        }
    }
    const bool duringRead = edit.Press == PressKind::DuringRead && pressed.ReadInFlight;
    // A read that ended before the click filled the field with the switch's value: what was typed was
    // never pressed, and the write of what the switch holds may leave the field out.
    const bool refilled =
        atClick && atClick->count(control.Var) > 0 && atClick->at(control.Var).second.Text != shown->Text;
    if (atWrites.empty() && !pressed.Sets.empty() && form.KeepsControlsAfterWrite()) {
        atWrites.push_back(others());
    }
    if (edit.Press == PressKind::DuringRead && !pressed.ReadInFlight) {
        audit.NotDriven.push_back(
            {where, control.Name,
             "pressed during a read: the read had ended before the press came (a read that blocks "
             "takes no click while it runs), so the write was judged as at rest"});
    }
    ++audit.Cases;
    audit.Sets += static_cast<int>(pressed.Sets.size());
    const std::string messages = MessagesOf(pressed);
    const std::string said = messages.empty() ? std::string("nothing was said") : messages;
    const bool writable =
        (shown->Expected.Value.has_value() || (shown->Ports && shown->Expected.Refusal.empty())) &&
        (!index || suffix.has_value());
    for (const std::string& message : pressed.Messages) {
        if (TellsOfAnotherReply(message)) {
            find("a reply was taken for that of another request: " + message);
        }
    }
    for (const std::string& fault : StatusLineFaults(pressed.StatusLines)) {
        find(fault);
    }
    // After every write the status line tells what its boxes told: its outcome, its doubt, its hint.
    const bool switchRefused = std::any_of(pressed.Sets.begin(), pressed.Sets.end(),
                                           [](const SimSet& set) { return set.status != "noError"; });
    if (!pressed.Sets.empty() && form.Open()) {
        for (const std::string& untold : UntoldInStatusLine(pressed.Boxes, form.Status(), switchRefused)) {
            find(untold);
        }
    }

    if (pressed.Sets.empty()) {
        // The agent answers some SETs itself without passing them on to the switch's store and log (a
        // NULL binding, wrongType): the program's message shows the SET went out.
        const auto agentAnswered =
            std::find_if(pressed.Messages.begin(), pressed.Messages.end(),
                         [](const std::string& text) { return text.find("(SNMP) ") != std::string::npos; });
        if (agentAnswered != pressed.Messages.end()) {
            find("a SET went out that the switch's agent refused before its log: " + *agentAnswered);
            return CaseRun::Judged;
        }
        if (refilled) {
            return CaseRun::Judged; // the read before the click put back what the switch holds: nothing to
                                    // write
        }
        if (duringRead) {
            // Nothing written while the read ran: the button was disabled, or the form said why.
            const bool toldOfWrite = std::any_of(pressed.Messages.begin(), pressed.Messages.end(),
                                                 [](const std::string& text) { return !IsReadStatus(text); });
            if (!toldOfWrite && pressed.WriteEnabled) {
                find("pressed while the read was in flight: nothing was written, and nothing was said" +
                     (messages.empty() ? std::string() : " (the read's status only: " + messages + ")"));
            }
            if (line != nullptr && form.Open()) {
                line->setText(before);
            }
            return CaseRun::Judged;
        }
        if (edit.Kind == CaseKind::Emptied && shown->Expected.Value && shown->Expected.Value->empty() &&
            suffix && !index) {
            const std::optional<SimVarbind> held =
                ReadFromSwitch(std::string(VarOf(control).oid) + "." + *suffix);
            if (held && held->value.empty()) {
                return CaseRun::Judged; // nothing to write: the switch holds the field empty already
            }
        }
        if (edit.Kind == CaseKind::UnshownTyped || edit.Kind == CaseKind::UnshownPasted) {
            const std::optional<std::string> bytes = WidgetBytes(typed, UsesShiftJisCharSet(widget));
            const std::optional<unsigned char> unshown = bytes ? UnshownByte(*bytes) : std::nullopt;
            const std::string unsaid =
                unshown && !pressed.Messages.empty() ? UnsaidOfCharacter(pressed.Messages, *unshown) : "";
            if (!unsaid.empty()) {
                find("refused without " + unsaid + ": " + said);
            }
        }
        // A refusal names the field where its message holds the field's caption, or where it puts the
        // focus on the field (a dialog whose message is the system's own text points at the field so).
        const bool named = NamesField(pressed.Messages, control) ||
                           (!pressed.Messages.empty() && PointsAt(pressed.Focus, control));
        // A dialog's own check answers in the dialog's own words, the texts it was given; the kit's
        // refusals (an input rule, a value its syntax cannot take, the generic editor's) must name the
        // field.
        const bool ownWords = !pressed.Messages.empty() &&
                              std::none_of(pressed.Messages.begin(), pressed.Messages.end(), IsKitText);
        CaseRun run = CaseRun::Judged;
        const bool kitRefusal = std::any_of(pressed.Messages.begin(), pressed.Messages.end(), IsKitText);
        if (edit.Kind == CaseKind::Valid && writable && kitRefusal) {
            // The kit refused a value of the syntax and the rule: nothing a dialog asked for.
            find("nothing was written: " + said);
        } else if (edit.Kind == CaseKind::Valid && writable && !pressed.Messages.empty()) {
            // The dialog takes fewer values than the syntax and the rule allow (a rule of its own, a
            // value another field must allow), and says so.
            audit.NotDriven.push_back(
                {where, control.Name,
                 (edit.Press == PressKind::Once ? std::string() : caseName + ": ") +
                     "the dialog refused the value derived from its syntax and rule: " + said});
            run = CaseRun::NotWritten;
            // A press otherwise than once the dialog refused is made again where it takes the value.
            audit.PressesRun.erase(PressRunKey(form, where, edit.Press));
        } else if (edit.Kind == CaseKind::Valid && writable) {
            find("nothing was written, and nothing was said");
        } else if (!named) {
            if (ownWords) {
                ++audit.OwnWords; // a refusal in the dialog's own words, counted apart too
            }
            const std::string focus =
                pressed.Focus ? pressed.Focus->objectName().toStdString() : std::string();
            find("refused without naming the field: " + said +
                 (focus.empty() ? std::string() : " (the focus is on " + focus + ")"));
        }
        if (line != nullptr && form.Open()) {
            const QString after = line->text();
            if (after != typed && after != before) {
                find("after the refusal the edit shows \"" + after.toStdString() +
                     "\", not what it held before (\"" + before.toStdString() + "\")");
            }
            // The next case starts from what the edit held, not from a value the form refuses.
            line->setText(before);
        }
        // A press otherwise than once ends none of the control's cases: those of a single press did.
        return edit.Press == PressKind::Once ? run : CaseRun::Judged;
    }

    bool carried = false;
    for (std::size_t k = 0; k < pressed.Sets.size(); ++k) {
        const SimSet& set = pressed.Sets[k];
        const auto& shownAtWrite = atWrites.size() == pressed.Sets.size() ? atWrites[k]
                                   : atWrites.empty()                     ? beforePress
                                                                          : atWrites.back();
        const std::string answered =
            set.status == "noError" ? "" : " (the switch answered " + set.status + ")";
        for (const SimVarbind& vb : set.varbinds) {
            const VarbindPlace place = PlaceOf(request, vb.oid);
            if (place.Var < 0) {
                continue;
            }
            if (index) {
                carried = true;
                if (!writable) {
                    find("written though " +
                         (shown->Expected.Refusal.empty() ? std::string("it names no row")
                                                          : shown->Expected.Refusal) +
                         ": the switch received " + vb.oid + answered);
                    break;
                }
            }
            if (suffix && place.Suffix != *suffix) {
                find("the SET addressed " + vb.oid + ", not the row " + *suffix + answered);
            }
            if (place.Var == control.Var) {
                carried = true;
                // The control is judged by what it showed when the write read it: the kit may choose the
                // value to write in it (the active status of a row put back into service), a check may
                // complete what was typed (four hexadecimal digits). A text put back to what the control
                // held before it was typed is no such completion.
                const auto atWrite = shownAtWrite.find(control.Var);
                const bool readAtWrite = atWrite != shownAtWrite.end();
                const ShownValue& judged = readAtWrite ? atWrite->second.second : *shown;
                if (readAtWrite && edit.Press != PressKind::DuringRead && judged.Text != shown->Text &&
                    judged.Text == before.toStdString() && !CheckCompletes(control, typed, judged.Text)) {
                    find("the write took back \"" + judged.Text + "\" in place of what was typed" + answered);
                }
                const std::string mismatch = Mismatch(judged, vb);
                if (!mismatch.empty()) {
                    find("the switch received " + mismatch + answered);
                }
                continue;
            }
            if (IsWalkKind(request.VarList.Kind) && place.Var < request.VarList.IndexCount) {
                continue; // an index column is checked by the suffix
            }
            const auto other = shownAtWrite.find(place.Var);
            if (other == shownAtWrite.end()) {
                continue; // no control shows it: a value the dialog gives itself
            }
            const std::string mismatch = Mismatch(other->second.second, vb);
            if (!mismatch.empty()) {
                find("the SET also carried " + other->second.first + ": it showed \"" +
                     other->second.second.Text + "\", the switch received " + mismatch + answered);
            }
        }
    }
    if (!refusedColumn.empty()) {
        JudgeRefusedWrite(pressed, caseName, where, control, audit, find);
        return CaseRun::Judged;
    }
    // The single press of the same value is the measure where there is one (a combo box's item, a box's
    // state, whose messages may differ by value), else the control's last one.
    const std::string atRest = where + "\n" + control.Name;
    if (edit.Press != PressKind::Once && edit.Press != PressKind::Measure && !refilled) {
        auto once = audit.AtRest.find(atRest + "\n" + shown->Text);
        if (once == audit.AtRest.end()) {
            once = audit.AtRest.find(atRest);
        }
        std::string gaps;
        for (const std::string& gap : PressGaps(once != audit.AtRest.end() ? &once->second : nullptr, pressed,
                                                typed, request, edit.Press)) {
            gaps += (gaps.empty() ? "" : "; ") + gap;
        }
        if (!gaps.empty()) {
            find(gaps);
        }
    } else if (edit.Kind == CaseKind::Valid) {
        std::vector<std::set<int>> bySet;
        for (const SimSet& set : pressed.Sets) {
            bySet.push_back(VarsOf({set}, request));
        }
        const PressRecord record{pressed.Sets.size(),
                                 VarsOf(pressed.Sets, request),
                                 std::move(bySet),
                                 ComparedMessages(pressed, typed),
                                 pressed.Sets.front().status == "noError",
                                 !pressed.Closed};
        audit.AtRest[atRest] = record;
        audit.AtRest[atRest + "\n" + shown->Text] = record;
    }
    // A question the user answered the other way during the press (such as No to writing a list without
    // the methods it names as ineffective) told what the write leaves out, and the user chose that.
    const bool leftOutAsAnswered =
        std::any_of(pressed.Messages.begin(), pressed.Messages.end(), [](const std::string& message) {
            return TestPrompt().standing.count(QString::fromStdString(message)) > 0;
        });
    if (!carried && !refilled && leftOutAsAnswered) {
        return CaseRun::Judged;
    }
    if (!carried && !refilled && (edit.Kind == CaseKind::Valid || edit.Kind == CaseKind::EnterKey)) {
        // The write goes on without the field, which is open for input and shows a value of its own: what
        // the user typed is silently dropped. A field a write leaves out must be disabled or read-only.
        find("enabled, yet the write went out without it" +
             (messages.empty() ? std::string() : "; the form said: " + messages));
        return edit.Kind == CaseKind::Valid && edit.Press == PressKind::Once ? CaseRun::LeftOut
                                                                             : CaseRun::Judged;
    }
    if (!carried && !refilled && edit.Kind != CaseKind::Emptied) {
        // An emptied field may be left out: the switch keeps its value. Any other value is refused or sent.
        find("the SET went out without the field, and " +
             (messages.empty() ? std::string("nothing was said") : "the form said: " + messages));
    }
    return CaseRun::Judged;
}

std::optional<EditCase> RefusedCase(const std::vector<EditCase>& cases) {
    for (CaseKind kind :
         {CaseKind::OutOfRange, CaseKind::TooShort, CaseKind::TooLong, CaseKind::Unencodable}) {
        for (const EditCase& edit : cases) {
            if (edit.Kind == kind) {
                return edit;
            }
        }
    }
    return std::nullopt;
}

void RunAfterReset(WriteForm& form, const DrivenControl& control, const EditCase& refused,
                   const std::string& where, DialogWriteAudit& audit) {
    const std::string after = where.empty() ? "after a reset" : where + ", after a reset";
    if (RunCase(form, control, refused, after, audit) == CaseRun::NotRun) {
        return;
    }
    if (const std::optional<EditCase> valid = SecondValidCase(control)) {
        RunCase(form, control, *valid, after, audit);
    }
}

namespace {

constexpr int kEarlyReadStartMs = 3000;

// The SET of the request's variable that the switch was told last in these SETs, and whether it took it.
struct Told {
    std::optional<SimVarbind> Varbind;
    bool Taken = false;
};
Told LastTold(const std::vector<SimSet>& sets, const VkSNMPRequest2Edits& request, int var) {
    Told told;
    for (const SimSet& set : sets) {
        for (const SimVarbind& vb : set.varbinds) {
            if (PlaceOf(request, vb.oid).Var == var) {
                told = {vb, set.status == "noError"};
            }
        }
    }
    return told;
}

} // namespace

void RunEarlyTyping(WriteForm& form, const std::vector<DrivenControl>& edits, bool press,
                    const std::string& where, SlowAnswers& slow, DialogWriteAudit& audit) {
    const std::string caseName = press ? "typed before the first read answered, then Set pressed"
                                       : "typed before the first read answered";
    if (edits.empty() || !form.Open()) {
        return;
    }
    if (!WaitUntil([&] { return form.Busy() || !form.Open(); }, kEarlyReadStartMs) || !form.Open()) {
        audit.NotDriven.push_back(
            {where, "",
             caseName + ": the first read blocks the dialog, which takes no typing before it has answered"});
        return;
    }
    const std::size_t mark = AuditSwitch().SetCount();
    TakePromptTexts();
    StatusHistory history(form.StatusWidget());
    struct Typing {
        const DrivenControl* Control;
        QString Text;
    };
    std::vector<Typing> typed;
    for (const DrivenControl& control : edits) {
        auto* edit = qobject_cast<QLineEdit*>(control.Control.data());
        if (edit == nullptr || !edit->isEnabled() || edit->isReadOnly() || !form.Open()) {
            continue;
        }
        if (typed.empty()) {
            form.Take(control);
        } else if (QAbstractButton* box = control.Box;
                   box != nullptr && box->isEnabled() && !box->isChecked()) {
            box->click();
        }
        const std::vector<QString> values = ValidValues(control, 3);
        const auto value = std::find_if(values.begin(), values.end(),
                                        [&](const QString& text) { return text != edit->text(); });
        if (value == values.end()) {
            continue;
        }
        ShowSheetOf(edit);
        TypeText(edit, *value);
        // An edit that takes no typing while it is read (read-only until the read answers) is no case.
        if (edit->text() == *value) {
            typed.push_back({&control, *value});
        }
    }
    if (press && !typed.empty() && form.Open() && form.WriteButton() != nullptr) {
        // A progress or a question the write opens is closed as the presses' are.
        OpenedDialogs dialogs(form.WriteButton()->window());
        PressAsUser(form.WriteButton());
        slow.EndSoon();
        WaitUntil([&] { return !form.Open() || !form.Busy(); }, kWriteEndMs);
    }
    slow.EndSoon();
    WaitUntil([&] { return !form.Open() || !form.Busy(); }, kWriteEndMs);
    // A read the write starts after it ends: its reply settles the edits too.
    QCoreApplication::processEvents();
    WaitUntil([&] { return !form.Open() || !form.Busy(); }, kWriteEndMs);

    std::vector<SimSet> sets = AuditSwitch().SetsSince(mark);
    audit.Sets += static_cast<int>(sets.size());
    std::vector<std::string> messages = TakePromptTexts();
    messages.insert(messages.end(), history.Lines().begin(), history.Lines().end());
    const auto find = [&](const Typing& typing, std::string outcome) {
        audit.Findings.push_back(
            {where, typing.Control->Name, caseName, typing.Text.toStdString(), std::move(outcome)});
    };
    for (const std::string& fault : StatusLineFaults(history.Lines())) {
        audit.Findings.push_back({where, "status line", caseName, "", fault});
    }
    if (!form.Open()) {
        return;
    }
    for (const Typing& typing : typed) {
        ++audit.Cases;
        const DrivenControl& control = *typing.Control;
        const QString now = TextOf(control);
        const Told told = press ? LastTold(sets, *form.Request(), control.Var) : Told{};
        if (!told.Varbind || !told.Taken) {
            // Nothing of it was written (or the switch refused it): the edit keeps what was typed, or a
            // message says why it shows otherwise.
            if (now != typing.Text && !NamesField(messages, control)) {
                find(typing, "the first read put \"" + now.toStdString() +
                                 "\" over what was typed, and nothing said so" +
                                 (press ? " (nothing of it was written: " + Joined(messages) + ")" : ""));
            }
            continue;
        }
        const std::optional<ShownValue> shown = ShownBy(control);
        const std::string mismatch = shown ? Mismatch(*shown, *told.Varbind) : std::string();
        if (!mismatch.empty()) {
            find(typing, "the switch was told " + told.Varbind->value +
                             ", yet once all settled the edit shows \"" + now.toStdString() +
                             "\": the next Set writes that back");
        }
    }
}

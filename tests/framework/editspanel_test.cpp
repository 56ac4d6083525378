// The editor rows of a request panel, without network: rows built from dictionary arrays, their kinds,
// bindings and looks, the vertical layout, the write buttons an editor needs, the row queries, and the
// rows the user changed but did not tick.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/untickedchanges.h"
#include "framework/widgetflags.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/contentwidth.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/framework/frameworktest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

std::string RuleOf(VkSNMPRequest2Edits& request, QWidget* control) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr) {
        return "no edit";
    }
    const VkEditConstraint::Rule* rule = request.InputRules->FindRule(edit);
    if (rule == nullptr) {
        return "no rule";
    }
    std::string text(1, rule->Spec.TypeLetter);
    if (rule->Spec.AddressKind == VkEditConstraintSpec::IPv4) {
        text += "{I}";
    }
    return text;
}

struct Column {
    QWidget owner;
    std::unique_ptr<VkSNMPRequest2Edits> request;
    TSNMPEditorPanel* panel = nullptr;

    Column(const char* key, uint8_t kind) : request(MakeRequest(&owner, key, kind)) {
        panel = new TSNMPEditorPanel(&owner, request.get());
    }
    TEditsPanel& Editor() const { return *panel->Editor; }
    TCtrlBtnPanel& Buttons() const { return *panel->Buttons; }
};

} // namespace

TEST(EditsPanel, BuildsOneRowPerVariableByAccessAndNamedValues) {
    Column view(arrays::kTimeServers, SVT_SV);
    TEditsPanel& editor = view.Editor();
    struct Row {
        int kind;
        const char* control; // "combo" or "edit"
        std::string rule;    // of an edit: its type letter and the IP option
        bool readOnly;
    };
    const std::vector<Row> expected = {
        {sckComboBox, "combo", "no edit", false}, // Network Time State
        {sckReadOnlyOptions, "edit", "s", true},  // Time Source: the caption of its value
        {sckEdit, "edit", "s{I}", false},         // Server1 IP Address
        {sckEdit, "edit", "s{I}", false},         // Server2 IP Address
        {sckEdit, "edit", "s", false},            // Poll Interval
    };
    ASSERT_EQ(editor.RowCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < editor.RowCount(); ++i) {
        SCOPED_TRACE(i);
        const _sSetComponentsProperties& row = editor.Rows[static_cast<size_t>(i)];
        EXPECT_EQ(row.kind, expected[static_cast<size_t>(i)].kind);
        EXPECT_EQ(row.label->text().toStdString(), Array(arrays::kTimeServers).defs[i].label);
        EXPECT_EQ(Tag(row.box), i);
        EXPECT_EQ(Tag(row.label), i);
        const bool combo = qobject_cast<QComboBox*>(row.control) != nullptr;
        EXPECT_EQ(combo ? "combo" : "edit", std::string(expected[static_cast<size_t>(i)].control));
        // A combo box keeps Tag 0: callers' Tags 99 and 100 go on controls, not on row numbers.
        EXPECT_EQ(Tag(row.control), combo ? 0 : i);
        EXPECT_EQ(RuleOf(*view.request, row.control), expected[static_cast<size_t>(i)].rule);
        EXPECT_EQ(editor.IsRowReadOnly(i), expected[static_cast<size_t>(i)].readOnly);
        // Read-only rows: hidden, unticked, disabled box and the read-only colours.
        EXPECT_EQ(ShownFlag(row.box), !expected[static_cast<size_t>(i)].readOnly);
        EXPECT_FALSE(row.box->isChecked());
        if (expected[static_cast<size_t>(i)].readOnly) {
            auto* edit = qobject_cast<QLineEdit*>(row.control);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->isReadOnly());
            EXPECT_EQ(edit->palette().color(QPalette::Base), editor.ReadOnlyColor);
            EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
        }
    }
    // The combo box offers the captions of the variable's named values.
    auto* state = qobject_cast<QComboBox*>(editor.Rows[0].control);
    EXPECT_GT(state->count(), 1);
}

TEST(EditsPanel, WriteButtonsFollowTheNumberOfWritableRows) {
    struct Case {
        const char* key;
        std::vector<QString> shown;
        QString writeCaption;
        int visibleBoxes;
    };
    const std::vector<Case> cases = {
        // Read-only: nothing to write.
        {arrays::kUtilization, {"Refresh", "Close"}, "Set Checked", 0},
        // One writable row: "Set", no box to tick, the row ticked for the write.
        {arrays::kTimeZone, {"Refresh", "Set", "Close"}, "Set", 0},
        // Several: ticking, "Check All" and "Clear Checks".
        {arrays::kTimeServers,
         {"Refresh", "Set Checked", "Check All", "Clear Checks", "Close"},
         "Set Checked",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Column view(c.key, SVT_SV);
        std::vector<QString> shown;
        for (QWidget* control : view.Buttons().LayoutList) {
            if (auto* button = qobject_cast<QPushButton*>(control); button != nullptr && ShownFlag(button)) {
                shown.push_back(button->text());
            }
            if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && ShownFlag(label)) {
                shown.push_back(label->text());
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(view.Buttons().SetCheckedButton->text(), c.writeCaption);
        int boxes = 0;
        for (const auto& row : view.Editor().Rows) {
            boxes += ShownFlag(row.box) ? 1 : 0;
        }
        EXPECT_EQ(boxes, c.visibleBoxes);
    }

    Column one(arrays::kTimeZone, SVT_SV);
    EXPECT_TRUE(one.Editor().Rows[3].box->isChecked()) << "the one writable row is written by Set";
    EXPECT_TRUE(one.Buttons().SetCheckedButton->isEnabled());

    Column several(arrays::kTimeServers, SVT_SV);
    EXPECT_FALSE(several.Buttons().SetCheckedButton->isEnabled()) << "nothing ticked yet";
    several.Editor().Rows[4].box->click();
    EXPECT_TRUE(several.Buttons().SetCheckedButton->isEnabled());
    several.Buttons().ClearChecksButton->click();
    EXPECT_FALSE(several.Buttons().SetCheckedButton->isEnabled());
    several.Buttons().CheckAllButton->click();
    EXPECT_EQ(several.Editor().CountChecked(), 4);
    EXPECT_TRUE(several.Buttons().SetCheckedButton->isEnabled());
}

TEST(EditsPanel, IndexRowsOfATableAreReadOnlyInTheEditor) {
    Column view(arrays::kSubnetVlans, MVT_UMV);
    TEditsPanel& editor = view.Editor();
    // The writable test counts a table's index columns as writable (the Add dialog types them) ...
    EXPECT_TRUE(view.request->VarList.IsWritable(0));
    EXPECT_FALSE(editor.IsRowReadOnly(0));
    // ... but the editor shows them read-only.
    for (int i : {0, 1}) {
        EXPECT_TRUE(editor.IsIndexRow(i));
        EXPECT_FALSE(ShownFlag(editor.Rows[static_cast<size_t>(i)].box));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(editor.Rows[static_cast<size_t>(i)].control)->isReadOnly());
    }
    EXPECT_FALSE(editor.IsIndexRow(2));
    EXPECT_TRUE(ShownFlag(editor.Rows[2].box));
}

TEST(EditsPanel, LaysRowsOutInOneColumn) {
    Column view(arrays::kTimeServers, SVT_SV);
    TEditsPanel& editor = view.Editor();
    for (auto& row : editor.Rows) {
        row.control->resize(row.control->width(), 21);
    }
    editor.Arrange(true);
    int widestLabel = 0;
    for (const auto& row : editor.Rows) {
        widestLabel = std::max(widestLabel, row.label->width());
    }
    for (int i = 0; i < editor.RowCount(); ++i) {
        SCOPED_TRACE(i);
        const _sSetComponentsProperties& row = editor.Rows[static_cast<size_t>(i)];
        EXPECT_EQ(row.control->y(), 20 + 26 * i);
        EXPECT_EQ(row.control->width(), 121);
        EXPECT_EQ(row.box->x(), 20);
        EXPECT_EQ(row.label->x(), 45);
        EXPECT_EQ(row.control->x(), 45 + widestLabel + 5);
        EXPECT_EQ(row.box->y(), row.control->y() + (21 - row.box->height()) / 2);
    }
    const QWidget* last = editor.Rows.back().control;
    EXPECT_EQ(editor.sizeHint(), QSize(last->x() + last->width() + 40, last->y() + last->height() + 40));

    // A low control is raised to 21 except on the first row; one of 20 stays as it is.
    editor.Rows[0].control->resize(121, 17);
    editor.Rows[1].control->resize(121, 17);
    editor.Rows[2].control->resize(121, 20);
    editor.Arrange(false);
    EXPECT_EQ(editor.Rows[0].control->height(), 17);
    EXPECT_EQ(editor.Rows[1].control->height(), 21);
    EXPECT_EQ(editor.Rows[2].control->height(), 20);
    EXPECT_EQ(editor.Rows[2].control->y(), 20 + 21 + 5 + 20 + 5);

    // A hidden row takes no place; the label column still counts its label.
    for (auto& row : editor.Rows) {
        row.control->resize(121, 21);
    }
    editor.Rows[3].label->setText("A caption far longer than every other caption of the group");
    editor.HideRow(3);
    editor.Arrange(true);
    EXPECT_EQ(Tag(editor.Rows[3].box), TEditsPanel::kHiddenRowTag);
    EXPECT_EQ(editor.Rows[4].control->y(), editor.Rows[2].control->y() + 26);
    EXPECT_EQ(editor.Rows[4].control->x(), 45 + editor.Rows[3].label->sizeHint().width() + 5);
    editor.ShowRow(3);
    editor.Arrange(true);
    EXPECT_EQ(editor.Rows[4].control->y(), editor.Rows[3].control->y() + 26);
    EXPECT_EQ(Tag(editor.Rows[3].box), TEditsPanel::kHiddenRowTag) << "ShowRow keeps the box's Tag";

    editor.SetEditWidth(200);
    EXPECT_EQ(editor.Rows[0].control->width(), 200);
}

TEST(EditsPanel, AnswersRowQueries) {
    Column view(arrays::kTimeServers, SVT_SV);
    TEditsPanel& editor = view.Editor();
    auto* poll = qobject_cast<QLineEdit*>(editor.Rows[4].control);
    struct Case {
        const char* name;
        QString text;
        int tag;
        bool boxShown;
        bool empty;
    };
    const std::vector<Case> cases = {
        {"empty edit", "", 0, true, true},
        {"text", "30", 0, true, false},
        {"may stay empty (Tag 99)", "", 99, true, false},
        {"hidden box", "", 0, false, false},
    };
    for (const Case& c : cases) {
        poll->setText(c.text);
        SetTag(poll, c.tag);
        editor.Rows[4].box->setVisible(c.boxShown);
        EXPECT_EQ(editor.IsRowEmpty(4), c.empty) << c.name;
    }
    // A combo box without a selection is empty.
    editor.ClearRow(0);
    EXPECT_TRUE(editor.IsRowEmpty(0));
    editor.SetRowText(0, "enabled");
    EXPECT_EQ(editor.GetRowText(0), "enabled");
    EXPECT_EQ(view.request->VarList.Item(0).value, "enabled");
    editor.SetRowText(0, "no such caption");
    EXPECT_EQ(editor.GetRowText(0), "");
    editor.SetRowText(4, "60");
    EXPECT_EQ(editor.GetRowText(4), "60");
    editor.ClearRows();
    EXPECT_EQ(editor.GetRowText(4), "");
    EXPECT_EQ(view.request->VarList.Item(4).value, "");
    EXPECT_FALSE(editor.HasNoWritableRow());
}

TEST(EditsPanel, RefusesMisuse) {
    QWidget owner;
    TEditsPanel bare(&owner, nullptr);
    TCtrlBtnPanel buttons(&owner);
    try {
        bare.ArrangeCtrlBtn(&buttons);
        ADD_FAILURE() << "no failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.Message, "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
        EXPECT_EQ(e.HelpContext, 0);
    }

    Column view(arrays::kTimeServers, SVT_SV);
    TestPrompt().shown.clear();
    view.Editor().MakeRowReadOnly(5);
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text, "aIdx is overtop!\n you may define < 5");
}

// Controls are EditWidth wide unless a row's texts need more: then every control of the column takes
// the width of the widest content (a combo box's longest item, the longest caption a read-only row of
// named values may show, the widest value an edit's syntax allows: forty characters of text), and a
// larger EditWidth still wins.
TEST(EditsPanel, WidensTheControlColumnToTheLongestNamedValue) {
    static const OptionPair kShort[] = {{1, "other"}, {2, "enabled"}, {}};
    static const OptionPair kLong[] = {{1, "other"}, {9, "nway-disabled-1Gigabps-Full-master"}, {}};
    static VkOptionList shortOptions(kShort, 1, 0);
    static VkOptionList longOptions(kLong, 1, 0);
    static const MibVarDef kShortOnly[] = {
        {"1.3.6.1.4.1.77413.99.1", "State", VkSyntax::integer, VkAccess::readwrite, &shortOptions},
        {"1.3.6.1.4.1.77413.99.2", "Count", VkSyntax::counter, VkAccess::readwrite},
        {},
    };
    static const MibVarDef kWithLong[] = {
        {"1.3.6.1.4.1.77413.99.1", "State", VkSyntax::integer, VkAccess::readwrite, &shortOptions},
        {"1.3.6.1.4.1.77413.99.2", "Count", VkSyntax::counter, VkAccess::readwrite},
        {"1.3.6.1.4.1.77413.99.3", "Nway State", VkSyntax::integer, VkAccess::readwrite, &longOptions},
        {"1.3.6.1.4.1.77413.99.4", "Nway Status", VkSyntax::integer, VkAccess::readonly, &longOptions},
        {},
    };
    const auto build = [](QWidget& owner, const MibVarDef* defs) {
        auto request = std::make_unique<VkSNMPRequest2Edits>(&owner);
        request->VarList = VkSNMPVarList(defs, SVT_SV, 0);
        return request;
    };

    QWidget owner;
    const auto shortRequest = build(owner, kShortOnly);
    TEditsPanel compact(&owner, shortRequest.get());
    for (const auto& row : compact.Rows) {
        EXPECT_EQ(row.control->width(), TEditsPanel::kDefaultEditWidth);
    }

    const auto longRequest = build(owner, kWithLong);
    TEditsPanel wide(&owner, longRequest.get());
    ASSERT_EQ(wide.Rows[2].kind, sckComboBox);
    ASSERT_EQ(wide.Rows[3].kind, sckReadOnlyOptions);
    const auto* combo = qobject_cast<QComboBox*>(wide.Rows[2].control);
    const auto* edit = qobject_cast<QLineEdit*>(wide.Rows[3].control);
    const int needed =
        std::max(ComboContentWidth(combo),
                 EditContentWidth(edit, {QStringLiteral("nway-disabled-1Gigabps-Full-master")}));
    EXPECT_GT(needed, TEditsPanel::kDefaultEditWidth);
    for (const auto& row : wide.Rows) {
        EXPECT_EQ(row.control->width(), needed) << row.label->text().toStdString();
    }
    EXPECT_EQ(wide.EditWidth, TEditsPanel::kDefaultEditWidth) << "the design width is kept";
    EXPECT_EQ(wide.sizeHint().width(), wide.Rows[0].control->x() + needed + 40);

    wide.SetEditWidth(needed + 50);
    EXPECT_EQ(wide.Rows[2].control->width(), needed + 50);

    static const MibVarDef kWithText[] = {
        {"1.3.6.1.4.1.77413.99.1", "State", VkSyntax::integer, VkAccess::readwrite, &shortOptions},
        {"1.3.6.1.4.1.77413.99.2", "Name", VkSyntax::displaystr, VkAccess::readwrite},
        {},
    };
    const auto textRequest = build(owner, kWithText);
    TEditsPanel text(&owner, textRequest.get());
    const auto* name = qobject_cast<QLineEdit*>(text.Rows[1].control);
    const int forty = EditContentWidth(name, {QString(40, u'0')});
    for (const auto& row : text.Rows) {
        EXPECT_EQ(row.control->width(), forty) << row.label->text().toStdString();
    }
}

// A row counts as changed by the user when the user typed into it (or picked an item) and it shows
// another text than its value: a text the program puts there, or one typed back to the value, is none;
// a ticked row, a row whose box is hidden and a read-only row are never among those a write leaves out.
TEST(EditsPanel, ARowTheUserChangedButDidNotTickIsFoundByItsValue) {
    Column c(arrays::kTimeServers, SVT_SV);
    TEditsPanel& editor = c.Editor();
    VkSNMPVarList& vars = c.request->VarList;
    vars.Item(2).value = "10.1.1.1";
    vars.Item(3).value = "10.1.1.2";
    vars.Item(4).value = "720";
    c.request->FillControls(-1);
    auto* server1 = qobject_cast<QLineEdit*>(editor.Rows[2].control);
    auto* server2 = qobject_cast<QLineEdit*>(editor.Rows[3].control);
    auto* poll = qobject_cast<QLineEdit*>(editor.Rows[4].control);
    EXPECT_TRUE(editor.ChangedUntickedRows().empty());

    server2->setText("10.1.1.9"); // the program's
    editor.SetRowText(4, "30");
    EXPECT_TRUE(editor.ChangedUntickedRows().empty());

    Type(server1, "10.1.1.7");
    Type(poll, "60");
    EXPECT_EQ(editor.ChangedUntickedRows(), (std::vector<int>{2, 4}));
    editor.Rows[4].box->setChecked(true);
    EXPECT_EQ(editor.ChangedUntickedRows(), std::vector<int>{2});
    Type(server1, "10.1.1.1"); // back to the value
    EXPECT_TRUE(editor.ChangedUntickedRows().empty());
    Type(server1, "10.1.1.7");
    editor.Rows[2].box->hide();
    EXPECT_TRUE(editor.ChangedUntickedRows().empty());
    editor.Rows[2].box->show();
    // A read fills the row with the switch's value anew: the typing before it is no change any more.
    vars.Item(2).value = "10.1.1.7";
    c.request->FillControls(2);
    EXPECT_TRUE(editor.ChangedUntickedRows().empty());
}

// What a write says of them: every name, after the write's own status line; alone where the write left
// the line as it was (its outcome went to a box).
TEST(EditsPanel, TheNoticeOfUntickedChangesNamesEveryFieldAfterTheWritesLine) {
    EXPECT_EQ(UntickedChangesNotice({}), "");
    EXPECT_EQ(UntickedChangesNotice({"IP Address"}),
              "Not written: IP Address was changed but its box is not ticked");
    EXPECT_EQ(UntickedChangesNotice({"IP Address", "VLAN Name"}),
              "Not written: IP Address, VLAN Name were changed but their boxes are not ticked");
    EXPECT_EQ(NotWrittenNotice({}, {"Status"}),
              "Not written: Status was changed but this write does not send that value");
    EXPECT_EQ(
        NotWrittenNotice({"IP Address"}, {"Status", "VLAN Name"}),
        "Not written: IP Address was changed but its box is not ticked; Status, VLAN Name were changed but "
        "this write does not send those values");
    EXPECT_EQ(NotWrittenNotice({}, {}), "");
    const std::string notice = "Not written: X was changed but its box is not ticked";
    EXPECT_EQ(StatusWithNotice(true, "Set: Ok!", notice).toStdString(), "Set: Ok! " + notice);
    // A refusal shown again as it stood: the write showed it, so it stays in front.
    EXPECT_EQ(StatusWithNotice(true, "Set: refused", notice).toStdString(), "Set: refused " + notice);
    EXPECT_EQ(StatusWithNotice(false, "Get: Ok!", notice).toStdString(), notice);
    EXPECT_EQ(StatusWithNotice(true, "", notice).toStdString(), notice);
}

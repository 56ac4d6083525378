#include "platform/radiogroup.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkeditfields.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkportlisttext.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/snmp/raisedcode.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The bindings of values to controls, without any agent: what the controls show, what is read back,
// and the port-list texts.
namespace {

using VkSyntax::bitlist;
using VkSyntax::displaystr;
using VkSyntax::integer;
using VkSyntax::octetstr;

TEST(PortListText, HexValuesAsPortLists) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"E1", "1-3,8"}, {"00", "0"},       {"FF", "1-8"},    {"80", "1"},      {"C0", "1-2"},
        {"03", "7-8"},   {"A5", "1,3,6,8"}, {"8001", "1,16"}, {"FFFF", "1-16"}, {"", "0"},
        {"F", "0"},      {"zz", "0"},       {"e1", "1-3,8"},  {"7E", "2-7"},    {"0180", "8-9"},
    };
    for (const auto& [hex, ports] : cases) {
        EXPECT_EQ(HexToPortList(hex, false), ports) << hex;
    }
    EXPECT_EQ(HexToPortList("E1", true), "1-3,8[E1]");
    EXPECT_EQ(HexToPortList("00", true), "0[00]");
    EXPECT_EQ(BracketedText("1-3,8[E1]"), "E1");
    EXPECT_EQ(BracketedText("[a]b]"), "a");
    EXPECT_EQ(BracketedText("no brackets"), "");
    EXPECT_EQ(BracketedText("open[only"), "");
}

TEST(PortListText, TypedPortListsAsHexValues) {
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases = {
        {"2,4-5", "00", "58"},
        {"all", "00", "ff"},
        {"all", "00000000", "ffffffff"},
        {" 1 , 8 ", "00", "81"},
        {"1-16", "0000", "ffff"},
        {"0", "0000", "0000"},
        {"", "00", "00"},
        {"9", "00", std::nullopt},
        {"5-4", "00", std::nullopt},
        {"0-3", "00", std::nullopt},
        {"1:3", "00", std::nullopt},
        {"1,,2", "00", std::nullopt},
        {"x", "00", std::nullopt},
        {"-1", "00", std::nullopt},
        {"1-3," + std::string(260, '1'), "00", std::nullopt},
    };
    for (const auto& [typed, current, hex] : cases) {
        EXPECT_EQ(PortListToHex(typed, current), hex) << typed;
    }
    EXPECT_EQ(HighestPortOf("1-3,17"), 17);
    EXPECT_EQ(HighestPortOf("nothing"), 0);
}

TEST(EditFields, ValuesSpreadOverSeveralEdits) {
    struct Case {
        int32_t syntax;
        std::string text;
        std::string octets;
        std::size_t edits;
        std::optional<std::vector<std::string>> fields;
        std::string readBack;
    };
    const std::vector<Case> cases = {
        {VkSyntax::ipaddress, "10.1.2.3", std::string("\x0a\x01\x02\x03", 4), 4,
         std::vector<std::string>{"10", "1", "2", "3"}, "10.1.2.3"},
        {VkSyntax::ipaddress, "(NULL)", "", 4, std::nullopt, ""},
        {VkSyntax::macaddress, "00A0FF010203", std::string("\x00\xa0\xff\x01\x02\x03", 6), 6,
         std::vector<std::string>{"00", "A0", "FF", "01", "02", "03"}, "00A0FF010203"},
        {VkSyntax::timeticks, "1 day 1:01:01.01", "", 5, std::vector<std::string>{"1", "1", "1", "1", "1"},
         "1 day 1:01:01.01"},
        {VkSyntax::objectid, "1.3.6", "", 3, std::vector<std::string>{"1", "3", "6"}, "1.3.6"},
        {octetstr, "0102", std::string("\x01\x02", 2), 3, std::vector<std::string>{"01", "02"}, "0102"},
        {integer, "42", "", 1, std::vector<std::string>{"42"}, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fields = ValueToEditFields(c.text, c.octets, c.syntax, c.edits);
        EXPECT_EQ(fields, c.fields);
        if (fields) {
            EXPECT_EQ(EditFieldsToValue(*fields, c.syntax), c.readBack);
        }
    }
    EXPECT_EQ(EditFieldsToValue({"1", "", "a", "ABC"}, octetstr), "01000aABC");
    EXPECT_EQ(RaisedCode([] { ValueToEditFields("10.1.2.3", "abcd", VkSyntax::ipaddress, 3); }), -522);
    EXPECT_EQ(RaisedCode([] { ValueToEditFields("010203", "abc", octetstr, 2); }), -522);
    EXPECT_EQ(RaisedCode([] { EditFieldsToValue({"1", "2"}, VkSyntax::macaddress); }), -522);
}

const OptionPair kStatePairs[] = {{2, "disabled"}, {1, "enabled"}, {}};
const VkOptionList kState(kStatePairs, 1, 0);
const OptionPair kPrefixPairs[] = {{0, "Fast", "F"}, {}};
const VkOptionList kPrefixes(kPrefixPairs, 3, 0);

// A list with every kind of variable the bindings care about.
const MibVarDef kDefs[] = {
    {"1.3.6.1.4.1.99.5.1", "Index", integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.99.5.2", "Name", displaystr, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.5.3", "Ports", bitlist, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.5.4", "State", integer, VkAccess::readwrite, &kState},
    {"1.3.6.1.4.1.99.5.5", "Bits", octetstr, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.5.6", "Address", VkSyntax::ipaddress, VkAccess::readwrite},
    {},
};

// A request whose protected parts a test may look at.
class OpenEdits : public VkSNMPRequest2Edits {
public:
    using VkSNMPRequest2Edits::VariablesLeftUnprepared;
    using VkSNMPRequest2Edits::VkSNMPRequest2Edits;
};

class Bindings : public ::testing::Test {
protected:
    void SetUp() override {
        request = std::make_unique<OpenEdits>(&window);
        request->VarList = VkSNMPVarList(kDefs, MVT_UMV, 1);
    }
    VkSNMPVar& Var(int i) { return request->VarList.Item(i); }

    QWidget window;
    std::unique_ptr<OpenEdits> request;
};

TEST_F(Bindings, ListRowsShowHiddenColumnsFirstAndPortListsAsPorts) {
    Var(1).access |= VkAccess::invalid;
    ReportListView list(&window);
    request->BindListView(&list, true);
    ASSERT_EQ(list.ColumnCount(), 6);
    EXPECT_EQ(list.ColumnCaption(0).toStdString(), "Name");
    EXPECT_TRUE(list.isColumnHidden(0));
    EXPECT_EQ(list.ColumnCaption(1).toStdString(), "Index");
    EXPECT_FALSE(list.isColumnHidden(1));

    const std::vector<std::vector<std::string>> rows = {{"1", "first", "E1", "enabled", "00", "10.0.0.1"},
                                                        {"2", "second", "00", "disabled", "FF", "10.0.0.2"}};
    for (const auto& row : rows) {
        for (int i = 0; i < 6; ++i) {
            Var(i).value = row[static_cast<std::size_t>(i)];
        }
        request->AddRow();
    }
    EXPECT_EQ(list.ItemText(0, 0).toStdString(), "first");
    EXPECT_EQ(list.ItemText(0, 1).toStdString(), "1");
    EXPECT_EQ(list.ItemText(0, 2).toStdString(), "1-3,8[E1]");
    EXPECT_EQ(list.ItemText(1, 2).toStdString(), "0[00]");

    QLineEdit index(&window);
    request->BindFormat(0, "%i", &index);
    for (int i = 0; i < 6; ++i) {
        Var(i).value.clear();
    }
    list.SelectRow(0);
    EXPECT_EQ(Var(0).value, "1") << "the first visible column goes to the first visible variable";
    EXPECT_EQ(Var(1).value, "first");
    EXPECT_EQ(Var(2).value, "E1");
    EXPECT_EQ(index.text().toStdString(), "1");
    EXPECT_TRUE(index.isEnabled());

    // A flag set after the columns were built moves no value into another column.
    Var(2).access |= VkAccess::invalid;
    list.SelectRow(1);
    EXPECT_EQ(Var(0).value, "2");
    EXPECT_EQ(Var(2).value, "00");
    EXPECT_EQ(Var(3).value, "disabled");
}

// A column of every syntax a list shows, each with the value texts of its kind.
const MibVarDef kEverySyntax[] = {
    {"1.3.6.1.4.1.99.6.1", "Integer", integer, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.2", "Name", displaystr, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.3", "Octets", octetstr, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.4", "Ports", bitlist, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.5", "State", integer, VkAccess::readonly, &kState},
    {"1.3.6.1.4.1.99.6.6", "Address", VkSyntax::ipaddress, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.7", "Mac", VkSyntax::macaddress, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.8", "Up", VkSyntax::timeticks, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.9", "Type", VkSyntax::objectid, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.10", "Count", VkSyntax::counter64, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.11", "Time", VkSyntax::datetime, VkAccess::readonly},
    {"1.3.6.1.4.1.99.6.12", "Hidden", displaystr, VkAccess::readonly | VkAccess::hidden},
    {},
};

TEST(ListCells, HoldTheTextsOfEverySyntaxAsTheyWereShownBefore) {
    // Row by row: the value texts, the cell texts (Cell, what a row gives back), and what the list shows
    // (switch data as plain text, control characters visible). Column 0 is the hidden one.
    const QString japanese = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"); // the two characters of "Japan"
    const struct {
        const char* what;
        bool shiftJis;
        std::vector<std::string> values;
        std::vector<QString> cells;
        std::vector<QString> shown;
    } rows[] = {
        {"plain",
         false,
         {"42", "row 7", "0A0B", "E1", "enabled", "10.0.0.1", "0002A0FF0102", "1 day 1:01:01.01",
          "1.3.6.1.4.1", "18446744073709551615", "2024-1-2,3:04:05.6,+1:0", "secret"},
         {"secret", "42", "row 7", "0A0B", "1-3,8[E1]", "enabled", "10.0.0.1", "0002A0FF0102",
          "1 day 1:01:01.01", "1.3.6.1.4.1", "18446744073709551615", "2024-1-2,3:04:05.6,+1:0"},
         {}},
        {"empty, missing and unread",
         false,
         {"(NULL)", "", "(noSuchObject)", "00", "(NOTDONE)", "(NULL)", "", "", "", "0", "", ""},
         {"", "(NULL)", "", "(noSuchObject)", "0[00]", "(NOTDONE)", "(NULL)", "", "", "", "0", ""},
         {}},
        // A value that is no UTF-8 text holds its octets in characters of their own (shown as Latin-1).
        {"Latin-1 bytes and control characters",
         false,
         {"1", std::string("caf\xe9\x1b[2J\0x", 10), "", "8001", "disabled", "", "", "", "", "", "", "\x7f"},
         {QString(QChar(0x7f)), "1", ToCellText(std::string("caf\xe9\x1b[2J\0x", 10)), "", "1,16[8001]",
          "disabled", "", "", "", "", "", ""},
         {"\\x7F", "1", QString::fromLatin1("caf\xe9") + "\\x1B[2J\\x00x", "", "1,16[8001]", "disabled", "",
          "", "", "", "", ""}},
        {"UTF-8 text",
         false,
         {"1", "caf\xc3\xa9 \xe2\x82\xac\xc2\x85", "", "", "", "", "", "", "", "", "", ""},
         {"", "1", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac\xc2\x85"), "", "0[]", "", "", "", "", "", "",
          ""},
         {"", "1", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac\\x85"), "", "0[]", "", "", "", "", "", "",
          ""}},
        {"Shift_JIS list",
         true,
         {"3", "\x93\xfa\x96\x7b", "", "", "", "", "", "", "", "", "", "a\x82"},
         {"a" + QString(QChar(static_cast<char16_t>(0xDC82))), "3", japanese, "", "0[]", "", "", "", "", "",
          "", ""},
         {"a\\x82", "3", japanese, "", "0[]", "", "", "", "", "", "", ""}},
    };
    QWidget window;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        VkSNMPRequest2Edits request(&window);
        request.VarList = VkSNMPVarList(kEverySyntax, MVT_UMV, 1);
        ReportListView list(&window);
        if (row.shiftJis) {
            SetShiftJisCharSet(&list);
        }
        request.BindListView(&list, false);
        for (int i = 0; i < request.VarList.Count(); ++i) {
            request.VarList.Item(i).value = row.values[static_cast<std::size_t>(i)];
        }
        request.AddRow();
        list.Model()->Flush();
        ASSERT_EQ(list.ColumnCount(), static_cast<int>(row.cells.size()));
        for (int c = 0; c < list.ColumnCount(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(list.ItemText(0, c), row.cells[static_cast<std::size_t>(c)]);
            const QString shown = row.shown.empty() ? row.cells[static_cast<std::size_t>(c)]
                                                    : row.shown[static_cast<std::size_t>(c)];
            EXPECT_EQ(list.Model()->data(list.Model()->index(0, c)).toString(), shown);
        }
        // Selecting the row gives back the value texts (the port list's hex).
        for (int i = 0; i < request.VarList.Count(); ++i) {
            request.VarList.Item(i).value.clear();
        }
        list.SelectRow(0);
        for (int i = 0; i < request.VarList.Count(); ++i) {
            EXPECT_EQ(request.VarList.Item(i).value, row.values[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// A dialog's row hook that shows some values in words of its own before the row goes to the list.
class WordingRows : public VkSNMPRequest2Edits {
public:
    using VkSNMPRequest2Edits::VkSNMPRequest2Edits;
    void OnRow() override {
        VkSNMPVar& limit = VarList.Item(1);
        if (limit.value == "-1") {
            limit.value = "No Limit";
        }
        VkSNMPVar& abilities = VarList.Item(2);
        if (abilities.value == "C0") {
            abilities.value = "10M Half, 10M Full";
        }
        AddRow();
    }
};

TEST(ListCells, HoldWhatARowHookLeft) {
    const MibVarDef defs[] = {
        {"1.3.6.1.4.1.99.7.1", "Port", integer, VkAccess::readonly},
        {"1.3.6.1.4.1.99.7.2", "Limit", integer, VkAccess::readonly},
        {"1.3.6.1.4.1.99.7.3", "Abilities", octetstr, VkAccess::readonly},
        {},
    };
    QWidget window;
    WordingRows request(&window);
    request.VarList = VkSNMPVarList(defs, MVT_UMV, 1);
    ReportListView list(&window);
    request.BindListView(&list, false);
    const std::vector<std::vector<std::string>> read = {{"1", "-1", "C0"}, {"2", "64", "00"}};
    for (const auto& values : read) {
        for (int i = 0; i < 3; ++i) {
            request.VarList.Item(i).value = values[static_cast<std::size_t>(i)];
        }
        request.OnRow();
    }
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.ItemText(0, 1).toStdString(), "No Limit");
    EXPECT_EQ(list.ItemText(0, 2).toStdString(), "10M Half, 10M Full");
    EXPECT_EQ(list.ItemText(1, 1).toStdString(), "64");
    EXPECT_EQ(list.ItemText(1, 2).toStdString(), "00");
    list.SelectRow(0);
    EXPECT_EQ(request.VarList.Item(1).value, "No Limit");
    EXPECT_EQ(request.VarList.Item(2).value, "10M Half, 10M Full");
}
TEST(ListCells, FollowACharacterSetGivenAfterBindingFromTheNextRead) {
    // A dialog's view adjustments may give the list its Japanese character set after the list was bound;
    // the rows of the read that follows are shown in it.
    const MibVarDef defs[] = {
        {"1.3.6.1.4.1.99.8.1", "Port", integer, VkAccess::readonly},
        {"1.3.6.1.4.1.99.8.2", "Name", displaystr, VkAccess::readonly},
        {},
    };
    QWidget window;
    VkSNMPRequest2Edits request(&window);
    request.VarList = VkSNMPVarList(defs, MVT_UMV, 1);
    ReportListView list(&window);
    request.BindListView(&list, false);
    SetShiftJisCharSet(&list);
    request.BeforeGet();
    request.VarList.Item(0).value = "1";
    request.VarList.Item(1).value = "\x93\xfa\x96\x7b";
    request.AddRow();
    ASSERT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(list.ItemText(0, 1), QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"));
    request.VarList.Item(1).value.clear();
    list.SelectRow(0);
    EXPECT_EQ(request.VarList.Item(1).value, "\x93\xfa\x96\x7b");
}

TEST_F(Bindings, SwitchTextsShowAsTypedWithVisibleControlsAndGoBackByteForByte) {
    // A name that a label would render as bold, with an escape sequence that clears a terminal and a
    // NUL inside.
    const std::string name("<b>x</b>\x1B[2J\0y", 14);
    const QString shown = QStringLiteral("<b>x</b>\\x1B[2J\\x00y");
    ReportListView list(&window);
    request->BindListView(&list, false);
    QLabel label(&window);
    request->BindLabel(1, &label);
    const std::vector<std::string> row = {"1", name, "E1", "enabled", "00", "10.0.0.1"};
    for (int i = 0; i < 6; ++i) {
        Var(i).value = row[static_cast<std::size_t>(i)];
    }
    request->AddRow();
    request->FillControls(-1);

    EXPECT_EQ(label.textFormat(), Qt::PlainText) << "never rich text";
    EXPECT_EQ(label.text(), shown);
    list.Model()->Flush();
    const std::vector<int>& columns = request->ColumnVariables();
    const int column = static_cast<int>(std::find(columns.begin(), columns.end(), 1) - columns.begin());
    EXPECT_EQ(list.Model()->data(list.Model()->index(0, column)).toString(), shown);

    // What goes back to the switch is what was read, from the label as from the list row.
    Var(1).value.clear();
    request->ReadControls(1);
    EXPECT_EQ(Var(1).value, name);
    Var(1).value.clear();
    list.SelectRow(0);
    EXPECT_EQ(Var(1).value, name);
    const snmpa::Pdu set = request->BuildPdu(2);
    ASSERT_FALSE(set.Vbs.empty());
    EXPECT_EQ(set.Vbs[0].GetOid().ToString(), "1.3.6.1.4.1.99.5.2.1");
    EXPECT_EQ(set.Vbs[0].Octets(), name);
}

TEST_F(Bindings, PortListEditsShowPortsAndReadBackTheirHex) {
    QLineEdit edit(&window);
    request->BindFormat(2, "%s", &edit);
    Var(2).value = "E1";
    request->FillControls(-1);
    EXPECT_EQ(edit.text().toStdString(), "1-3,8");

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2,4-5", "58"}, {"all", "FF"}, {"0", "00"}};
    for (const auto& [typed, value] : cases) {
        Var(2).value = "00";
        edit.setText(QString::fromStdString(typed));
        request->ReadControls(2);
        EXPECT_EQ(Var(2).value, value) << typed;
    }
    for (const char* typed : {"9", "5-4", "1:2"}) {
        Var(2).value = "00";
        edit.setText(typed);
        EXPECT_EQ(RaisedCode([&] { request->ReadControls(2); }), -518) << typed;
        EXPECT_EQ(Var(2).value, "00") << "a port list that cannot be read leaves the value as it was";
    }
}

TEST_F(Bindings, CheckBoxesShowAndSetBits) {
    std::vector<std::unique_ptr<QCheckBox>> owned;
    std::vector<QCheckBox*> boxes;
    std::string positions;
    for (int p = 0; p < 64; ++p) {
        owned.push_back(std::make_unique<QCheckBox>(&window));
        boxes.push_back(owned.back().get());
        positions += (p == 0 ? "" : ",") + std::to_string(p);
    }
    request->BindCheckBoxes(4, positions, boxes);
    Var(4).value = "80000001";
    EXPECT_EQ(RaisedCode([&] { request->FillControls(4); }), -519);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[31]->isChecked());
    EXPECT_FALSE(boxes[30]->isChecked());
    boxes[63]->setChecked(true);
    request->ReadControls(4);
    EXPECT_EQ(Var(4).value, "8000000100000001") << "the positions 0 to 63 always give eight octets";

    QCheckBox nine(&window);
    OpenEdits single(&window);
    single.VarList = VkSNMPVarList(kDefs, MVT_UMV, 1);
    single.BindCheckBoxes(4, "9", &nine);
    single.VarList.Item(4).value = "FF";
    EXPECT_EQ(RaisedCode([&] { single.FillControls(-1); }), -519);
}

TEST_F(Bindings, CheckBoxesCombosAndRadioGroupsThroughOptionLists) {
    QCheckBox box(&window);
    QComboBox combo(&window);
    RadioGroup group(&window);
    request->BindLabel(3, &box);
    request->BindComboBox(3, &combo);
    request->BindLabel(3, &group);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0).toStdString(), "disabled");
    ASSERT_EQ(group.Count(), 2);

    Var(3).value = "enabled";
    request->FillControls(3);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentText().toStdString(), "enabled");
    EXPECT_EQ(group.ItemIndex(), 1);

    EXPECT_EQ(request->Unbind(3), 0);
    request->BindLabel(3, &box);
    box.setChecked(false);
    request->ReadControls(3);
    EXPECT_EQ(Var(3).value, "disabled") << "an unticked box stands for entry 0";
    box.setChecked(true);
    request->ReadControls(3);
    EXPECT_EQ(Var(3).value, "enabled") << "a ticked box stands for entry 1";

    QComboBox noList(&window);
    EXPECT_EQ(RaisedCode([&] { request->BindComboBox(1, &noList); }), -520);
    EXPECT_EQ(RaisedCode([&] { request->BindComboBoxEx(1, 0, displaystr, &kPrefixes, &noList); }), -522);
    QCheckBox plain(&window);
    request->BindLabel(1, &plain);
    EXPECT_EQ(RaisedCode([&] { request->FillControls(1); }), -517);
    request->Unbind(1);
    QPushButton button(&window);
    request->BindLabel(1, &button);
    EXPECT_EQ(RaisedCode([&] { request->FillControls(1); }), -521);
}

TEST_F(Bindings, PartsOfAValueAndSeveralEditsForOneValue) {
    // Octet 1 of a value as a combo box, octets 2 and 3 as a number in an edit.
    QComboBox combo(&window);
    QLineEdit number(&window);
    request->BindComboBoxEx(4, 1, VkSyntax::uint8, &kState, &combo);
    request->BindFormatEx(4, 2, VkSyntax::uint16, nullptr, "%u", &number);
    Var(4).value = "00010102";
    request->FillControls(4);
    EXPECT_EQ(combo.currentText().toStdString(), "enabled");
    EXPECT_EQ(number.text().toStdString(), "258");
    combo.setCurrentIndex(0);
    number.setText("772");
    request->ReadControls(4);
    EXPECT_EQ(Var(4).value, "00020304") << "the parts are written at their places, a gap filled with zeros";

    std::vector<std::unique_ptr<QLineEdit>> edits;
    for (int k = 0; k < 4; ++k) {
        edits.push_back(std::make_unique<QLineEdit>(&window));
    }
    request->BindFormat(5, "%i%i%i%i", edits[0].get(), {edits[1].get(), edits[2].get(), edits[3].get()});
    Var(5).value = "192.168.0.9";
    request->FillControls(5);
    EXPECT_EQ(edits[3]->text().toStdString(), "9");
    edits[3]->setText("10");
    request->ReadControls(5);
    EXPECT_EQ(Var(5).value, "192.168.0.10");
    Var(5).value = "(NULL)";
    request->FillControls(5);
    EXPECT_EQ(edits[0]->text().toStdString(), "192") << "no value leaves the edits as they were";
}

TEST_F(Bindings, PrepareSetTakesTheScreenAndLeavesOutWhatNothingSupplied) {
    ReportListView list(&window);
    request->BindListView(&list, false);
    QLineEdit index(&window);
    QLineEdit name(&window);
    request->BindFormat(0, "%i", &index);
    request->BindFormat(1, "%s", &name);
    Var(2).value = "FF";
    Var(4).value = "0102";
    index.setText("7");
    name.setText("typed");
    request->PrepareSet();
    EXPECT_EQ(Var(0).value, "7");
    EXPECT_EQ(Var(1).value, "typed");
    EXPECT_EQ(Var(2).value, "");
    EXPECT_EQ(request->VariablesLeftUnprepared(), (std::vector<int>{2, 3, 4, 5}));

    // With a selected row, the row supplies every column.
    for (int i = 0; i < 6; ++i) {
        Var(i).value = std::vector<std::string>{
            "3", "row", "E1", "enabled", "AB", "10.0.0.3"}[static_cast<std::size_t>(i)];
    }
    request->AddRow();
    list.SelectRow(0);
    name.setText("renamed");
    request->PrepareSet();
    EXPECT_EQ(Var(1).value, "renamed");
    EXPECT_EQ(Var(2).value, "E1");
    EXPECT_TRUE(request->VariablesLeftUnprepared().empty());
}

// Variables of every syntax whose text does not start empty when the controls are read.
const MibVarDef kWholeDefs[] = {
    {"1.3.6.1.4.1.99.6.1", "Index", integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.99.6.2", "Destination MAC", VkSyntax::macaddress, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.6.3", "IPv6 Address", VkSyntax::ipv6address, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.6.4", "Mask", VkSyntax::bitstr, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.6.5", "Ports", bitlist, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.6.6", "Object", VkSyntax::objectid, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.6.7", "Boot Image", displaystr, VkAccess::readwrite},
    {},
};

// An edit that shows a whole value writes its own octets: nothing of the value the variable held
// before stays in what goes out, however short the typed text. An address of another width than its
// syntax's is not read at all: reading the controls raises, naming the field (the checks before a write
// refuse it first the same way).
TEST(WholeValueEdits, WriteTheirOwnOctetsAndNothingOfTheOldValue) {
    QWidget window;
    VkSNMPRequest2Edits request(&window);
    request.VarList = VkSNMPVarList(kWholeDefs, MVT_UMV, 1);
    const struct {
        int var;
        std::string before;
        const char* typed;
        std::optional<std::string> written; // nothing: reading the controls raises, naming the field
    } cases[] = {
        {1, "00AABBCCDDEE", "ABC", std::nullopt},
        {1, "00AABBCCDDEE", "12345", std::nullopt},
        {1, "00AABBCCDDEE", "00112233445566", std::nullopt},
        {1, "00AABBCCDDEE", "112233445566", "112233445566"},
        {2, "20010DB8000000000000000000000001", "ABC", std::nullopt},
        {3, "FFFF", "0", "00"},
        {4, "FFFF", "1", "8000"}, // a port list keeps the width of the switch's list
        {5, "1.3.6.1.4.1.99", "1.3", "1.3"},
    };
    for (const auto& c : cases) {
        QLineEdit edit(&window);
        request.BindFormat(c.var, "%s", &edit);
        request.VarList.Item(c.var).value = c.before;
        edit.setText(QString::fromLatin1(c.typed));
        if (c.written) {
            request.ReadControls(c.var);
            EXPECT_EQ(request.VarList.Item(c.var).value, *c.written) << c.typed << " over " << c.before;
        } else {
            std::string raised;
            try {
                request.ReadControls(c.var);
            } catch (const std::exception& e) {
                raised = e.what();
            }
            const std::string caption = request.VarList.Item(c.var).label + ": Please enter";
            EXPECT_EQ(raised.rfind(caption, 0), 0U) << c.typed << " over " << c.before << ": " << raised;
            EXPECT_EQ(request.VarList.Item(c.var).value, c.before);
        }
        request.Unbind(c.var);
    }
}

// A character the switch's texts cannot hold never goes out as "?": the write asks first and names the
// field, and reading the controls raises (naming the field) where nothing asked. Text goes out as UTF-8,
// which holds every character but a surrogate without its partner; a text of character set 128 holds
// what Shift_JIS holds.
TEST(WholeValueEdits, ACharacterTheSwitchCannotHoldIsRefusedNamingTheField) {
    QWidget window;
    VkSNMPRequest2Edits request(&window);
    request.VarList = VkSNMPVarList(kWholeDefs, MVT_UMV, 1);
    QLineEdit edit(&window);
    request.BindFormat(6, "%s", &edit);
    edit.setText(QStringLiteral("A") + QChar(char16_t{0xD800}));
    const std::optional<QString> breach = request.WrittenValueBreach(&edit, 6, true);
    ASSERT_TRUE(breach.has_value());
    EXPECT_EQ(*breach,
              QString::fromUtf8("Boot Image: The switch's texts cannot hold the character U+D800; please "
                                "enter another text!"));
    request.VarList.Item(6).value = "old";
    try {
        request.ReadControls(6);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Boot Image: The switch's texts cannot hold the character U+D800; please enter another text!");
    }
    EXPECT_EQ(request.VarList.Item(6).value, "old");

    for (const QString& text :
         {QString::fromLatin1("caf\xe9"), QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")}) {
        edit.setText(text);
        EXPECT_EQ(request.WrittenValueBreach(&edit, 6, true), std::nullopt);
        request.ReadControls(6);
        EXPECT_EQ(request.VarList.Item(6).value, text.toUtf8().toStdString());
    }
    SetShiftJisCharSet(&edit);
    edit.setText(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"));
    EXPECT_EQ(request.WrittenValueBreach(&edit, 6, true), std::nullopt);
    edit.setText(QString::fromUtf8("\xf0\x9f\x98\x80"));
    EXPECT_TRUE(request.WrittenValueBreach(&edit, 6, true).has_value()) << "no character set holds an emoji";
}

// A field with a form of its own (a MAC or IPv6 address, a port list, an object identifier, a number)
// names a character it does not show as what it is before it judges the form, as a text field does: its
// form's message would not say what is wrong.
TEST(WholeValueEdits, ACharacterTheFieldDoesNotShowIsNamedBeforeItsForm) {
    QWidget window;
    VkSNMPRequest2Edits request(&window);
    request.VarList = VkSNMPVarList(kWholeDefs, MVT_UMV, 1);
    const QString nbsp =
        QStringLiteral(": The text holds the character U+00A0 (no-break space), which looks like "
                       "a space but is not one; please type a plain space!");
    const QString unseen = QStringLiteral(", which the field does not show; please remove it!");
    const struct {
        int var;
        QString typed;
        QString breach;
    } cases[] = {
        {1, QStringLiteral(u"00AABBCCDDEE\u00A0"), "Destination MAC" + nbsp},
        {2, QStringLiteral(u"20010DB8\u00AD000000000000000000000001"),
         "IPv6 Address: The text holds the character U+00AD (soft hyphen)" + unseen},
        {4, QStringLiteral(u"1-4\t"), "Ports: The text holds the control character U+0009 (tab)" + unseen},
        {5, QStringLiteral(u"1.3.6\u00A0"), "Object" + nbsp},
        {0, QStringLiteral(u"1\u00A0"), "Index" + nbsp},
    };
    for (const auto& c : cases) {
        QLineEdit edit(&window);
        request.BindFormat(c.var, "%s", &edit);
        edit.setText(c.typed);
        EXPECT_EQ(request.WrittenValueBreach(&edit, c.var, true), c.breach) << c.typed.toStdString();
        request.Unbind(c.var);
    }
}

} // namespace

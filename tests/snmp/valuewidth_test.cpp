// The widths of edits that show values: the widest text an input rule or a syntax lets through, and an
// edit squeezed by its layout that still shows it whole once its rule is attached.

#include "snmp/mibvardef.h"
#include "snmp/vkeditconstraint.h"
#include "snmp/vkeditconstraintspec.h"
#include "snmp/vkvaluewidth.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>

namespace {

using Forms = std::vector<std::string>;

// The width QLineEdit draws its text in: the style's contents rectangle less the text margins and the
// two pixels it keeps at either side.
int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit);
    panel.state |= QStyle::State_Sunken;
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    return area.width() - edit->textMargins().left() - edit->textMargins().right() - 2 * 2;
}

} // namespace

TEST(ValueWidth, RulesGiveTheirWidestValue) {
    const struct {
        const char* rule;
        Forms forms;
    } cases[] = {
        {"%i{n0x65535l5}", {"99999"}},
        {"%i{n1x4094l4}", {"9999"}},
        {"%i{n-1x16384l5}", {"99999"}},
        {"%i{n-2000x7}", {"99999"}}, // the sign counts
        {"%i{n0x10000l3}", {"999"}}, // the length limit rules over the range
        {"%i", {"99999999999"}},     // a whole number of any size, its sign included
        {"%u", {"9999999999"}},
        {"%s{I}", {"999.999.999.999"}},
        {"%s{I6}", {"FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF:FFFF"}},
        {"%s{Mu}", {"FF-FF-FF-FF-FF-FF"}},
        {"%h{l12}", {"FFFFFFFFFFFF"}},
        {"%h{l128}", {std::string(40, 'F')}}, // longer hexadecimal text scrolls
        {"%s{l32}", {std::string(32, '0')}},
        {"%s", {}}, // text of any length: the syntax decides
        {"%h", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WidestRuleForms(ParseEditConstraintSpec(c.rule)), c.forms) << c.rule;
    }
}

TEST(ValueWidth, SyntaxesGiveTheirWidestValue) {
    EXPECT_EQ(WidestSyntaxForms(VkSyntax::ipaddress), Forms{"999.999.999.999"});
    EXPECT_EQ(WidestSyntaxForms(VkSyntax::macaddress), (Forms{"FFFFFFFFFFFF", "FF-FF-FF-FF-FF-FF"}));
    EXPECT_EQ(WidestSyntaxForms(VkSyntax::ipv6address).size(), 2u);
    EXPECT_EQ(WidestSyntaxForms(VkSyntax::integer), Forms{"-9999999999"});
    EXPECT_EQ(WidestSyntaxForms(VkSyntax::counter64), Forms{std::string(20, '9')});
    EXPECT_EQ(WidestSyntaxForms(VkSyntax::displaystr), Forms{std::string(kTextCharacters, '0')});
    EXPECT_TRUE(WidestSyntaxForms(VkSyntax::null).empty());
}

// A long caption beside an edit in a narrow window: the layout would squeeze the edit to a few pixels;
// with its rule attached the window grows instead, and the widest value shows whole. A width the rule
// gives ("w") grows too where it is too small.
TEST(ValueWidth, AnEditWithARuleShowsItsWidestValueWhateverItsWindow) {
    const struct {
        const char* rule;
        QString widest;
    } cases[] = {
        {"%i{n0x65535l5}", QStringLiteral("88888")},
        {"%s{I}", QStringLiteral("255.255.255.255")},
        {"%s{M}", QStringLiteral("DD-DD-DD-DD-DD-DD")},
        {"%i{n0x65535l5w10}", QStringLiteral("65535")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("System Max Learn Address (1-16384)"), &window));
        auto* edit = new QLineEdit(&window);
        layout->addWidget(edit);
        VkEditConstraint rules(&window);
        rules.Attach(c.rule, edit);
        edit->setText(c.widest);
        window.resize(10, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The text and the cursor beside it.
        EXPECT_GE(TextRoom(edit), edit->fontMetrics().horizontalAdvance(c.widest) + 1) << edit->width();
    }
}

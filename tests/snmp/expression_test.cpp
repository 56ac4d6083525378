#include "snmp/vkexpression.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vkvaluetext.h"
#include "snmp/vkvarexpression.h"
#include "tests/snmp/raisedcode.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

const OptionPair kEnabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {}};
const VkOptionList kEnabledOptions(kEnabledPairs, 1, 0);

const MibVarDef kVars[] = {
    {"1.1", "zero", VkSyntax::integer, VkAccess::readonly},
    {"1.2", "count", VkSyntax::integer, VkAccess::readonly},
    {"1.3", "name", VkSyntax::displaystr, VkAccess::readonly},
    {"1.4", "flag", VkSyntax::boolean, VkAccess::readonly},
    {"1.5", "uptime", VkSyntax::timeticks, VkAccess::readonly},
    {"1.6", "status", VkSyntax::integer, VkAccess::readonly, &kEnabledOptions},
    {"1.7", "when", VkSyntax::bcdatetime, VkAccess::readonly},
    {"1.8", "big", VkSyntax::counter64, VkAccess::readonly},
    {},
};

VkSNMPVarList MakeList() {
    VkSNMPVarList list(kVars, MVT_FMV, 0);
    const char* values[] = {"7", "5", "abc", "true", "1 day 0:00:00.00", "disabled", "1899/12/31 12:00:00",
                            "10"};
    for (int i = 0; i < list.Count(); ++i) {
        list.Item(i).value = values[i];
    }
    return list;
}

} // namespace

TEST(ExpandExpression, InsertsValuesBySyntax) {
    const VkSNMPVarList list = MakeList();
    struct Case {
        const char* expression;
        bool quote;
        const char* marker;
        const char* expanded;
    } cases[] = {
        {"$1>3&$2=abc", true, "$", "5>3&\"abc\"=abc"},
        {"$3", true, "$", "1"},
        {"$4", false, "$", "8640000"},
        {"$5", false, "$", "2"},
        {"$6", false, "$", "1.5"},
        {"$+1", false, "$", "7+1"},
        {"#1-#7", false, "#", "5-10"},
        {"$1 and #1", false, "#", "$1 and 5"},
        {"no markers", false, "$", "no markers"},
        {"$12", true, "", "$12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandExpression(list, c.expression, c.quote, c.marker), c.expanded) << c.expression;
    }
}

TEST(ExpandExpression, RefusesMissingAndUnquotableValues) {
    VkSNMPVarList list = MakeList();
    EXPECT_EQ(RaisedCode([&] { ExpandExpression(list, "$2", false, "$"); }), -513);
    EXPECT_EQ(RaisedCode([&] { ExpandExpression(list, "$8", true, "$"); }), -512);
    EXPECT_EQ(RaisedCode([&] { ExpandExpression(list, "$99999999999999999999", true, "$"); }), -512);
    list.Item(2).value = "(NULL)";
    EXPECT_EQ(RaisedCode([&] { ExpandExpression(list, "$2", true, "$"); }), -512);
    list.Item(6).value = "not a date";
    EXPECT_EQ(RaisedCode([&] { ExpandExpression(list, "$6", true, "$"); }), -518);
}

TEST(ExpandExpression, DoesNotExpandInsertedValuesAgain) {
    VkSNMPVarList list = MakeList();
    list.Item(2).value = "$2$2";
    EXPECT_EQ(ExpandExpression(list, "$2=$1", true, "$"), "\"$2$2\"=5");
}

TEST(EvaluateFilter, ComparesExpandedRowValues) {
    const VkSNMPVarList list = MakeList();
    EXPECT_TRUE(EvaluateFilter(list, ""));
    EXPECT_TRUE(EvaluateFilter(list, "$1>3&$2=abc"));
    EXPECT_TRUE(EvaluateFilter(list, "$1>30")); // compared as texts: "5" sorts after "30"
    EXPECT_FALSE(EvaluateFilter(list, "$1>3&$2=abd"));
    EXPECT_TRUE(EvaluateFilter(list, "$5=2"));
    EXPECT_TRUE(EvaluateFilter(VkSNMPVarList(), ""));
}

TEST(EvaluateCondition, HonoursPrecedenceParenthesesAndQuotes) {
    struct Case {
        const char* condition;
        bool result;
    } cases[] = {
        {"true", true},
        {"FALSE", false},
        {"true|x", true},   // x is never evaluated
        {"false&x", false}, // nor here
        {"!false", true},
        {"!!false", false},
        {"false|true&false", false},
        {"true&false|true", true},
        {"!false&false", false},
        {"(false|true)&true", true},
        {"((true|false)&(false|(true&true)))", true},
        {"!(true&false)", true},
        {"(!(false))", true},
        {"\"a|b\"<>c", true}, // the quoted "|" does not split
        {"\"a&b\"<>c", true},
        {"\"(x\"=\"(x\"", true},
        {"a<b|b<a", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateCondition(c.condition), c.result) << c.condition;
    }
}

TEST(EvaluateCondition, RefusesOperandsThatAreNoTruthValue) {
    for (const char* bad : {"x|true", "maybe", "", "()", " true"}) {
        EXPECT_EQ(RaisedCode([&] { EvaluateCondition(bad); }), -1) << bad;
    }
    // Deep nesting ends in the same refusal instead of exhausting the stack.
    const std::string deep = std::string(20000, '(') + "true" + std::string(20000, ')');
    EXPECT_EQ(RaisedCode([&] { EvaluateCondition(deep); }), -1);
    std::string chain = "false";
    for (int i = 0; i < 2000; ++i) {
        chain += "|false";
    }
    EXPECT_FALSE(EvaluateCondition(chain + "&true"));
    EXPECT_TRUE(EvaluateCondition(chain + "|true"));
}

TEST(CompareOperands, ComparesTrimmedUnquotedTextsByCharacterCode) {
    struct Case {
        const char* text;
        bool result;
    } cases[] = {
        {"10<9", true},    {"9<9.5", true}, {"abc = \"abc\"", true}, {"a=A", false}, {"b<>a", true},
        {"a<>a", false},   {"b>=b", true},  {"a<=b", true},          {"c>b", true},  {"\xFF>a", true},
        {" x = x ", true}, {"\"\"=", true}, {"a<>b=c", true}, // "<>" is tried first, wherever it stands
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareOperands(c.text), c.result) << c.text;
    }
    EXPECT_TRUE(CompareOperands("NOW>1"));
    EXPECT_TRUE(CompareOperands("now<A"));
}

TEST(ExpressionTexts, SplitUnquoteReplaceAndSpan) {
    static const char* const kOperators[] = {"<=", "<", "=", nullptr};
    std::string left;
    std::string right;
    EXPECT_EQ(SplitAtOperator(kOperators, "a<=b<c", left, right), 0);
    EXPECT_EQ(left, "a");
    EXPECT_EQ(right, "b<c");
    EXPECT_EQ(SplitAtOperator(kOperators, "a=b<c", left, right), 1);
    EXPECT_EQ(left, "a=b");
    EXPECT_EQ(SplitAtOperator(kOperators, "ab", left, right), -1);

    struct Unquote {
        const char* in;
        const char* out;
    } unquotes[] = {{"", ""}, {"\"", ""}, {"\"ab\"", "ab"}, {"\"ab", "\"ab"}, {"a\"", "a\""}, {"\"\"", ""}};
    for (const Unquote& u : unquotes) {
        EXPECT_EQ(UnquoteText(u.in), u.out) << u.in;
    }

    EXPECT_EQ(ReplaceAllText("aXbXc", "X", "XX"), "aXXbXXc");
    EXPECT_EQ(ReplaceAllText("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAllText("[MIN]-[MIN]", "[MIN]", "1"), "1-1");
    EXPECT_EQ(ReplaceAllText("abc", "", "x"), "abc");

    struct Span {
        const char* text;
        int start;
        int result;
    } spans[] = {{"12ab", 1, 2}, {"12ab", 2, 2}, {"12ab", 3, 0}, {"12ab", 5, 0},
                 {"12ab", 0, 0}, {"1234", 2, 4}, {"", 1, 0}};
    for (const Span& s : spans) {
        EXPECT_EQ(SpanOfCharSet(s.text, s.start, "0123456789"), s.result) << s.text << " " << s.start;
    }
}

TEST(IntPower, WrapsInThirtyTwoBits) {
    EXPECT_EQ(IntPower(2, 0), 1);
    EXPECT_EQ(IntPower(0, 0), 1);
    EXPECT_EQ(IntPower(2, 10), 1024);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(IntPower(2, 31), INT32_MIN);
    EXPECT_EQ(IntPower(2, 32), 0);
    EXPECT_EQ(IntPower(1, 4000000000u), 1);
    EXPECT_EQ(IntPower(-1, 4000000001u), -1);
}

TEST(EvaluateArithmetic, FollowsTheEvaluatorsOrder) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"10-4-3", 9}, {"2*3+4", 10}, {"(1+2)*3", 9},  {"2*(3+(4-1))", 12}, {"8/2/2", 8},
        {"6/3*2", 12}, {"-5", -5},    {"", 0},         {" 1.5 + 1", 2.5},   {"abc", 0},
        {"(1+2", 2},   {"7", 7},      {"1e3+1", 1001}, {"((4))", 4},        {"3*", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EvaluateArithmetic(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(EvaluateArithmetic("1/0")));
    EXPECT_EQ(EvaluateArithmetic("0-1/0"), -INFINITY);
    EXPECT_TRUE(std::isnan(EvaluateArithmetic("0/0")));
    EXPECT_GT(EvaluateArithmetic("NOW"), 40000.0);
    EXPECT_EQ(RaisedCode([] { EvaluateArithmetic(std::string(5000, '(') + "1" + std::string(5000, ')')); }),
              -513);
}

TEST(NormalizeValue, AppliesTheFormulaOfTheMode) {
    MibVarDef defs[] = {
        {"1.1", "a", VkSyntax::integer, VkAccess::readwrite},
        {"1.2", "doubled", VkSyntax::integer, VkAccess::readwrite, nullptr, "$0*2", "$0+1"},
        {"1.3", "flag", VkSyntax::boolean, VkAccess::readwrite, nullptr, "$0-7"},
        {"1.4", "ticks", VkSyntax::timeticks, VkAccess::readwrite, nullptr, "$0*100"},
        {"1.5", "status", VkSyntax::integer, VkAccess::readwrite, &kEnabledOptions, "$0-5"},
        {"1.6", "text", VkSyntax::displaystr, VkAccess::readwrite, nullptr, "$0"},
        {"1.7", "plain", VkSyntax::integer, VkAccess::readwrite},
        {"1.8", "big", VkSyntax::counter64, VkAccess::readwrite, nullptr, "$0*1000000000000"},
        {"1.9", "real", VkSyntax::double_, VkAccess::readwrite, nullptr, "$0/2"},
        {},
    };
    VkSNMPVarList list(defs, SVT_SV, 0);
    list.Item(0).value = "7";
    list.Item(6).value = "untouched";
    for (int i = 0; i < list.Count(); ++i) {
        if (i != 5) {
            NormalizeValue(list, i, 1);
        }
    }
    EXPECT_EQ(list.Item(1).value, "14");
    EXPECT_EQ(list.Item(2).value, "false");
    EXPECT_EQ(list.Item(3).value, "0:00:07.00");
    EXPECT_EQ(list.Item(4).value, "disabled");
    EXPECT_EQ(list.Item(6).value, "untouched");
    EXPECT_EQ(list.Item(7).value, "7000000000000");
    EXPECT_EQ(list.Item(8).value, "3.5");
    NormalizeValue(list, 1, 0);
    EXPECT_EQ(list.Item(1).value, "8");
    EXPECT_EQ(RaisedCode([&] { NormalizeValue(list, 5, 1); }), -513);

    // A result that the syntax cannot hold is refused, never wrapped.
    list.Item(0).value = "-1";
    EXPECT_EQ(RaisedCode([&] { NormalizeValue(list, 3, 1); }), -518);
    list.Item(0).value = "3000000000";
    EXPECT_EQ(RaisedCode([&] { NormalizeValue(list, 1, 1); }), -518);
}

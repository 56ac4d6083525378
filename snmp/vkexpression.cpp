#include "snmp/vkexpression.h"

#include "platform/asciitext.h"
#include "snmp/messagetables.h"
#include "snmp/vkdatetimeserial.h"
#include "snmp/vknumbertext.h"

#include <cmath>
#include <limits>

namespace {

// Nesting beyond this depth is refused rather than risking the stack on a hostile text.
constexpr int kMaxDepth = 500;

constexpr std::size_t npos = std::string_view::npos;

// The positions of the first double quote and the next one after it; characters strictly between them
// are quoted. Without a complete pair nothing is quoted.
struct QuotedRange {
    std::size_t open = npos;
    std::size_t close = npos;

    explicit QuotedRange(std::string_view text) {
        open = text.find('"');
        if (open != npos) {
            close = text.find('"', open + 1);
            if (close == npos) {
                open = npos;
            }
        }
    }
    bool Contains(std::size_t pos) const { return open != npos && pos > open && pos < close; }
};

std::size_t FindOutside(std::string_view text, char c, const QuotedRange& quotes) {
    for (std::size_t pos = text.find(c); pos != npos; pos = text.find(c, pos + 1)) {
        if (!quotes.Contains(pos)) {
            return pos;
        }
    }
    return npos;
}

// The ")" that closes the "(" at `open`, counting nested pairs; npos when it is missing. Parentheses
// inside the quoted range do not count.
std::size_t MatchingClose(std::string_view text, std::size_t open, const QuotedRange& quotes) {
    int level = 0;
    for (std::size_t pos = open; pos < text.size(); ++pos) {
        if (quotes.Contains(pos)) {
            continue;
        }
        if (text[pos] == '(') {
            ++level;
        } else if (text[pos] == ')' && --level == 0) {
            return pos;
        }
    }
    return npos;
}

std::string NowText() {
    return FormatGeneral(NowAsDateTimeSerial());
}

bool EvaluateConditionAt(std::string text, int depth) {
    if (depth > kMaxDepth) {
        RaiseCommonError(1);
    }
    bool negate = false;
    for (;;) {
        const QuotedRange quotes(text);
        const std::size_t open = FindOutside(text, '(', quotes);
        const std::size_t close = open == npos ? npos : MatchingClose(text, open, quotes);
        if (close != npos) {
            const bool inner = EvaluateConditionAt(text.substr(open + 1, close - open - 1), depth + 1);
            text.replace(open, close - open + 1, inner ? "true" : "false");
            continue;
        }
        if (const std::size_t bar = FindOutside(text, '|', quotes); bar != npos) {
            if (EvaluateConditionAt(text.substr(0, bar), depth + 1)) {
                return !negate;
            }
            text.erase(0, bar + 1);
            continue;
        }
        if (const std::size_t amp = FindOutside(text, '&', quotes); amp != npos) {
            if (!EvaluateConditionAt(text.substr(0, amp), depth + 1)) {
                return negate;
            }
            text.erase(0, amp + 1);
            continue;
        }
        if (FindOutside(text, '!', quotes) != npos) {
            // The "!" is written as the first character: the rest of the text is negated.
            negate = !negate;
            text.erase(0, 1);
            continue;
        }
        return CompareOperands(text) != negate;
    }
}

double LeafValue(std::string_view text) {
    if (EqualsNoCase(TrimBlanks(text), "NOW")) {
        return NowAsDateTimeSerial();
    }
    return LeadingReal(text);
}

double Divide(double dividend, double divisor) {
    if (divisor == 0.0) {
        if (dividend == 0.0 || std::isnan(dividend)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const bool negative = std::signbit(dividend) != std::signbit(divisor);
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return dividend / divisor;
}

double EvaluateArithmeticAt(std::string text, int depth) {
    if (depth > kMaxDepth) {
        RaiseLibraryError(-513);
    }
    const QuotedRange noQuotes{std::string_view()};
    for (;;) {
        const std::size_t open = text.find('(');
        const std::size_t close = open == npos ? npos : MatchingClose(text, open, noQuotes);
        if (close == npos) {
            break;
        }
        const double inner = EvaluateArithmeticAt(text.substr(open + 1, close - open - 1), depth + 1);
        text.replace(open, close - open + 1, FormatGeneral(inner));
    }
    if (const std::size_t plus = text.find('+'); plus != npos) {
        return EvaluateArithmeticAt(text.substr(0, plus), depth + 1) +
               EvaluateArithmeticAt(text.substr(plus + 1), depth + 1);
    }
    if (const std::size_t minus = text.find('-'); minus != npos) {
        return EvaluateArithmeticAt(text.substr(0, minus), depth + 1) -
               EvaluateArithmeticAt(text.substr(minus + 1), depth + 1);
    }
    if (const std::size_t times = text.find('*'); times != npos) {
        return LeafValue(std::string_view(text).substr(0, times)) *
               EvaluateArithmeticAt(text.substr(times + 1), depth + 1);
    }
    if (const std::size_t slash = text.find('/'); slash != npos) {
        return Divide(LeafValue(std::string_view(text).substr(0, slash)),
                      EvaluateArithmeticAt(text.substr(slash + 1), depth + 1));
    }
    return LeafValue(text);
}

} // namespace

bool EvaluateCondition(std::string_view text) {
    return EvaluateConditionAt(std::string(text), 0);
}

int SplitAtOperator(const char* const* operators, std::string_view text, std::string& left,
                    std::string& right) {
    for (int i = 0; operators[i] != nullptr; ++i) {
        const std::string_view op = operators[i];
        const std::size_t at = text.find(op);
        if (at != npos) {
            left.assign(text.substr(0, at));
            right.assign(text.substr(at + op.size()));
            return i;
        }
    }
    return -1;
}

std::string UnquoteText(std::string_view text) {
    if (!text.empty() && text.front() == '"' && text.back() == '"') {
        return text.size() == 1 ? std::string() : std::string(text.substr(1, text.size() - 2));
    }
    return std::string(text);
}

bool CompareOperands(std::string_view text) {
    static const char* const kOperators[] = {"<>", ">=", "<=", ">", "<", "=", nullptr};
    std::string left;
    std::string right;
    const int op = SplitAtOperator(kOperators, text, left, right);
    if (op < 0) {
        if (EqualsNoCase(text, "true")) {
            return true;
        }
        if (EqualsNoCase(text, "false")) {
            return false;
        }
        RaiseCommonError(1);
    }
    left = UnquoteText(TrimBlanks(left));
    right = UnquoteText(TrimBlanks(right));
    if (EqualsNoCase(left, "NOW")) {
        left = NowText();
    }
    if (EqualsNoCase(right, "NOW")) {
        right = NowText();
    }
    const int order = left.compare(right);
    switch (op) {
    case 0:
        return order != 0;
    case 1:
        return order >= 0;
    case 2:
        return order <= 0;
    case 3:
        return order > 0;
    case 4:
        return order < 0;
    default:
        return order == 0;
    }
}

double EvaluateArithmetic(std::string_view text) {
    return EvaluateArithmeticAt(std::string(text), 0);
}

std::string ReplaceAllText(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t at = text.find(find); at != npos; at = text.find(find, pos)) {
        result.append(text.substr(pos, at - pos));
        result.append(replacement);
        pos = at + find.size();
    }
    result.append(text.substr(pos));
    return result;
}

int SpanOfCharSet(std::string_view text, int start, std::string_view set) {
    if (start < 1 || static_cast<std::size_t>(start) > text.size()) {
        return 0;
    }
    std::size_t pos = static_cast<std::size_t>(start) - 1;
    if (set.find(text[pos]) == npos) {
        return 0;
    }
    while (pos + 1 < text.size() && set.find(text[pos + 1]) != npos) {
        ++pos;
    }
    return static_cast<int>(pos + 1);
}

int32_t IntPower(int32_t base, uint32_t exponent) {
    // Square-and-multiply gives the same wrapped product as repeated multiplication.
    uint32_t result = 1;
    uint32_t factor = static_cast<uint32_t>(base);
    while (exponent != 0) {
        if ((exponent & 1u) != 0) {
            result *= factor;
        }
        factor *= factor;
        exponent >>= 1;
    }
    return static_cast<int32_t>(result);
}

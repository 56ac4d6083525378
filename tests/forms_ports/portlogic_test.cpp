#include "forms/ports/stackport.h"
#include "forms/ports/systemnamehint.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(StackPort, SplitsAndJoinsByUnitsOf64) {
    struct Case {
        int32_t number;
        UnitPort unitPort;
    };
    const Case cases[] = {{1, {1, 1}},    {28, {1, 28}}, {64, {1, 64}}, {65, {2, 1}},
                          {128, {2, 64}}, {129, {3, 1}}, {512, {8, 64}}};
    for (const Case& c : cases) {
        EXPECT_EQ(SplitStackPort(c.number), c.unitPort) << c.number;
        EXPECT_EQ(JoinStackPort(c.unitPort), c.number) << c.number;
    }
    EXPECT_EQ(SplitStackPort(0), (UnitPort{0, 0}));
    EXPECT_EQ(SplitStackPort(-5), (UnitPort{0, 0}));
}

std::vector<std::size_t> LineLengths(const std::string& text) {
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lengths.push_back(end - start);
        start = end + 1;
    }
    lengths.push_back(text.size() - start);
    return lengths;
}

TEST(SystemNameHint, BreaksEveryEightiethCharacter) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> lines;
    };
    const Case cases[] = {{0, {0}},        {79, {79}},         {80, {79, 1}},
                          {159, {79, 80}}, {160, {79, 79, 2}}, {200, {79, 79, 42}}};
    for (const Case& c : cases) {
        std::string name;
        for (std::size_t i = 0; i < c.length; ++i) {
            name += static_cast<char>('a' + i % 26);
        }
        const std::string hint = SystemNameHint(name);
        EXPECT_EQ(LineLengths(hint), c.lines) << c.length;
        std::string joined = hint;
        std::erase(joined, '\n');
        EXPECT_EQ(joined, name) << "nothing but line feeds added, length " << c.length;
    }
}

} // namespace

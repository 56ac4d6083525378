#include "platform/widgettext.h"

#include <gtest/gtest.h>
#include <string>

#include <QLineEdit>

// Every byte survives a round trip through a widget: Latin-1 by default; Shift_JIS where a widget is of
// character set 128, with Latin-1 for bytes that are no Shift_JIS text.
TEST(WidgetText, RoundTripsByCharacterSet) {
    QLineEdit plain;
    QLineEdit japanese;
    SetShiftJisCharSet(&japanese);
    EXPECT_FALSE(UsesShiftJisCharSet(&plain));
    EXPECT_TRUE(UsesShiftJisCharSet(&japanese));
    EXPECT_FALSE(UsesShiftJisCharSet(nullptr));
    const struct {
        std::string bytes;
        QString shownAsJapanese; // empty: shown as Latin-1
    } cases[] = {
        {"Login", QStringLiteral("Login")},
        {"\x82\xa0\x83\x41", QString::fromUtf8("\xe3\x81\x82\xe3\x82\xa2")}, // hiragana a, katakana a
        {"\x82", {}},                                                        // a lead byte without its trail
        {"\xff\xfe", {}},
        {std::string("a\0b", 3), QString::fromLatin1("a\0b", 3)},
        {"", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(FromWidgetText(ToWidgetText(c.bytes, &plain), &plain), c.bytes);
        EXPECT_EQ(ToWidgetText(c.bytes, &plain), ToWidgetText(c.bytes));
        const QString shown = ToWidgetText(c.bytes, &japanese);
        EXPECT_EQ(shown, c.shownAsJapanese.isEmpty() && !c.bytes.empty() ? ToWidgetText(c.bytes)
                                                                         : c.shownAsJapanese);
        EXPECT_EQ(FromWidgetText(shown, &japanese), c.bytes);
    }
    // Typed Japanese text is written as Shift_JIS; a text Shift_JIS cannot hold as Latin-1.
    EXPECT_EQ(FromWidgetText(QString::fromUtf8("\xe3\x81\x82"), &japanese), "\x82\xa0");
    EXPECT_EQ(FromWidgetText(QString::fromLatin1("\xe9t\xe9"), &japanese), "\xe9t\xe9");
}

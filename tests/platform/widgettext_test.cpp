#include "platform/widgettext.h"

#include <gtest/gtest.h>
#include <string>

#include <QLabel>
#include <QLineEdit>

// Every byte survives a round trip through a widget: Latin-1 by default; Shift_JIS where a widget is of
// character set 128, where a value that is no Shift_JIS text shows its ASCII and stands for its other
// bytes by characters that no typed text holds.
TEST(WidgetText, RoundTripsByCharacterSet) {
    QLineEdit plain;
    QLineEdit japanese;
    SetShiftJisCharSet(&japanese);
    EXPECT_FALSE(UsesShiftJisCharSet(&plain));
    EXPECT_TRUE(UsesShiftJisCharSet(&japanese));
    EXPECT_FALSE(UsesShiftJisCharSet(nullptr));
    const auto escaped = [](char16_t byte) { return QChar(static_cast<char16_t>(0xDC00 + byte)); };
    const struct {
        std::string bytes;
        QString shownAsJapanese;
    } cases[] = {
        {"Login", QStringLiteral("Login")},
        {"\x82\xa0\x83\x41", QString::fromUtf8("\xe3\x81\x82\xe3\x82\xa2")},  // hiragana a, katakana a
        {"a\x82", QString(QChar(u'a')) + escaped(0x82)},                      // a lead byte without its trail
        {"\x7f\xf7\x08", QString(QChar(0x7f)) + escaped(0xf7) + QChar(0x08)}, // F7 is no ÷ (81 80)
        {std::string("a\0b", 3), QString::fromLatin1("a\0b", 3)},
        {"", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ToWidgetText(c.bytes, &plain), ToWidgetText(c.bytes));
        EXPECT_EQ(FromWidgetText(ToWidgetText(c.bytes, &plain), &plain), c.bytes);
        EXPECT_EQ(ToWidgetText(c.bytes, &japanese), c.shownAsJapanese);
        EXPECT_EQ(FromWidgetText(c.shownAsJapanese, &japanese), c.bytes);
    }
    // Typed Japanese text is written as Shift_JIS, a character Shift_JIS cannot hold as Latin-1, and an
    // edit of a value that was no Shift_JIS text keeps its other bytes.
    EXPECT_EQ(FromWidgetText(QString::fromUtf8("\xe3\x81\x82\xc3\xb7"), &japanese), "\x82\xa0\x81\x80");
    EXPECT_EQ(FromWidgetText(QString::fromLatin1("\xe9t\xe9"), &japanese), "\xe9t\xe9");
    EXPECT_EQ(FromWidgetText(QString::fromUtf8("\xe3\x81\x82") + escaped(0xf7), &japanese), "\x82\xa0\xf7");
}

// What a read-only place shows of a switch's text: control characters (C0, DEL, C1), the no-break space
// and the soft hyphen (a space and nothing to the eye), and the bytes a value that is no Shift_JIS text
// stands for show as "\xHH"; everything else, a backslash and markup included,
// as it is. A label keeps the bytes it shows, and gives them back while it shows them.
TEST(WidgetText, ReadOnlyPlacesShowControlCharactersVisibly) {
    const struct {
        std::string bytes;
        bool japanese;
        const char* shown;
    } cases[] = {
        {"<b>x</b>\x1B[2J", false, "<b>x</b>\\x1B[2J"},
        {std::string("a\0b\r\n\x7f\x85", 7), false, "a\\x00b\\x0D\\x0A\\x7F\\x85"},
        {"C:\\dir \xe9t\xe9", false, "C:\\dir \xc3\xa9t\xc3\xa9"},
        {"sw\xaditch sw\xa0itch\x9b", false, "sw\\xADitch sw\\xA0itch\\x9B"},
        {"a\x82\x1B", true, "a\\x82\\x1B"},
        {"\x82\xa0", true, "\xe3\x81\x82"},
    };
    for (const auto& c : cases) {
        QLabel label;
        if (c.japanese) {
            SetShiftJisCharSet(&label);
        }
        ShowBytesInLabel(&label, c.bytes);
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(LabelBytes(&label), c.bytes);
    }
    // A text set by other means is read back as it stands.
    QLabel label;
    ShowBytesInLabel(&label, "kept");
    label.setText(QStringLiteral("typed"));
    EXPECT_EQ(LabelBytes(&label), "typed");
}

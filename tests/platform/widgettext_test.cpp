#include "platform/widgettext.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include <QLabel>
#include <QLineEdit>

// A value that is UTF-8 text shows as its characters, any other value one character per octet, and
// what is typed goes back as UTF-8. A list cell gives back every byte string unchanged, as does a widget
// of character set 128 (Shift_JIS), where a value that is no Shift_JIS text shows its ASCII and stands for
// its other bytes by characters that no typed text holds.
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
        QString shown;
        std::optional<QString> shownAsJapanese; // none: a Shift_JIS text of other characters
    } cases[] = {
        {"Login", QStringLiteral("Login"), QStringLiteral("Login")},
        {"caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"), std::nullopt},
        {"\x82\xa0\x83\x41", QString::fromLatin1("\x82\xa0\x83\x41"),
         QString::fromUtf8("\xe3\x81\x82\xe3\x82\xa2")}, // hiragana a, katakana a
        {"a\x82", QString::fromLatin1("a\x82"), QString(QChar(u'a')) + escaped(0x82)}, // a lead byte alone
        {"\x7f\xf7\x08", QString::fromLatin1("\x7f\xf7\x08"),
         QString(QChar(0x7f)) + escaped(0xf7) + QChar(0x08)}, // F7 is no \xc3\xb7 (81 80)
        {std::string("a\0b", 3), QString::fromLatin1("a\0b", 3), QString::fromLatin1("a\0b", 3)},
        {"", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ToWidgetText(c.bytes, &plain), c.shown);
        EXPECT_EQ(ToWidgetText(c.bytes), c.shown);
        EXPECT_EQ(IsUtf8Text(c.bytes), FromWidgetText(c.shown, &plain) == c.bytes);
        EXPECT_EQ(FromWidgetText(ToCellText(c.bytes, &plain), &plain), c.bytes);
        const QString japaneseText = ToWidgetText(c.bytes, &japanese);
        EXPECT_EQ(japaneseText, c.shownAsJapanese.value_or(japaneseText));
        EXPECT_EQ(ToCellText(c.bytes, &japanese), japaneseText);
        EXPECT_EQ(FromWidgetText(japaneseText, &japanese), c.bytes);
    }
    // Typed text goes out as UTF-8 where the widget does not keep the bytes it shows.
    EXPECT_EQ(FromWidgetText(QString::fromLatin1("\xe9t\xe9"), &plain), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(FromWidgetText(QString::fromUtf8("\xe6\x97\xa5\xf0\x9f\x98\x80")),
              "\xe6\x97\xa5\xf0\x9f\x98\x80");
    // Typed Japanese text is written as Shift_JIS, a character Shift_JIS cannot hold as Latin-1, and an
    // edit of a value that was no Shift_JIS text keeps its other bytes.
    EXPECT_EQ(FromWidgetText(QString::fromUtf8("\xe3\x81\x82\xc3\xb7"), &japanese), "\x82\xa0\x81\x80");
    EXPECT_EQ(FromWidgetText(QString::fromLatin1("\xe9t\xe9"), &japanese), "\xe9t\xe9");
    EXPECT_EQ(FromWidgetText(QString::fromUtf8("\xe3\x81\x82") + escaped(0xf7), &japanese), "\x82\xa0\xf7");
}

// UTF-8 text is well-formed sequences of their shortest form: no stray continuation, no sequence cut
// short, no overlong form, no surrogate, nothing beyond U+10FFFF.
TEST(WidgetText, TellsUtf8TextFromOtherBytes) {
    const struct {
        std::string bytes;
        bool text;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {std::string("nul\0inside", 11), true},
        {"\xc3\xa9", true},              // U+00E9
        {"\xe2\x82\xac", true},          // U+20AC
        {"\xf0\x9f\x98\x80", true},      // U+1F600
        {"\xf4\x8f\xbf\xbf", true},      // U+10FFFF
        {"\xef\xbf\xbd", true},          // U+FFFD itself
        {"\xe9", false},                 // Latin-1
        {"\x80", false},                 // a continuation alone
        {"\xc3", false},                 // cut short
        {"\xe2\x82", false},             // cut short
        {"\xc0\xaf", false},             // overlong "/"
        {"\xe0\x80\xaf", false},         // overlong "/"
        {"\xed\xa0\x80", false},         // the surrogate U+D800
        {"\xf4\x90\x80\x80", false},     // beyond U+10FFFF
        {"\xf8\x88\x80\x80\x80", false}, // five octets
        {"\xc3\xa9\xe9", false},         // text, then one that is not
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8Text(c.bytes), c.text) << QByteArray::fromStdString(c.bytes).toHex().toStdString();
    }
}

// An edit given a value's bytes gives them back while it shows them unchanged, whatever form they show
// in: a value that is no UTF-8 text, one character per octet, and a NUL, shown as a blank. A text changed
// in any way, or emptied by the program, is a text of its own again.
TEST(WidgetText, AnEditGivesBackTheBytesItShowsUnchanged) {
    const std::string latin1 = "caf\xe9 \x82";
    const std::string utf8 = "\xe2\x82\xac 5";
    const std::string nul("a\0b", 3);
    QLineEdit edit;
    for (const std::string& bytes : {latin1, utf8, nul, std::string()}) {
        SCOPED_TRACE(bytes);
        ShowBytesInEdit(&edit, bytes);
        EXPECT_EQ(edit.text(), ToWidgetText(bytes));
        EXPECT_TRUE(ShowsGivenBytes(&edit));
        EXPECT_EQ(FromWidgetText(edit.text(), &edit), bytes);
        EXPECT_TRUE(UnsendableCharacter(edit.text(), &edit).isEmpty());
    }
    ShowBytesInEdit(&edit, latin1);
    edit.setText(edit.text() + u'!');
    EXPECT_FALSE(ShowsGivenBytes(&edit));
    EXPECT_EQ(FromWidgetText(edit.text(), &edit), "caf\xc3\xa9 \xc2\x82!");
    // The same text typed again is the value shown.
    edit.setText(edit.text().chopped(1));
    EXPECT_EQ(FromWidgetText(edit.text(), &edit), latin1);

    ShowBytesInEdit(&edit, "");
    ForgetShownBytes(&edit);
    EXPECT_FALSE(ShowsGivenBytes(&edit));
    // An edit whose rule takes the text otherwise than given shows no value read.
    edit.setMaxLength(3);
    ShowBytesInEdit(&edit, "longer");
    EXPECT_FALSE(ShowsGivenBytes(&edit));
    EXPECT_EQ(FromWidgetText(edit.text(), &edit), "lon");
}

// A character no encoding carries (a lone surrogate) is unsendable; in a widget of character set 128, so
// is one neither Shift_JIS nor Latin-1 holds.
TEST(WidgetText, NamesTheCharacterTheConversionCannotCarry) {
    QLineEdit plain;
    QLineEdit japanese;
    SetShiftJisCharSet(&japanese);
    const QString lone(QChar(static_cast<char16_t>(0xD800)));
    EXPECT_TRUE(
        UnsendableCharacter(QString::fromUtf8("\xe6\x97\xa5\xe2\x82\xac\xf0\x9f\x98\x80"), &plain).isEmpty());
    EXPECT_EQ(UnsendableCharacter(QStringLiteral("ab") + lone + u'c', &plain), lone);
    EXPECT_EQ(FromWidgetText(QStringLiteral("ab") + lone), "ab?");
    EXPECT_TRUE(UnsendableCharacter(QString::fromUtf8("\xe6\x97\xa5\xc3\xa9"), &japanese).isEmpty());
    EXPECT_EQ(UnsendableCharacter(QString::fromUtf8("a\xc4\x80"
                                                    "b"),
                                  &japanese),
              QString::fromUtf8("\xc4\x80"));
}

// What a read-only place shows of a switch's text: control characters (C0, DEL, C1), the no-break space
// and the soft hyphen (a space and nothing to the eye), and the bytes a value that is no Shift_JIS text
// stands for show as "\xHH"; everything else, a backslash and markup included, as it is. A label keeps
// the bytes it shows, and gives them back while it shows them; a list cell shows what a label shows.
TEST(WidgetText, ReadOnlyPlacesShowControlCharactersVisibly) {
    const struct {
        std::string bytes;
        bool japanese;
        const char* shown;
    } cases[] = {
        {"<b>x</b>\x1B[2J", false, "<b>x</b>\\x1B[2J"},
        {std::string("a\0b\r\n\x7f\x85", 7), false, "a\\x00b\\x0D\\x0A\\x7F\\x85"},
        {"C:\\dir \xe9t\xe9", false, "C:\\dir \xc3\xa9t\xc3\xa9"},
        {"\xe2\x82\xac \xc2\x85\xc2\xa0", false, "\xe2\x82\xac \\x85\\xA0"}, // UTF-8: U+0085, U+00A0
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
        // A list cell shows the same, and keeps every byte.
        const QObject* list = c.japanese ? &label : nullptr;
        EXPECT_EQ(VisibleText(ToCellText(c.bytes, list)), QString::fromUtf8(c.shown));
    }
    // A text set by other means is read back as it stands.
    QLabel label;
    ShowBytesInLabel(&label, "kept");
    label.setText(QStringLiteral("typed"));
    EXPECT_EQ(LabelBytes(&label), "typed");
}

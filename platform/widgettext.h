#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

class QLabel;
class QLineEdit;
class QObject;

// Value texts are byte strings; widgets show QStrings. The conversion happens here and nowhere else.
// A value that is UTF-8 text shows as its characters; any other value shows one character per octet
// (Latin-1), as it stands. What a widget holds goes back as UTF-8. A value that is no UTF-8 text is
// given back byte for byte by the places that keep it: an edit or a label given its bytes
// (ShowBytesInEdit, ShowBytesInLabel) while it shows them unchanged, and a list cell (ToCellText).
QString ToWidgetText(std::string_view bytes);
std::string FromWidgetText(const QString& text);

// Whether the bytes are UTF-8 text: every character a well-formed sequence of its shortest form, none a
// surrogate or beyond U+10FFFF. The empty text and ASCII are.
bool IsUtf8Text(std::string_view bytes);

// Character set 128: a widget marked so shows byte strings as Shift_JIS text (Japanese). A value that is
// no Shift_JIS text (it does not convert to text and back unchanged) shows its ASCII and stands for each
// other byte by a character no text holds, so that what was read goes back as it was; a typed character
// that Shift_JIS cannot hold is written as Latin-1.
void SetShiftJisCharSet(QObject* widget);
bool UsesShiftJisCharSet(const QObject* widget);

// The conversions for a given widget: Shift_JIS for a widget of character set 128, else as above. The
// way back gives the bytes the widget was given (ShownBytes) while `text` is what it shows of them.
QString ToWidgetText(std::string_view bytes, const QObject* widget);
std::string FromWidgetText(const QString& text, const QObject* widget);

// The text of a list cell: as ToWidgetText, except that a value that is no text of the list's character
// set stands for each octet that is no ASCII by a character no text holds, so that the cell's text goes
// back through FromWidgetText byte for byte. VisibleText shows such a cell as ToWidgetText would.
QString ToCellText(std::string_view bytes, const QObject* list = nullptr);

// An edit that shows a value of the switch: its text converted for the edit's character set. The edit
// keeps the bytes, so that a value it shows unchanged goes back as it was read, whatever form it shows
// (a value that is no UTF-8 text, one character per octet, would go back as other octets).
void ShowBytesInEdit(QLineEdit* edit, std::string_view bytes);
// The bytes a widget was given (ShowBytesInEdit, ShowBytesInLabel) when `text` is what it showed of
// them; nothing once it shows another text, or when it was given none.
std::optional<std::string> ShownBytes(const QObject* widget, const QString& text);
// Whether the edit still shows, unchanged, the bytes it was given.
bool ShowsGivenBytes(const QLineEdit* edit);
// The widget forgets the bytes it was given: what it shows from now on is no value read (an emptied
// editor row), even where the text is the same.
void ForgetShownBytes(QObject* widget);

// The first character of the text that the conversion for the widget cannot carry into a byte string
// (one that would go out as "?"), or the empty text when every character converts. A write refuses such a
// text instead of sending a character the user did not type.
QString UnsendableCharacter(const QString& text, const QObject* widget = nullptr);

// Whether a character shows as something other than what it is: a control character (U+0000 to U+001F,
// U+007F to U+009F), shown as a blank or not at all, the no-break space, shown as the space it is not, and
// the soft hyphen, shown as nothing. Read-only places show such a character visibly; a text written as
// characters never takes one unseen.
bool ShowsUnlikeItself(QChar c);

// What a read-only place (a label, a static text, a list cell, a status line) shows of a text: every
// character as it is, except control characters, which show visibly as "\x1B" (a NUL as "\x00", so it
// cuts nothing), the no-break space and the soft hyphen ("\xA0", "\xAD": they would look like a space
// and like nothing), and the characters that stand for single bytes: of a value that is no Shift_JIS
// text, shown as their byte, and of a list cell that is no UTF-8 text, shown as the character of that
// octet (or as the byte, where that character shows unlike itself). The text is never taken for rich
// text by the places that use it.
QString VisibleText(const QString& text);

// A label or static text that shows switch data: plain text (never rich text), control characters
// visible, converted for the label's character set. The label keeps the bytes, so that LabelBytes gives
// back byte for byte what was shown.
void ShowBytesInLabel(QLabel* label, std::string_view bytes);
// The bytes a label shows: those given to ShowBytesInLabel while the label still shows them, else its
// text converted back.
std::string LabelBytes(const QLabel* label);

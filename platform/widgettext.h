#pragma once

#include <string>
#include <string_view>

#include <QString>

class QLabel;
class QObject;

// Value texts are byte strings; widgets show QStrings. The conversion happens here and nowhere else:
// Latin-1 both ways, so that every byte survives a round trip through a widget.
QString ToWidgetText(std::string_view bytes);
std::string FromWidgetText(const QString& text);

// Character set 128: a widget marked so shows byte strings as Shift_JIS text (Japanese). A value that is
// no Shift_JIS text (it does not convert to text and back unchanged) shows its ASCII and stands for each
// other byte by a character no text holds, so that what was read goes back as it was; a typed character
// that Shift_JIS cannot hold is written as Latin-1.
void SetShiftJisCharSet(QObject* widget);
bool UsesShiftJisCharSet(const QObject* widget);

// The conversions for a given widget: Shift_JIS for a widget of character set 128, else Latin-1.
QString ToWidgetText(std::string_view bytes, const QObject* widget);
std::string FromWidgetText(const QString& text, const QObject* widget);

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
// and like nothing), and the characters that stand for single bytes of a value that is no Shift_JIS text,
// which show as their byte. The text is never taken for rich text by the places that use it.
QString VisibleText(const QString& text);

// A label or static text that shows switch data: plain text (never rich text), control characters
// visible, converted for the label's character set. The label keeps the bytes, so that LabelBytes gives
// back byte for byte what was shown.
void ShowBytesInLabel(QLabel* label, std::string_view bytes);
// The bytes a label shows: those given to ShowBytesInLabel while the label still shows them, else its
// text converted back.
std::string LabelBytes(const QLabel* label);

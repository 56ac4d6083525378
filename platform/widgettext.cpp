#include "platform/widgettext.h"

#include <algorithm>
#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>

namespace {

constexpr const char* kCharSetProperty = "kmrCharSet";
constexpr const char* kBytesProperty = "kmrShownBytes";
constexpr const char* kShownTextProperty = "kmrShownText";
constexpr int kShiftJisCharSet = 128;
constexpr const char* kShiftJis = "Shift_JIS";
// Bytes 0x80 to 0xFF of a value that is no Shift_JIS text are shown as the lone surrogates U+DC80 to
// U+DCFF; those of a list cell that is no UTF-8 text as U+DD80 to U+DDFF. No text holds either.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kCellByteBase = 0xDD00;

QByteArray Bytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the code stands for one octet 0x80 to 0xFF: of a value that is no Shift_JIS text (base
// kEscapeBase) or of a list cell that is no UTF-8 text (base kCellByteBase).
bool StandsForAByte(char16_t code, char16_t base) {
    return code >= base + 0x80 && code <= base + 0xFF;
}

// The characters of a text, a surrogate pair taken as one, each with its UTF-16 code of the first unit.
template <typename Visit>
void ForEachCharacter(const QString& text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        if (!visit(text.mid(i, length), text.at(i).unicode())) {
            return;
        }
        i += length - 1;
    }
}

// A lone surrogate: a unit of a pair without its partner, which no encoding carries.
bool IsLoneSurrogate(const QString& character) {
    return character.size() == 1 && character.at(0).isSurrogate();
}

// The character in Shift_JIS, or nothing where Shift_JIS does not hold it (the encoder may stand for such
// a character by "?" without an error: what does not decode back to the character is not held).
std::optional<QByteArray> ShiftJisOf(const QString& character) {
    QStringEncoder encode(kShiftJis);
    const QByteArray encoded = encode(character);
    if (!encode.isValid() || encode.hasError()) {
        return std::nullopt;
    }
    QStringDecoder decode(kShiftJis);
    if (QString(decode(encoded)) != character || decode.hasError()) {
        return std::nullopt;
    }
    return encoded;
}

bool Latin1Holds(const QString& character) {
    return character.size() == 1 && character.at(0).unicode() <= 0xFF;
}

// The bytes of a text in a widget of character set 128, character by character: ASCII as it stands, the
// characters that stand for single bytes as those bytes, every other character in Shift_JIS, or in
// Latin-1 where Shift_JIS cannot hold it.
std::string ShiftJisBytes(const QString& text) {
    std::string bytes;
    ForEachCharacter(text, [&](const QString& character, char16_t code) {
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (StandsForAByte(code, kEscapeBase)) {
            bytes += static_cast<char>(code - kEscapeBase);
        } else if (const std::optional<QByteArray> encoded = ShiftJisOf(character)) {
            bytes.append(encoded->constData(), static_cast<std::size_t>(encoded->size()));
        } else {
            const QByteArray latin1 = character.toLatin1();
            bytes.append(latin1.constData(), static_cast<std::size_t>(latin1.size()));
        }
        return true;
    });
    return bytes;
}

// The text of bytes that are no text of the widget's character set: ASCII as it stands, every other
// byte as a character of its own that no text holds (from `base`), so that the way back cannot take it
// for a typed character.
QString EscapedBytes(std::string_view bytes, char16_t base) {
    QString escaped;
    escaped.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        escaped.append(byte < 0x80 ? QChar(byte) : QChar(static_cast<char16_t>(base + byte)));
    }
    return escaped;
}

std::optional<QString> ShiftJisText(std::string_view bytes) {
    QStringDecoder decode(kShiftJis);
    const QString text = decode(Bytes(bytes));
    if (decode.isValid() && !decode.hasError() && ShiftJisBytes(text) == bytes) {
        return text;
    }
    return std::nullopt;
}

} // namespace

bool IsUtf8Text(std::string_view bytes) {
    std::size_t k = 0;
    while (k < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[k]);
        if (lead < 0x80) {
            ++k;
            continue;
        }
        // The length of the sequence and the range of its second octet: the shortest form only, no
        // surrogate (ED A0 to ED BF), nothing beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (bytes.size() - k < length) {
            return false;
        }
        const auto second = static_cast<unsigned char>(bytes[k + 1]);
        if (second < low || second > high) {
            return false;
        }
        for (std::size_t n = 2; n < length; ++n) {
            const auto next = static_cast<unsigned char>(bytes[k + n]);
            if (next < 0x80 || next > 0xBF) {
                return false;
            }
        }
        k += length;
    }
    return true;
}

QString ToWidgetText(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (IsAscii(bytes) || !IsUtf8Text(bytes)) {
        return QString::fromLatin1(bytes.data(), size);
    }
    return QString::fromUtf8(bytes.data(), size);
}

std::string FromWidgetText(const QString& text) {
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) {
        const QByteArray utf8 = text.toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    // Surrogates: pairs are characters as any other; a character that stands for a cell's octet is that
    // octet; a lone surrogate goes out as "?" (UnsendableCharacter names it first).
    std::string bytes;
    ForEachCharacter(text, [&](const QString& character, char16_t code) {
        if (StandsForAByte(code, kCellByteBase)) {
            bytes += static_cast<char>(code - kCellByteBase);
        } else if (IsLoneSurrogate(character)) {
            bytes += '?';
        } else {
            const QByteArray utf8 = character.toUtf8();
            bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
        return true;
    });
    return bytes;
}

void SetShiftJisCharSet(QObject* widget) {
    if (widget != nullptr) {
        widget->setProperty(kCharSetProperty, kShiftJisCharSet);
    }
}

bool UsesShiftJisCharSet(const QObject* widget) {
    return widget != nullptr && widget->property(kCharSetProperty).toInt() == kShiftJisCharSet;
}

QString ToWidgetText(std::string_view bytes, const QObject* widget) {
    if (!UsesShiftJisCharSet(widget)) {
        return ToWidgetText(bytes);
    }
    if (std::optional<QString> text = ShiftJisText(bytes)) {
        return *text;
    }
    return EscapedBytes(bytes, kEscapeBase);
}

std::string FromWidgetText(const QString& text, const QObject* widget) {
    if (std::optional<std::string> shown = ShownBytes(widget, text)) {
        return *shown;
    }
    return UsesShiftJisCharSet(widget) ? ShiftJisBytes(text) : FromWidgetText(text);
}

QString ToCellText(std::string_view bytes, const QObject* list) {
    if (UsesShiftJisCharSet(list) || IsUtf8Text(bytes)) {
        return ToWidgetText(bytes, list);
    }
    return EscapedBytes(bytes, kCellByteBase);
}

void ShowBytesInEdit(QLineEdit* edit, std::string_view bytes) {
    if (edit == nullptr) {
        return;
    }
    const QString text = ToWidgetText(bytes, edit);
    edit->setText(text);
    // An edit that did not take the text as given (its input rule filtered it) shows no value read.
    if (edit->text() != text) {
        ForgetShownBytes(edit);
        return;
    }
    edit->setProperty(kShownTextProperty, text);
    edit->setProperty(kBytesProperty, Bytes(bytes));
}

std::optional<std::string> ShownBytes(const QObject* widget, const QString& text) {
    if (widget == nullptr) {
        return std::nullopt;
    }
    const QVariant shown = widget->property(kShownTextProperty);
    const QVariant bytes = widget->property(kBytesProperty);
    if (!shown.isValid() || !bytes.isValid() || shown.toString() != text) {
        return std::nullopt;
    }
    const QByteArray kept = bytes.toByteArray();
    return std::string(kept.constData(), static_cast<std::size_t>(kept.size()));
}

bool ShowsGivenBytes(const QLineEdit* edit) {
    return edit != nullptr && ShownBytes(edit, edit->text()).has_value();
}

void ForgetShownBytes(QObject* widget) {
    if (widget != nullptr) {
        widget->setProperty(kShownTextProperty, QVariant());
        widget->setProperty(kBytesProperty, QVariant());
    }
}

QString UnsendableCharacter(const QString& text, const QObject* widget) {
    if (ShownBytes(widget, text)) {
        return {}; // what was read goes back as it was
    }
    const bool shiftJis = UsesShiftJisCharSet(widget);
    QString found;
    ForEachCharacter(text, [&](const QString& character, char16_t code) {
        const bool sendable = shiftJis ? Latin1Holds(character) || StandsForAByte(code, kEscapeBase) ||
                                             ShiftJisOf(character).has_value()
                                       : !IsLoneSurrogate(character) || StandsForAByte(code, kCellByteBase);
        if (sendable) {
            return true;
        }
        found = character;
        return false;
    });
    return found;
}

bool ShowsUnlikeItself(QChar c) {
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD;
}

QString VisibleText(const QString& text) {
    const auto needsEscape = [](QChar c) {
        const char16_t code = c.unicode();
        return ShowsUnlikeItself(c) || StandsForAByte(code, kEscapeBase) ||
               StandsForAByte(code, kCellByteBase);
    };
    if (std::none_of(text.begin(), text.end(), needsEscape)) {
        return text;
    }
    QString visible;
    visible.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (StandsForAByte(code, kCellByteBase) && !ShowsUnlikeItself(QChar(code - kCellByteBase))) {
            // A cell's octet shows as the character of that octet, as ToWidgetText shows it.
            visible.append(QChar(static_cast<char16_t>(code - kCellByteBase)));
            continue;
        }
        if (!needsEscape(c)) {
            visible.append(c);
            continue;
        }
        // Control characters are U+0000 to U+001F and U+007F to U+009F: one byte each, as are U+00A0
        // and U+00AD.
        static constexpr char kHex[] = "0123456789ABCDEF";
        const unsigned byte = StandsForAByte(code, kEscapeBase)     ? code - kEscapeBase
                              : StandsForAByte(code, kCellByteBase) ? code - kCellByteBase
                                                                    : code;
        visible.append(QLatin1String("\\x"));
        visible.append(QLatin1Char(kHex[(byte >> 4) & 0xF]));
        visible.append(QLatin1Char(kHex[byte & 0xF]));
    }
    return visible;
}

void ShowBytesInLabel(QLabel* label, std::string_view bytes) {
    if (label == nullptr) {
        return;
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(VisibleText(ToWidgetText(bytes, label)));
    label->setProperty(kShownTextProperty, label->text());
    label->setProperty(kBytesProperty, Bytes(bytes));
}

std::string LabelBytes(const QLabel* label) {
    return label != nullptr ? FromWidgetText(label->text(), label) : std::string();
}

#include "platform/widgettext.h"

#include <algorithm>
#include <optional>

#include <QLabel>
#include <QObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>

namespace {

constexpr const char* kCharSetProperty = "kmrCharSet";
constexpr const char* kBytesProperty = "kmrShownBytes";
constexpr int kShiftJisCharSet = 128;
constexpr const char* kShiftJis = "Shift_JIS";
// Bytes 0x80 to 0xFF of a value that is no Shift_JIS text are shown as the lone surrogates U+DC80 to
// U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

QByteArray Bytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The characters of a text, a surrogate pair taken as one, each with its UTF-16 code of the first unit.
template <typename Visit>
void ForEachCharacter(const QString& text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!visit(text.mid(i, length), text.at(i).unicode())) {
            return;
        }
        i += length - 1;
    }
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
        } else if (code >= kEscapeBase + 0x80 && code <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(code - kEscapeBase);
        } else if (const std::optional<QByteArray> encoded = ShiftJisOf(character)) {
            bytes.append(encoded->constData(), static_cast<std::size_t>(encoded->size()));
        } else {
            bytes += FromWidgetText(character);
        }
        return true;
    });
    return bytes;
}

} // namespace

QString ToWidgetText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromWidgetText(const QString& text) {
    QByteArray latin1 = text.toLatin1();
    return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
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
    QStringDecoder decode(kShiftJis);
    const QString text = decode(Bytes(bytes));
    if (decode.isValid() && !decode.hasError() && ShiftJisBytes(text) == bytes) {
        return text;
    }
    // No Shift_JIS text: ASCII as it stands, every other byte as a character of its own that no text
    // holds, so that the way back cannot take it for a typed character.
    QString escaped;
    escaped.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        escaped.append(byte < 0x80 ? QChar(byte) : QChar(static_cast<char16_t>(kEscapeBase + byte)));
    }
    return escaped;
}

std::string FromWidgetText(const QString& text, const QObject* widget) {
    return UsesShiftJisCharSet(widget) ? ShiftJisBytes(text) : FromWidgetText(text);
}

QString UnsendableCharacter(const QString& text, const QObject* widget) {
    const bool shiftJis = UsesShiftJisCharSet(widget);
    QString found;
    ForEachCharacter(text, [&](const QString& character, char16_t code) {
        const bool standsForAByte = shiftJis && code >= kEscapeBase + 0x80 && code <= kEscapeBase + 0xFF;
        if (Latin1Holds(character) || standsForAByte || (shiftJis && ShiftJisOf(character))) {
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
        return ShowsUnlikeItself(c) || (code >= kEscapeBase + 0x80 && code <= kEscapeBase + 0xFF);
    };
    if (std::none_of(text.begin(), text.end(), needsEscape)) {
        return text;
    }
    QString visible;
    visible.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!needsEscape(c)) {
            visible.append(c);
            continue;
        }
        // Control characters are U+0000 to U+001F and U+007F to U+009F: one byte each, as are U+00A0
        // and U+00AD.
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char16_t code = c.unicode();
        const unsigned byte = code >= kEscapeBase ? code - kEscapeBase : code;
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
    label->setProperty(kBytesProperty, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string LabelBytes(const QLabel* label) {
    if (label == nullptr) {
        return std::string();
    }
    const QVariant kept = label->property(kBytesProperty);
    if (kept.isValid()) {
        const QByteArray bytes = kept.toByteArray();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (label->text() == VisibleText(ToWidgetText(view, label))) {
            return std::string(view);
        }
    }
    return FromWidgetText(label->text(), label);
}

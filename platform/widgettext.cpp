#include "platform/widgettext.h"

#include <QObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>

namespace {

constexpr const char* kCharSetProperty = "kmrCharSet";
constexpr int kShiftJisCharSet = 128;
constexpr const char* kShiftJis = "Shift_JIS";

QByteArray Bytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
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
    QStringEncoder encode(kShiftJis);
    const QByteArray original = Bytes(bytes);
    const QString text = decode(original);
    if (!decode.isValid() || decode.hasError()) {
        return ToWidgetText(bytes);
    }
    const QByteArray back = encode(text);
    return !encode.hasError() && back == original ? text : ToWidgetText(bytes);
}

std::string FromWidgetText(const QString& text, const QObject* widget) {
    if (!UsesShiftJisCharSet(widget)) {
        return FromWidgetText(text);
    }
    QStringEncoder encode(kShiftJis);
    const QByteArray bytes = encode(text);
    if (!encode.isValid() || encode.hasError()) {
        return FromWidgetText(text);
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

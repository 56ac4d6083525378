#include "main/newrequest2editsforoam.h"
#include "platform/widgettext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QObject>

// Values an agent sends, on their way to the screen: every byte string comes back unchanged from a list
// cell of either character set, what a widget shows reads back as the same text, and the capability
// names of the OAM tables take any text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QObject plain;
    static const QObject* const shiftJis = [] {
        auto* marked = new QObject;
        SetShiftJisCharSet(marked);
        return marked;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const QObject* widget : {&plain, shiftJis}) {
        if (FromWidgetText(ToCellText(bytes, widget), widget) != bytes) {
            std::abort();
        }
        const QString shown = ToWidgetText(bytes, widget);
        if (ToWidgetText(FromWidgetText(shown, widget), widget) != shown) {
            std::abort();
        }
    }
    (void)DecodeOamCapabilities(bytes);
    return 0;
}

#include "framework/widgettag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr const char* kTagProperty = "kmrTag";
}

int Tag(const QObject* object) {
    if (object == nullptr) {
        return 0;
    }
    return object->property(kTagProperty).toInt();
}

void SetTag(QObject* object, int tag) {
    if (object != nullptr) {
        object->setProperty(kTagProperty, tag);
    }
}

#include "snmp/sessioncontext.h"

#include "platform/asciitext.h"

std::string DeviceAddress;
std::string ModelObjectId;
std::string ModelName;
std::string StackingMode;
double UiScale = 1.0;
MainWindowParts MainWindow;

SwitchModel ModelOfObjectId(std::string_view objectId) {
    if (EqualsNoCase(objectId, kModel28ObjectId)) {
        return SwitchModel::Kmr6428;
    }
    if (EqualsNoCase(objectId, kModel52ObjectId)) {
        return SwitchModel::Kmr6452;
    }
    return SwitchModel::Other;
}

std::string_view ModelNameOf(std::string_view objectId) {
    switch (ModelOfObjectId(objectId)) {
    case SwitchModel::Kmr6428:
        return kModel28Name;
    case SwitchModel::Kmr6452:
        return kModel52Name;
    case SwitchModel::Other:
        break;
    }
    return {};
}

void ResetSessionContext() {
    DeviceAddress.clear();
    ModelObjectId.clear();
    ModelName.clear();
    StackingMode.clear();
    UiScale = 1.0;
    MainWindow = MainWindowParts();
}

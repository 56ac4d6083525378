#include "forms/multicast/portsfollowwithset.h"

#include "platform/promptservice.h"

void SayPortsFollowWithSet(const QString& what, QWidget* parent) {
    ShowInformation(
        QStringLiteral("Add does not write the ports of the new %1: once it is listed, select it, "
                       "tick its ports and press Set.")
            .arg(what),
        parent);
}

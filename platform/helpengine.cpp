#include "platform/helpengine.h"

#include "platform/paths.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenHelpFile(const std::string& path, QWidget* parent) {
    const std::string native = NativePath(path);
    if (!FileExists(native)) {
        ShowError(ToWidgetText("The help file \"" + native + "\" was not found."), parent);
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToWidgetText(native)))) {
        ShowError(ToWidgetText("No program of this desktop opens the help file \"" + native + "\"."), parent);
        return false;
    }
    return true;
}

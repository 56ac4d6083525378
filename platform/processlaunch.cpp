#include "platform/processlaunch.h"

#include "platform/widgettext.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::string& error) {
    if (program.empty()) {
        error = "No program name.";
        return false;
    }
    const QString name = ToWidgetText(program);
    // Looked up first, so that a missing program is told apart from one that fails to start.
    const QString path = name.contains(QLatin1Char('/')) ? name : QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        error = "The program \"" + program + "\" was not found.";
        return false;
    }
    QStringList args;
    args.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments) {
        args.append(ToWidgetText(argument));
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    if (!process.startDetached()) {
        error =
            "The program \"" + program + "\" could not be started: " + FromWidgetText(process.errorString());
        return false;
    }
    return true;
}

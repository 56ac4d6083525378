#include "main/mibtool.h"

#include "platform/processlaunch.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

std::string MibViewerName(std::string_view view) {
    const std::size_t underscore = view.find('_');
    if (underscore == std::string_view::npos || underscore < 2) {
        return {};
    }
    return std::string(view.substr(2, underscore - 2));
}

std::vector<std::string> BuildMibToolArguments(std::string_view view, const StartupTexts& texts,
                                               std::string_view deviceAddress) {
    std::vector<std::string> arguments;
    const auto add = [&arguments](const char* flag, std::string_view value) {
        arguments.push_back(flag + std::string(value));
    };
    add("/I", deviceAddress);
    if (texts.VersionText == "3") {
        add("/t", texts.AgentPortText);
        add("/v", texts.VersionText);
        add("/d", texts.ContextEngineIdText);
        add("/m", texts.SecurityModelText);
        add("/n", texts.SecurityNameText);
        add("/l", texts.SecurityLevelText);
        add("/a", texts.AuthProtocolText);
        add("/p", texts.PrivProtocolText);
        add("/A", texts.AuthPasswordText);
        add("/P", texts.PrivPasswordText);
        add("/c", texts.ContextNameText);
    } else {
        add("/R", texts.ReadCommunityText);
        add("/W", texts.WriteCommunityText);
    }
    arguments.emplace_back(view);
    return arguments;
}

std::string BuildMibToolCommandLine(std::string_view view, const StartupTexts& texts,
                                    std::string_view deviceAddress) {
    std::string line = MibViewerName(view);
    for (const std::string& argument : BuildMibToolArguments(view, texts, deviceAddress)) {
        line += ' ';
        line += argument;
    }
    return line;
}

bool LaunchMibTool(std::string_view view, const StartupTexts& texts, std::string_view deviceAddress,
                   QWidget* parent) {
    const std::string viewer = MibViewerName(view);
    std::string error;
    if (viewer.empty()) {
        error = "The view \"" + std::string(view) + "\" names no MIB viewer.";
    } else if (StartDetachedProcess(viewer, BuildMibToolArguments(view, texts, deviceAddress), error)) {
        return true;
    }
    ShowError(ToWidgetText("Cannot start the MIB viewer. " + error), parent);
    return false;
}

#pragma once

#include <string>

// The text copy of every SNMP setting that start-up found, kept by the main window as the
// configuration file and the command line gave them; the external MIB viewers get their command line
// from these texts, not from the session defaults. All texts start empty.
struct StartupTexts {
    std::string ReadCommunityText;
    std::string WriteCommunityText;
    std::string AgentPortText;
    std::string VersionText; // the configuration file's Version exactly as stored
    std::string SecurityModelText;
    std::string SecurityLevelText;
    std::string SecurityNameText;
    std::string AuthProtocolText;
    std::string PrivProtocolText;
    std::string AuthPasswordText;
    std::string PrivPasswordText;
    std::string ContextEngineIdText;
    std::string ContextNameText;
};

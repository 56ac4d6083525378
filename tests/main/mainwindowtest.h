#pragma once

#include "main/mainunit.h"
#include "tests/common/simswitch.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QTemporaryDir>

// A program start against the simulated switch of a model: registry, configuration file and command
// line as the management system would give them.
class MainWindowTest : public ::testing::Test {
protected:
    // `settings` are further keys of the configuration file (an SNMPv3 user); the version switch of the
    // command line wins over the file's. The file names the switch's port, or another (a relay's).
    void StartOn(int model,
                 const std::string& settings = "Version=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
                                               "PrivProtocol=0\n",
                 std::vector<std::string> parameters = {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"},
                 uint16_t agentPort = 0);

    // The first activation, and the first LED read painted.
    void Activate();

    // The program with every dialog of the menu wired, started on the model's switch and activated (in
    // mainwindowdialogs.cpp, for the tests that link the forms libraries).
    void StartWithDialogs(int model);

    // Sets an object of the switch for this test; TearDown puts the seed's value back.
    void SetOnSwitch(const std::string& oid, const std::string& type, const std::string& value,
                     const std::string& restoreType, const std::string& restoreValue);

    void TearDown() override;

    // The colour painted at a point of an indicator panel.
    QColor PaintedAt(const char* panel, QPoint offset);

    bool Visible(const char* item);

    SimSwitch sim_;
    QTemporaryDir dir_;
    std::unique_ptr<TMainForm> form_;
    std::vector<std::array<std::string, 3>> restore_;
    bool delayed_ = false;
};

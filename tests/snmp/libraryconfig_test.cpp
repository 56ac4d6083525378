#include "snmp/netsnmp/session.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "tests/snmp/udprelay.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

// Runs in a process of its own: the SNMP library is prepared once per process, by the first session.
TEST(SnmpLibrary, ReadsNoConfigurationOfTheUser) {
    // A configuration net-snmp would find in the user's and the system's places, and that would keep
    // every request from leaving: the client address is one this host does not have.
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(".snmp"));
    const std::string config = "clientaddr 192.0.2.1\ndefVersion 3\ndefSecurityName nobody\n";
    std::ofstream(home.filePath(".snmp/snmp.conf").toStdString()) << config;
    std::ofstream(home.filePath("snmp.conf").toStdString()) << config;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("SNMPCONFPATH", home.path().toLocal8Bit().constData(), 1);
    setenv("SNMP_PERSISTENT_DIR", home.path().toLocal8Bit().constData(), 1);

    snmpa::Session session;
    UdpRelay agent;
    snmpa::Target target;
    target.Address = "127.0.0.1";
    target.Port = agent.Port();
    target.Version = snmpa::kVersion2c;
    target.ReadCommunity = "public";
    target.Timeout = 100;
    snmpa::Pdu get;
    get.Vbs.emplace_back(*snmpa::Oid::Parse("1.3.6.1.2.1.1.5.0"));
    ASSERT_EQ(session.SendAsync(snmpa::PduType::Get, target, get, [](const snmpa::Outcome&) {}),
              snmpa::status::Success);
    EXPECT_TRUE(WaitUntil([&] { return agent.Received() == 1; }, 3000));
    // Nothing was written into the user's places either.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".snmp", "snmp.conf"}));
}

#include "platform/appexception.h"
#include "snmp/messagetables.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Restores a table's built-in texts after a case that loads a file into it.
struct TableReset {
    VkMessageTable& table;
    ~TableReset() { table.Reset(); }
};

std::string WriteMessageFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

} // namespace

TEST(MessageTables, BuiltInTablesHaveTheirLineCounts) {
    EXPECT_EQ(CommonMessages.Count(), 26);
    EXPECT_EQ(SnmpErrorMessages.Count(), 18);
    EXPECT_EQ(SnmpV3Messages.Count(), 17);
    EXPECT_EQ(UsmMessages.Count(), 14);
    EXPECT_EQ(SnmpClassMessages.Count(), 23);
    // 29 lines, then the library's own text for a port nothing listens at, which a message file of 29
    // lines leaves built in.
    EXPECT_EQ(LibraryMessages.Count(), 30);
    EXPECT_EQ(StatusTemplates.Count(), 2);
    EXPECT_EQ(MessageFiles().size(), 7u);
    EXPECT_STREQ(MessageFiles().front().path, "errmsg\\common.err");
    EXPECT_STREQ(MessageFiles().back().path, "errmsg\\snmp.msg");
}

TEST(MessageTables, MapSnmpErrorCoversEveryRange) {
    struct Case {
        int status;
        int code;
        const char* text;
    } cases[] = {
        {0, 0, "Ok!"},
        {1400, 0, "Ok!"},
        {-1401, 0, "Ok!"},
        {1, -101, "(SNMP) Response PDU Too Big!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1412, -211, "(SNMPv3) Unknown UserName!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {-1, -401, "(SNMPClass) Operation failed!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-9, -409, "(SNMPClass)Unknown error code!"},
        {-20, -420, "(SNMP Class) Transport is not supported!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {19, -528, "Unknown error code!"},
        {-24, -528, "Unknown error code!"},
        {1415, -528, "Unknown error code!"},
        {-1419, -528, "Unknown error code!"},
        {-1400, -528, "Unknown error code!"},
        {snmpa::status::PortUnreachable, -529, "Nothing answers at this address and port!"},
    };
    for (const Case& c : cases) {
        int code = 1;
        std::string text;
        MapSnmpError(c.status, code, text);
        EXPECT_EQ(code, c.code) << "status " << c.status;
        EXPECT_EQ(text, c.text) << "status " << c.status;
    }
}

TEST(MessageTables, LibraryErrorsAreRaisedWithTheirCodeAsHelpContext) {
    try {
        RaiseLibraryError(-509);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.Message, "Invalid IP Address or DNS name!");
        EXPECT_EQ(e.HelpContext, -509);
    }
    try {
        RaiseCommonError(2);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.Message, " Bad format specifier of edit's constraint!");
        EXPECT_EQ(e.HelpContext, -2);
    }
    EXPECT_EQ(LibraryMessage(-528), "Unknown error code!");
    EXPECT_EQ(LibraryMessage(0), "Ok!");
}

TEST(MessageTables, FileReplacesTableByItsNonBlankLines) {
    TableReset reset{SnmpErrorMessages};
    LoadMessageFile(SnmpErrorMessages, WriteMessageFile("four.err", "first\n\n   \n second \r\nlast"));
    ASSERT_EQ(SnmpErrorMessages.Count(), 3);
    EXPECT_EQ(SnmpErrorMessages.Line(0), "first");
    EXPECT_EQ(SnmpErrorMessages.Line(1), " second ");
    EXPECT_EQ(SnmpErrorMessages.Line(2), "last");
    // Lines past the shorter file fall back to the built-in text; past both, to nothing.
    EXPECT_EQ(SnmpErrorMessages.Line(3), "(SNMP) Cannot modify object, Read Only!");
    EXPECT_EQ(SnmpErrorMessages.Line(99), "");
    EXPECT_EQ(SnmpErrorMessages.Line(-1), "");
    int code = 0;
    std::string text;
    MapSnmpError(2, code, text);
    EXPECT_EQ(text, " second ");
}

// Neither is a file that is no UTF-8 text (a legacy encoding, NUL bytes): its texts are never guessed at.
TEST(MessageTables, MissingEmptyBlankOrNoTextFilesKeepTheBuiltInTexts) {
    TableReset reset{UsmMessages};
    LoadMessageFile(UsmMessages, ::testing::TempDir() + "/does-not-exist.err");
    LoadMessageFile(UsmMessages, WriteMessageFile("empty.err", ""));
    LoadMessageFile(UsmMessages, WriteMessageFile("blank.err", "  \n\t\r\n\n"));
    LoadMessageFile(UsmMessages, WriteMessageFile("latin1.err", "(SNMPv3USM) Erreur g\xE9n\xE9rale!\n"));
    LoadMessageFile(UsmMessages, WriteMessageFile("nul.err", std::string("e\0r\0r\0\n\0", 8)));
    EXPECT_FALSE(UsmMessages.IsFromFile());
    EXPECT_EQ(UsmMessages.Line(13), "(SNMPv3USM) Address error!");
}

// A file that an editor started with a UTF-8 byte order mark: the mark is no part of the first message,
// and a mark on a line of its own is no message.
TEST(MessageTables, AByteOrderMarkIsNoPartOfTheFirstMessage) {
    TableReset reset{SnmpClassMessages};
    LoadMessageFile(SnmpClassMessages, WriteMessageFile("bom.err", "\xEF\xBB\xBF"
                                                                   "first\r\nsecond\r\n"));
    ASSERT_EQ(SnmpClassMessages.Count(), 2);
    EXPECT_EQ(SnmpClassMessages.Line(0), "first");
    EXPECT_EQ(SnmpClassMessages.Line(1), "second");

    LoadMessageFile(SnmpClassMessages, WriteMessageFile("bom-line.err", "\xEF\xBB\xBF\r\nonly\r\n"));
    ASSERT_EQ(SnmpClassMessages.Count(), 1);
    EXPECT_EQ(SnmpClassMessages.Line(0), "only");
}

TEST(MessageTables, LongLinesArriveInPiecesOf1023Characters) {
    TableReset reset{CommonMessages};
    LoadMessageText(CommonMessages, std::string(1500, 'x') + "\n");
    ASSERT_EQ(CommonMessages.Count(), 2);
    EXPECT_EQ(CommonMessages.Line(0).size(), 1023u);
    EXPECT_EQ(CommonMessages.Line(1).size(), 477u);
}

TEST(MessageTables, BackslashPathsAreAccepted) {
    TableReset reset{StatusTemplates};
    const std::string dir = ::testing::TempDir();
    WriteMessageFile("snmp.msg", "G [ERROR]\nS [ERROR]\n");
    std::string path = dir + "\\snmp.msg";
    LoadMessageFile(StatusTemplates, path);
    EXPECT_EQ(StatusTemplates.Line(1), "S [ERROR]");
}

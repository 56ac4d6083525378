#include "snmp/netsnmp/replydecoder.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using snmpa::DecodeReplyMessage;
using snmpa::Oid;
using snmpa::Pdu;
using snmpa::SmiType;
namespace status = snmpa::status;

namespace {

// A small BER writer for the replies an agent could send.
std::string Tlv(unsigned char tag, const std::string& content) {
    std::string out(1, static_cast<char>(tag));
    if (content.size() < 128) {
        out += static_cast<char>(content.size());
    } else {
        out += static_cast<char>(0x82);
        out += static_cast<char>(content.size() >> 8);
        out += static_cast<char>(content.size() & 0xFF);
    }
    return out + content;
}

std::string Int(unsigned char tag, long long value, int octets) {
    std::string content;
    for (int i = octets - 1; i >= 0; --i) {
        content += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return Tlv(tag, content);
}

std::string IntegerBytes(long long value) {
    int octets = 1;
    while (octets < 8 && (value < -(1LL << (8 * octets - 1)) || value >= (1LL << (8 * octets - 1)))) {
        ++octets;
    }
    return Int(0x02, value, octets);
}

std::string ObjectId(const std::vector<unsigned long>& ids, unsigned char tag = 0x06) {
    std::string content(1, static_cast<char>(ids[0] * 40 + ids[1]));
    for (std::size_t i = 2; i < ids.size(); ++i) {
        std::string part(1, static_cast<char>(ids[i] & 0x7F));
        for (unsigned long rest = ids[i] >> 7; rest != 0; rest >>= 7) {
            part.insert(part.begin(), static_cast<char>(0x80 | (rest & 0x7F)));
        }
        content += part;
    }
    return Tlv(tag, content);
}

std::string Binding(const std::vector<unsigned long>& oid, const std::string& value) {
    return Tlv(0x30, ObjectId(oid) + value);
}

// A v2c GetResponse with request ID 7.
std::string Response(const std::string& bindings, long long errorStatus = 0, long long errorIndex = 0) {
    const std::string pdu = Tlv(0xA2, IntegerBytes(7) + IntegerBytes(errorStatus) + IntegerBytes(errorIndex) +
                                          Tlv(0x30, bindings));
    return Tlv(0x30, IntegerBytes(1) + Tlv(0x04, "public") + pdu);
}

std::vector<unsigned long> Sys(unsigned long n) {
    return {1, 3, 6, 1, 2, 1, 1, n, 0};
}

TEST(ReplyDecoder, ConvertsEveryTypeAnAgentSends) {
    const std::string message = Response(
        Binding(Sys(1), Tlv(0x04, std::string("a\0b", 3))) +
        Binding(Sys(2), ObjectId({1, 3, 6, 1, 4, 1, 77413})) + Binding(Sys(3), Int(0x43, 4294967295LL, 5)) +
        Binding(Sys(4), IntegerBytes(-2147483648LL)) +
        Binding(Sys(5), Tlv(0x40, std::string("\x7F\x00\x00\x01", 4))) + Binding(Sys(6), Int(0x41, 7, 1)) +
        Binding(Sys(7), Int(0x42, 8, 1)) + Binding(Sys(8), Int(0x46, 0x123456789ALL, 6)) +
        Binding(Sys(9), Tlv(0x44, "\x01\x02")) + Binding(Sys(10), Tlv(0x05, "")) +
        Binding(Sys(11), Tlv(0x80, "")) + Binding(Sys(12), Tlv(0x82, "")));
    Pdu reply;
    ASSERT_EQ(DecodeReplyMessage(message, reply), status::Success);
    ASSERT_EQ(reply.Vbs.size(), 12u);
    EXPECT_EQ(reply.Vbs[0].GetOid().ToString(), "1.3.6.1.2.1.1.1.0");
    EXPECT_EQ(reply.Vbs[0].Octets(), std::string("a\0b", 3));
    EXPECT_EQ(reply.Vbs[1].ObjectId().ToString(), "1.3.6.1.4.1.77413");
    EXPECT_EQ(reply.Vbs[2].Type(), SmiType::TimeTicks);
    EXPECT_EQ(reply.Vbs[2].Unsigned32(), 4294967295u);
    EXPECT_EQ(reply.Vbs[3].Integer(), INT32_MIN);
    EXPECT_EQ(reply.Vbs[4].Type(), SmiType::IpAddress);
    EXPECT_EQ(reply.Vbs[4].Octets(), std::string("\x7F\x00\x00\x01", 4));
    EXPECT_EQ(reply.Vbs[5].Type(), SmiType::Counter32);
    EXPECT_EQ(reply.Vbs[6].Type(), SmiType::Gauge32);
    EXPECT_EQ(reply.Vbs[6].Unsigned32(), 8u);
    EXPECT_EQ(reply.Vbs[7].Counter64(), 0x123456789Aull);
    EXPECT_EQ(reply.Vbs[8].Type(), SmiType::Opaque);
    EXPECT_EQ(reply.Vbs[9].Type(), SmiType::Null);
    EXPECT_EQ(reply.Vbs[10].Type(), SmiType::NoSuchObject);
    EXPECT_EQ(reply.Vbs[11].Type(), SmiType::EndOfMibView);
    EXPECT_EQ(reply.ErrorStatus, 0);
}

TEST(ReplyDecoder, KeepsTheAgentsErrorStatusWithinItsRange) {
    struct Case {
        long long errorStatus;
        long long errorIndex;
        int expectedStatus;
        int expectedIndex;
    } cases[] = {
        {2, 1, 2, 1},    {18, 1, 18, 1},
        {19, 1, 19, 1},  {1404, 1, 19, 1}, // an agent's status never poses as a security status
        {-5, -3, 19, 0},                   // nor as a time-out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorStatus);
        Pdu reply;
        ASSERT_EQ(
            DecodeReplyMessage(Response(Binding(Sys(5), Tlv(0x05, "")), c.errorStatus, c.errorIndex), reply),
            status::Success);
        EXPECT_EQ(reply.ErrorStatus, c.expectedStatus);
        EXPECT_EQ(reply.ErrorIndex, c.expectedIndex);
    }
}

TEST(ReplyDecoder, ReportsWhatCannotBeDecoded) {
    const std::string valid = Response(Binding(Sys(5), Tlv(0x04, "x")));
    struct Case {
        const char* what;
        std::string message;
        int result;
    } cases[] = {
        {"not BER", "hello, agent", status::MpParseError},
        {"cut short", valid.substr(0, valid.size() - 3), status::MpParseError},
        {"empty", "", status::MpParseError},
        {"IpAddress of five octets", Response(Binding(Sys(5), Tlv(0x40, "\x01\x02\x03\x04\x05"))),
         status::MpParseError},
        {"BIT STRING", Response(Binding(Sys(5), Tlv(0x03, "\x00\xFF"))), status::MpParseError},
        // Parsed by net-snmp, but no value the program can hold.
        {"float in Opaque",
         Response(Binding(Sys(5), Tlv(0x44, std::string("\x9F\x78\x04\x3F\x80\x00\x00", 7)))),
         status::InvalidPdu},
        {"NsapAddress", Response(Binding(Sys(5), Tlv(0x45, "\x01\x02"))), status::InvalidPdu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pdu reply;
        const int result = DecodeReplyMessage(c.message, reply);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(reply.Vbs.empty());
    }
}

} // namespace

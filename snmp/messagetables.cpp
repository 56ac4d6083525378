#include "snmp/messagetables.h"

#include "platform/appexception.h"
#include "platform/textfile.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <optional>

VkMessageTable::VkMessageTable(std::vector<std::string> builtIn)
    : builtIn_(std::move(builtIn)), lines_(builtIn_) {}

const std::string& VkMessageTable::Line(int n) const {
    static const std::string empty;
    if (n >= 0 && n < static_cast<int>(lines_.size())) {
        return lines_[static_cast<std::size_t>(n)];
    }
    if (n >= 0 && n < static_cast<int>(builtIn_.size())) {
        return builtIn_[static_cast<std::size_t>(n)];
    }
    return empty;
}

void VkMessageTable::Replace(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    fromFile_ = true;
}

void VkMessageTable::Reset() {
    lines_ = builtIn_;
    fromFile_ = false;
}

// clang-format off
VkMessageTable CommonMessages({
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
});

VkMessageTable SnmpErrorMessages({
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
});

VkMessageTable SnmpV3Messages({
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
});

VkMessageTable UsmMessages({
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
});

VkMessageTable SnmpClassMessages({
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
});

VkMessageTable LibraryMessages({
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global VkSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
    "Nothing answers at this address and port!",
});

VkMessageTable StatusTemplates({
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
});
// clang-format on

const std::vector<MessageFileEntry>& MessageFiles() {
    static const std::vector<MessageFileEntry> files = {
        {&CommonMessages, "errmsg\\common.err"},       {&SnmpErrorMessages, "errmsg\\snmp.err"},
        {&SnmpV3Messages, "errmsg\\snmpv3.err"},       {&UsmMessages, "errmsg\\snmpusm.err"},
        {&SnmpClassMessages, "errmsg\\snmpclass.err"}, {&LibraryMessages, "errmsg\\vksnmp.err"},
        {&StatusTemplates, "errmsg\\snmp.msg"},
    };
    return files;
}

namespace {

bool IsBlankOrControl(unsigned char c) {
    return c <= ' ' || c == 0x7F;
}

// Splits text the way a line reader with a 1,024-byte buffer sees it: a line longer than 1,023
// characters arrives in pieces, each piece a line of its own. Returns the counted lines.
std::vector<std::string> MessageLines(std::string_view text) {
    constexpr std::size_t kPiece = 1023;
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t newline = text.find('\n', pos);
        std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline + 1;
        std::size_t take = std::min(lineEnd - pos, kPiece);
        std::string_view piece = text.substr(pos, take);
        pos += take;

        bool counts = false;
        for (unsigned char c : piece) {
            if (!IsBlankOrControl(c)) {
                counts = true;
                break;
            }
        }
        if (!counts) {
            continue;
        }
        if (!piece.empty() && piece.back() == '\n') {
            piece.remove_suffix(1);
            if (!piece.empty() && piece.back() == '\r') {
                piece.remove_suffix(1);
            }
        }
        lines.emplace_back(piece);
    }
    return lines;
}

} // namespace

void LoadMessageText(VkMessageTable& table, std::string_view text) {
    std::vector<std::string> lines = MessageLines(text);
    if (!lines.empty()) {
        table.Replace(std::move(lines));
    }
}

void LoadMessageFile(VkMessageTable& table, const std::string& path) {
    std::optional<std::string> text;
    try {
        text = ReadTextFile(path);
    } catch (const AppException&) {
        return; // no text: the built-in texts stay, as for a file that cannot be read
    }
    if (text) {
        LoadMessageText(table, *text);
    }
}

void MapSnmpError(int status, int& code, std::string& text) {
    if (status == 0 || status == 1400 || status == -1401) {
        code = 0;
        text = LibraryMessages.Line(0);
    } else if (status >= 1401 && status <= 1414) {
        code = 1100 - status;
        text = UsmMessages.Line(status - 1401);
    } else if (status >= -1418 && status <= -1402) {
        code = status + 1201;
        text = SnmpV3Messages.Line(-1402 - status);
    } else if (status >= 1 && status <= 18) {
        code = -100 - status;
        text = SnmpErrorMessages.Line(status - 1);
    } else if (status >= -23 && status <= -1) {
        code = status - 400;
        text = SnmpClassMessages.Line(-1 - status);
    } else if (status == snmpa::status::PortUnreachable) {
        code = -529;
        text = LibraryMessages.Line(29);
    } else {
        code = -528;
        text = LibraryMessages.Line(28);
    }
}

const std::string& LibraryMessage(int code) {
    return LibraryMessages.Line(code == 0 ? 0 : -500 - code);
}

void RaiseLibraryError(int code) {
    throw AppException(LibraryMessage(code), code);
}

void RaiseCommonError(int line, const std::string& text) {
    throw AppException(text, -line);
}

void RaiseCommonError(int line) {
    RaiseCommonError(line, CommonMessages.Line(line));
}

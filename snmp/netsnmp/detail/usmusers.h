#pragma once

#include "snmp/netsnmp/snmptarget.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Internal to the SNMP adapter.
namespace snmpa::detail {

// The SNMPv3 users net-snmp knows. net-snmp keeps one process-wide user list keyed by the agent's engine
// ID and the user name, and never changes an entry once made; this class makes the entry match the
// target of every request, so that another pass phrase or protocol for the same user takes effect.
class UsmUsers {
public:
    // Checks the target's protocols and derives its keys from the pass phrases (remembered per pass
    // phrase, since the derivation is slow). Returns 0, UsmUnsupportedAuthProtocol,
    // UsmUnsupportedPrivProtocol (IDEA and any unknown protocol), UsmAuthenticationError or
    // UsmEncryptionError (a pass phrase net-snmp refuses, such as one shorter than 8 characters).
    int Prepare(const Target& target);

    // Makes the user list hold the target's user for the engine with the target's keys. Prepare() must
    // have succeeded for the target.
    int Ensure(const std::string& engineId, const Target& target);

private:
    struct Credentials {
        int AuthProtocol = kAuthNone;
        int PrivProtocol = kPrivNone;
        std::string AuthPassword;
        std::string PrivPassword;
        friend bool operator==(const Credentials&, const Credentials&) = default;
    };
    static Credentials CredentialsOf(const Target& target);

    const std::vector<unsigned char>* MasterKey(int authProtocol, const std::string& passPhrase, int& status);

    std::map<std::tuple<int, std::string>, std::vector<unsigned char>> masterKeys_;
    std::map<std::pair<std::string, std::string>, Credentials> made_;
};

// Whether an authenticated message's digest (the `length` octets at `offset`) is the one the key of the
// user net-snmp holds for the engine gives: the message comes from an agent that holds the user's key.
// False when net-snmp holds no such user, or one without authentication.
bool HasValidDigest(std::string_view message, const std::string& engineId, const std::string& userName,
                    std::size_t offset, std::size_t length);

} // namespace snmpa::detail

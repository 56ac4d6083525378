#include "snmp/netsnmp/detail/usmusers.h"

#include "snmp/netsnmp/detail/netsnmp.h"
#include "snmp/netsnmp/replydecoder.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <cstring>

namespace snmpa::detail {
namespace {

struct AuthProtocolOid {
    int protocol;
    oid* name;
    std::size_t length;
};

const AuthProtocolOid kAuthProtocols[] = {
    {kAuthNone, usmNoAuthProtocol, USM_AUTH_PROTO_NOAUTH_LEN},
    {kAuthMd5, usmHMACMD5AuthProtocol, USM_AUTH_PROTO_MD5_LEN},
    {kAuthSha, usmHMACSHA1AuthProtocol, USM_AUTH_PROTO_SHA_LEN},
};

const AuthProtocolOid* FindAuthProtocol(int protocol) {
    for (const AuthProtocolOid& entry : kAuthProtocols) {
        if (entry.protocol == protocol) {
            return &entry;
        }
    }
    return nullptr;
}

// Privacy needs a key derived with the authentication hash: without authentication there is none.
bool HasPrivacy(const Target& target) {
    return target.AuthProtocol != kAuthNone && target.PrivProtocol == kPrivDes;
}

} // namespace

UsmUsers::Credentials UsmUsers::CredentialsOf(const Target& target) {
    Credentials credentials;
    credentials.AuthProtocol = target.AuthProtocol;
    if (target.AuthProtocol != kAuthNone) {
        credentials.AuthPassword = target.AuthPassword;
    }
    if (HasPrivacy(target)) {
        credentials.PrivProtocol = target.PrivProtocol;
        credentials.PrivPassword = target.PrivPassword;
    }
    return credentials;
}

const std::vector<unsigned char>* UsmUsers::MasterKey(int authProtocol, const std::string& passPhrase,
                                                      int& status) {
    const auto key = std::make_tuple(authProtocol, passPhrase);
    auto found = masterKeys_.find(key);
    if (found != masterKeys_.end()) {
        return &found->second;
    }
    const AuthProtocolOid* protocol = FindAuthProtocol(authProtocol);
    std::vector<unsigned char> ku(USM_AUTH_KU_LEN);
    std::size_t length = ku.size();
    if (protocol == nullptr || generate_Ku(protocol->name, static_cast<u_int>(protocol->length),
                                           reinterpret_cast<const u_char*>(passPhrase.data()),
                                           passPhrase.size(), ku.data(), &length) != SNMPERR_SUCCESS) {
        status = status::UsmAuthenticationError;
        return nullptr;
    }
    ku.resize(length);
    return &masterKeys_.emplace(key, std::move(ku)).first->second;
}

int UsmUsers::Prepare(const Target& target) {
    if (FindAuthProtocol(target.AuthProtocol) == nullptr) {
        return status::UsmUnsupportedAuthProtocol;
    }
    // IDEA, and every protocol but DES, is refused here so that nothing is sent without the privacy the
    // user asked for.
    if (target.PrivProtocol != kPrivNone && target.PrivProtocol != kPrivDes) {
        return status::UsmUnsupportedPrivProtocol;
    }
    int status = status::Success;
    if (target.AuthProtocol != kAuthNone &&
        MasterKey(target.AuthProtocol, target.AuthPassword, status) == nullptr) {
        return status::UsmAuthenticationError;
    }
    if (HasPrivacy(target) && MasterKey(target.AuthProtocol, target.PrivPassword, status) == nullptr) {
        return status::UsmEncryptionError;
    }
    return status::Success;
}

int UsmUsers::Ensure(const std::string& engineId, const Target& target) {
    const int prepared = Prepare(target);
    if (prepared != status::Success) {
        return prepared;
    }
    const Credentials wanted = CredentialsOf(target);
    const auto key = std::make_pair(engineId, target.SecurityName);
    usmUser* existing = usm_get_user(reinterpret_cast<const u_char*>(engineId.data()), engineId.size(),
                                     target.SecurityName.c_str());
    auto made = made_.find(key);
    if (existing != nullptr && made != made_.end() && made->second == wanted) {
        return status::Success;
    }
    if (existing != nullptr) {
        usm_remove_user(existing);
        usm_free_user(existing);
    }
    made_.erase(key);

    netsnmp_session description;
    std::memset(&description, 0, sizeof description);
    description.version = SNMP_VERSION_3;
    description.securityModel = SNMP_SEC_MODEL_USM;
    std::string name = target.SecurityName;
    std::string engine = engineId;
    description.securityName = name.data();
    description.securityNameLen = name.size();
    description.securityEngineID = reinterpret_cast<u_char*>(engine.data());
    description.securityEngineIDLen = engine.size();

    const AuthProtocolOid* auth = FindAuthProtocol(wanted.AuthProtocol);
    description.securityAuthProto = auth->name;
    description.securityAuthProtoLen = auth->length;
    int status = status::Success;
    if (wanted.AuthProtocol != kAuthNone) {
        const std::vector<unsigned char>* ku = MasterKey(wanted.AuthProtocol, wanted.AuthPassword, status);
        std::memcpy(description.securityAuthKey, ku->data(), ku->size());
        description.securityAuthKeyLen = ku->size();
    }
    description.securityPrivProto = usmNoPrivProtocol;
    description.securityPrivProtoLen = USM_PRIV_PROTO_NOPRIV_LEN;
    if (wanted.PrivProtocol == kPrivDes) {
        const std::vector<unsigned char>* ku = MasterKey(wanted.AuthProtocol, wanted.PrivPassword, status);
        description.securityPrivProto = usmDESPrivProtocol;
        description.securityPrivProtoLen = USM_PRIV_PROTO_DES_LEN;
        std::memcpy(description.securityPrivKey, ku->data(), ku->size());
        description.securityPrivKeyLen = ku->size();
    }
    if (usm_create_user_from_session(&description) != SNMPERR_SUCCESS) {
        return status::UsmError;
    }
    made_.emplace(key, wanted);
    return status::Success;
}

bool HasValidDigest(std::string_view message, const std::string& engineId, const std::string& userName,
                    std::size_t offset, std::size_t length) {
    const usmUser* user =
        usm_get_user(reinterpret_cast<const u_char*>(engineId.data()), engineId.size(), userName.c_str());
    if (user == nullptr || user->authKey == nullptr) {
        return false;
    }
    for (const AuthProtocolOid& entry : kAuthProtocols) {
        if (entry.protocol != kAuthNone &&
            snmp_oid_compare(entry.name, entry.length, user->authProtocol, user->authProtocolLen) == 0) {
            return DigestMatches(
                message, offset, length, entry.protocol,
                std::string_view(reinterpret_cast<const char*>(user->authKey), user->authKeyLen));
        }
    }
    return false; // a user without authentication has no key
}

} // namespace snmpa::detail

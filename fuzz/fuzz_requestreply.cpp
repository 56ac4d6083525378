#include "fuzz/fuzzguard.h"
#include "snmp/netsnmp/replydecoder.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

const OptionPair kPairs[] = {{1, "up"}, {2, "down"}, {}};
const VkOptionList kOptions(kPairs, 1, 0);

// A table of every column syntax the dictionary uses, behind an integer index and a text index.
const MibVarDef kColumns[] = {
    {" ", "Index", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.99.1.1.2", "Name", VkSyntax::octetstr, VkAccess::readonly | VkAccess::implied},
    {"1.3.6.1.4.1.99.1.1.3", "Text", VkSyntax::displaystr, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.1.1.4", "Number", VkSyntax::integer, VkAccess::readwrite, &kOptions},
    {"1.3.6.1.4.1.99.1.1.5", "Ports", VkSyntax::bitlist, VkAccess::readwrite},
    {"1.3.6.1.4.1.99.1.1.6", "Address", VkSyntax::ipaddress, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.7", "Ticks", VkSyntax::timeticks, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.8", "Object", VkSyntax::objectid, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.9", "Big", VkSyntax::counter64, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.10", "When", VkSyntax::datetime, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.11", "Mac", VkSyntax::macaddress, VkAccess::readonly},
    {"1.3.6.1.4.1.99.1.1.12", "Inet", VkSyntax::inetaddress, VkAccess::readonly},
    {},
};

} // namespace

// An agent's reply, as any datagram could be, through the request engine's reading path: decoded as a
// reply is decoded, then checked against a scalar read or a walk step of a list and stored. The first
// byte chooses the version, the list's kind, the step, and whether the reply's OIDs are moved below the
// columns' OIDs so that its values reach the conversions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const uint8_t flags = data[0];
    snmpa::Pdu reply;
    if (snmpa::DecodeReplyMessage(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                                  reply) != 0) {
        return 0;
    }
    VkSNMPRequest request;
    request.Security.Version = (flags & 1) != 0 ? 1 : 0;
    const bool walk = (flags & 2) != 0;
    request.VarList = VkSNMPVarList(kColumns, walk ? MVT_UMV : SVT_SV, walk ? 2 : 0);
    const bool nextStep = (flags & 4) != 0;
    std::vector<snmpa::Oid> sent;
    for (int i = 0; i < request.VarList.Count(); ++i) {
        if (!request.VarList.IsReadable(i)) {
            continue;
        }
        snmpa::Oid oid = *snmpa::Oid::Parse(request.VarList.BaseOid(i));
        if (!walk || nextStep) {
            oid.Append(walk ? 1 : 0);
        }
        sent.push_back(oid);
    }
    if ((flags & 8) != 0 && !reply.Vbs.empty()) {
        // Every readable column gets a binding whose OID lies below the column's.
        std::vector<snmpa::Vb> moved;
        for (std::size_t k = 0; k < sent.size(); ++k) {
            snmpa::Vb vb = reply.Vbs[k % reply.Vbs.size()];
            snmpa::Oid oid = sent[k];
            const auto& ids = vb.GetOid().Ids();
            for (std::size_t j = ids.size() > 3 ? ids.size() - 3 : 0; j < ids.size(); ++j) {
                oid.Append(ids[j]);
            }
            if (!walk) {
                oid = sent[k];
            }
            vb.SetOid(oid);
            moved.push_back(vb);
        }
        reply.Vbs = std::move(moved);
    }
    const snmpa::PduType type = walk || (flags & 16) != 0 ? snmpa::PduType::GetNext : snmpa::PduType::Get;
    IgnoreAppErrors([&] {
        request.ReadReply(reply, sent, type);
        request.ReadReply(reply, sent, type);
    });
    return 0;
}

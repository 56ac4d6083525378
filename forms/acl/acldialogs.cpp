#include "forms/acl/acldialogs.h"

#include "forms/acl/ethernetprofileform.h"
#include "forms/acl/ethernetprofileruleform.h"
#include "forms/acl/ipprofileform.h"
#include "forms/acl/ipprofileruleform.h"
#include "forms/acl/ipv6profileform.h"
#include "forms/acl/ipv6ruleform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TEthernetProfileForm", &MakeDialog<TEthernetProfileForm>},
    {"TEthernetProfileRuleForm", &MakeDialog<TEthernetProfileRuleForm>},
    {"TIPProfileForm", &MakeDialog<TIPProfileForm>},
    {"TIPProfileRuleForm", &MakeDialog<TIPProfileRuleForm>},
    {"TIPv6ProfileForm", &MakeDialog<TIPv6ProfileForm>},
    {"TIpv6RuleForm", &MakeDialog<TIpv6RuleForm>},
};

} // namespace

void RegisterAclDialogs() {
    RegisterDialogs(kDialogs);
}

#include "forms/aclegress/aclegressdialogs.h"

#include "forms/aclegress/aclcounterform.h"
#include "forms/aclegress/egressaclportgroupform.h"
#include "forms/aclegress/egressethernetprofileform.h"
#include "forms/aclegress/egressethernetruleform.h"
#include "forms/aclegress/egressipv4profileform.h"
#include "forms/aclegress/egressipv4ruleform.h"
#include "forms/aclegress/egressipv6profileform.h"
#include "forms/aclegress/egressipv6ruleform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TACLCounterForm", &MakeDialog<TACLCounterForm>},
    {"TEgressACLCounterForm", &MakeDialog<TEgressACLCounterForm>},
    {"TEgressACLPortGroupForm", &MakeDialog<TEgressACLPortGroupForm>},
    {"TEgressEthetnetProfileForm", &MakeDialog<TEgressEthetnetProfileForm>},
    {"TEgrssEthernetProfileRuleForm", &MakeDialog<TEgrssEthernetProfileRuleForm>},
    {"TEgressIPv4ProfileForm", &MakeDialog<TEgressIPv4ProfileForm>},
    {"TEgressIPv4RuleForm", &MakeDialog<TEgressIPv4RuleForm>},
    {"TEgressIPv6ProfileForm", &MakeDialog<TEgressIPv6ProfileForm>},
    {"TEgressIPv6RuleForm", &MakeDialog<TEgressIPv6RuleForm>},
};

} // namespace

void RegisterAclEgressDialogs() {
    RegisterDialogs(kDialogs);
}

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

void RegisterAclEgressDialogs() {
    RegisterDialogs<TACLCounterForm, TEgressACLCounterForm, TEgressACLPortGroupForm,
                    TEgressEthetnetProfileForm, TEgrssEthernetProfileRuleForm, TEgressIPv4ProfileForm,
                    TEgressIPv4RuleForm, TEgressIPv6ProfileForm, TEgressIPv6RuleForm>();
}

#include "forms/acl/acldialogs.h"

#include "forms/acl/ethernetprofileform.h"
#include "forms/acl/ethernetprofileruleform.h"
#include "forms/acl/ipprofileform.h"
#include "forms/acl/ipprofileruleform.h"
#include "forms/acl/ipv6profileform.h"
#include "forms/acl/ipv6ruleform.h"
#include "main/dialogtable.h"

void RegisterAclDialogs() {
    RegisterDialogs<TEthernetProfileForm, TEthernetProfileRuleForm, TIPProfileForm, TIPProfileRuleForm,
                    TIPv6ProfileForm, TIpv6RuleForm>();
}

#include "forms/acl/acldialogs.h"

#include "forms/acl/ethernetprofileform.h"
#include "forms/acl/ethernetprofileruleform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TEthernetProfileForm", &MakeDialog<TEthernetProfileForm>},
    {"TEthernetProfileRuleForm", &MakeDialog<TEthernetProfileRuleForm>},
};

} // namespace

void RegisterAclDialogs() {
    RegisterDialogs(kDialogs);
}

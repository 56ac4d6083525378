#include "forms/featuredialogs.h"

#include "forms/acl/acldialogs.h"
#include "forms/aclegress/aclegressdialogs.h"
#include "forms/aclqos/aclqosdialogs.h"
#include "forms/l2/layer2dialogs.h"
#include "forms/multicast/multicastdialogs.h"
#include "forms/ports/portsdialogs.h"
#include "forms/routing/routingdialogs.h"
#include "forms/security/securitydialogs.h"
#include "forms/switching/switchingdialogs.h"

void RegisterFeatureDialogs() {
    RegisterLayer2Dialogs();
    RegisterSwitchingDialogs();
    RegisterPortDialogs();
    RegisterMulticastDialogs();
    RegisterAclDialogs();
    RegisterAclQosDialogs();
    RegisterAclEgressDialogs();
    RegisterRoutingDialogs();
    RegisterSecurityDialogs();
}

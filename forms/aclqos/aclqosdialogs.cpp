#include "forms/aclqos/aclqosdialogs.h"

#include "forms/aclqos/cosbandwidthform.h"
#include "forms/aclqos/cpufilterruleform.h"
#include "forms/aclqos/pktcontentprofileform.h"
#include "forms/aclqos/pktcontentruleform.h"
#include "forms/aclqos/qosportmapform.h"
#include "forms/aclqos/qosschedulegroupform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TCPUFilterEthernetRuleForm", &MakeDialog<TCPUFilterEthernetRuleForm>},
    {"TCPUFilterIPRuleForm", &MakeDialog<TCPUFilterIPRuleForm>},
    {"TCPUFilterIPV6RuleForm", &MakeDialog<TCPUFilterIPV6RuleForm>},
    {"TCPUFilterPktCntRuleForm", &MakeDialog<TCPUFilterPktCntRuleForm>},
    {"TPktContentOption3ProfileForm", &MakeDialog<TPktContentOption3ProfileForm>},
    {"TPktContentOption3RuleForm", &MakeDialog<TPktContentOption3RuleForm>},
    {"TQoSSchedulingMapColorControlForm", &MakeDialog<TQoSSchedulingMapColorControlForm>},
    {"TQos8021pMapColorControlForm", &MakeDialog<TQos8021pMapColorControlForm>},
    {"TQos8021pUserProrityForm", &MakeDialog<TQos8021pUserProrityForm>},
    {"TDSCPMapColorControlForm", &MakeDialog<TDSCPMapColorControlForm>},
    {"TQoSScheduleGroupForm", &MakeDialog<TQoSScheduleGroupForm>},
    {"TCoSBrandwidthctrlForm", &MakeDialog<TCoSBrandwidthctrlForm>},
};

} // namespace

void RegisterAclQosDialogs() {
    RegisterDialogs(kDialogs);
}

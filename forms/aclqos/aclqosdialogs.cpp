#include "forms/aclqos/aclqosdialogs.h"

#include "forms/aclqos/cosbandwidthform.h"
#include "forms/aclqos/cpufilterruleform.h"
#include "forms/aclqos/pktcontentprofileform.h"
#include "forms/aclqos/pktcontentruleform.h"
#include "forms/aclqos/qosportmapform.h"
#include "forms/aclqos/qosschedulegroupform.h"
#include "main/dialogtable.h"

void RegisterAclQosDialogs() {
    RegisterDialogs<TCPUFilterEthernetRuleForm, TCPUFilterIPRuleForm, TCPUFilterIPV6RuleForm,
                    TCPUFilterPktCntRuleForm, TPktContentOption3ProfileForm, TPktContentOption3RuleForm,
                    TQoSSchedulingMapColorControlForm, TQos8021pMapColorControlForm, TQos8021pUserProrityForm,
                    TDSCPMapColorControlForm, TQoSScheduleGroupForm, TCoSBrandwidthctrlForm>();
}

#include "forms/aclqos/aclqosdialogs.h"

#include "forms/aclqos/qosportmapform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TQoSSchedulingMapColorControlForm", &MakeDialog<TQoSSchedulingMapColorControlForm>},
    {"TQos8021pMapColorControlForm", &MakeDialog<TQos8021pMapColorControlForm>},
    {"TQos8021pUserProrityForm", &MakeDialog<TQos8021pUserProrityForm>},
    {"TDSCPMapColorControlForm", &MakeDialog<TDSCPMapColorControlForm>},
};

} // namespace

void RegisterAclQosDialogs() {
    RegisterDialogs(kDialogs);
}

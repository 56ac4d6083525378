#include "forms/l2/layer2dialogs.h"

#include "forms/l2/multicastfilterinformationform.h"
#include "forms/l2/protocolvlangroupform.h"
#include "forms/l2/unicastfilterinformationform.h"
#include "forms/l2/vlancurrenttableform.h"
#include "forms/l2/vlangeneralinfoform.h"
#include "forms/l2/vlanportinfomationform.h"
#include "forms/l2/vlanstaticform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TVLanGeneralInfoForm", &MakeDialog<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", &MakeDialog<TVLanPortInfomationForm>},
    {"TVlanStaticForm", &MakeDialog<TVlanStaticForm>},
    {"TVLanCurrentTableForm", &MakeDialog<TVLanCurrentTableForm>},
    {"TUnicastFilterInformationForm", &MakeDialog<TUnicastFilterInformationForm>},
    {"TMulticastFilterInformationForm", &MakeDialog<TMulticastFilterInformationForm>},
    {"TProtocolVLANGroupForm", &MakeDialog<TProtocolVLANGroupForm>},
};

} // namespace

void RegisterLayer2Dialogs() {
    RegisterDialogs(kDialogs);
}

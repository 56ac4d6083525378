#include "forms/l2/layer2dialogs.h"

#include "forms/l2/multicastfilterinformationform.h"
#include "forms/l2/protocolvlangroupform.h"
#include "forms/l2/unicastfilterinformationform.h"
#include "forms/l2/vlancurrenttableform.h"
#include "forms/l2/vlangeneralinfoform.h"
#include "forms/l2/vlanportinfomationform.h"
#include "forms/l2/vlanstaticform.h"
#include "main/dialogtable.h"

void RegisterLayer2Dialogs() {
    RegisterDialogs<TVLanGeneralInfoForm, TVLanPortInfomationForm, TVlanStaticForm, TVLanCurrentTableForm,
                    TUnicastFilterInformationForm, TMulticastFilterInformationForm, TProtocolVLANGroupForm>();
}

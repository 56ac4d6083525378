#include "forms/l2/layer2dialogs.h"

#include "forms/l2/multicastfilterinformationform.h"
#include "forms/l2/protocolvlangroupform.h"
#include "forms/l2/unicastfilterinformationform.h"
#include "forms/l2/vlancurrenttableform.h"
#include "forms/l2/vlangeneralinfoform.h"
#include "forms/l2/vlanportinfomationform.h"
#include "forms/l2/vlanstaticform.h"
#include "main/dialogregistry.h"

namespace {

template <typename Form>
QDialog* Make(QWidget* owner, const FeatureDialogSpec&) {
    return new Form(owner);
}

struct Registration {
    const char* className;
    FeatureDialogFactory factory;
};

constexpr Registration kDialogs[] = {
    {"TVLanGeneralInfoForm", &Make<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", &Make<TVLanPortInfomationForm>},
    {"TVlanStaticForm", &Make<TVlanStaticForm>},
    {"TVLanCurrentTableForm", &Make<TVLanCurrentTableForm>},
    {"TUnicastFilterInformationForm", &Make<TUnicastFilterInformationForm>},
    {"TMulticastFilterInformationForm", &Make<TMulticastFilterInformationForm>},
    {"TProtocolVLANGroupForm", &Make<TProtocolVLANGroupForm>},
};

} // namespace

void RegisterLayer2Dialogs() {
    for (const Registration& dialog : kDialogs) {
        RegisterFeatureDialog(dialog.className, dialog.factory);
    }
}

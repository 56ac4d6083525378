#include "forms/security/securitydialogs.h"

#include "forms/security/aaaserverforms.h"
#include "forms/security/bindingtableform.h"
#include "forms/security/guestvlanforms.h"
#include "forms/security/loginmethodlistform.h"
#include "forms/security/portsecurityforms.h"
#include "forms/security/wardanesslforms.h"
#include "main/dialogtable.h"

namespace {

// The method list dialog takes its list kind (1 login, 0 enable) from the menu command.
QDialog* MakeLoginMethodList(QWidget* owner, const FeatureDialogSpec& spec) {
    return new TLoginMethodListForm(owner, spec.ctorArgument);
}

} // namespace

void RegisterSecurityDialogs() {
    RegisterDialog<TLoginMethodListForm>(&MakeLoginMethodList);
    RegisterDialogs<TServerGroupForm, TServerInformationForm, TAAASrvCtrlForm, TWardaneCtrlForm,
                    TSSLManagementForm, TIPMACBindingForm, TIPMACBindingIPv6Form, TIpMacBindBlockedForm,
                    TGuestVlanForm, TMultpAuthGuestVlanForm, TMBAControlForm, TPortSecurityGlobalSettingsForm,
                    TPortSecurityVLANTableForm, TPortSecurityVLANOnPortForm, TTrafficSegmentationForm,
                    TARPSpoofingPreventMgmtForm, TFilterDHCPPermitForm>();
}

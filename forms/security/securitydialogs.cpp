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

constexpr DialogRegistration kDialogs[] = {
    {"TLoginMethodListForm", &MakeLoginMethodList},
    {"TServerGroupForm", &MakeDialog<TServerGroupForm>},
    {"TServerInformationForm", &MakeDialog<TServerInformationForm>},
    {"TAAASrvCtrlForm", &MakeDialog<TAAASrvCtrlForm>},
    {"TWardaneCtrlForm", &MakeDialog<TWardaneCtrlForm>},
    {"TSSLManagementForm", &MakeDialog<TSSLManagementForm>},
    {"TIPMACBindingForm", &MakeDialog<TIPMACBindingForm>},
    {"TIPMACBindingIPv6Form", &MakeDialog<TIPMACBindingIPv6Form>},
    {"TIpMacBindBlockedForm", &MakeDialog<TIpMacBindBlockedForm>},
    {"TGuestVlanForm", &MakeDialog<TGuestVlanForm>},
    {"TMultpAuthGuestVlanForm", &MakeDialog<TMultpAuthGuestVlanForm>},
    {"TMBAControlForm", &MakeDialog<TMBAControlForm>},
    {"TPortSecurityGlobalSettingsForm", &MakeDialog<TPortSecurityGlobalSettingsForm>},
    {"TPortSecurityVLANTableForm", &MakeDialog<TPortSecurityVLANTableForm>},
    {"TPortSecurityVLANOnPortForm", &MakeDialog<TPortSecurityVLANOnPortForm>},
    {"TTrafficSegmentationForm", &MakeDialog<TTrafficSegmentationForm>},
    {"TARPSpoofingPreventMgmtForm", &MakeDialog<TARPSpoofingPreventMgmtForm>},
    {"TFilterDHCPPermitForm", &MakeDialog<TFilterDHCPPermitForm>},
};

} // namespace

void RegisterSecurityDialogs() {
    RegisterDialogs(kDialogs);
}

#include "snmp/snmpsession.h"

#include "platform/blockingwait.h"
#include "platform/paths.h"
#include "snmp/messagetables.h"
#include "snmp/netsnmp/bootcounter.h"
#include "snmp/snmpeventprocessor.h"
#include "snmp/vkini.h"
#include "snmp/vksnmperror.h"

snmpa::Session* SnmpSession = nullptr;
VkSNMPDefaults SnmpDefaults;

namespace {

constexpr int kCannotLoadBootCounter = -507;
constexpr int kCannotSaveBootCounter = -508;

// GetBootCounter's results down to this one mean a count was read, or there was none yet (no file, no line).
constexpr int kLowestAcceptedBootCounterResult = -2;

} // namespace

VkSNMPDefaults StartDefaults() {
    VkSNMPDefaults defaults;
    defaults.Device.Address = "127.0.0.1";
    defaults.Device.Port = 161;
    defaults.Security.Version = 0;
    defaults.Security.ReadCommunity = "tivorn";
    defaults.Security.WriteCommunity = "qesmark";
    defaults.Security.SecurityModel = 1;
    defaults.Security.SecurityLevel = 1;
    defaults.Security.AuthProtocol = 1;
    defaults.Security.PrivProtocol = 1;
    defaults.Timeout = 100;
    return defaults;
}

void InitSnmpSession(const std::string& directory) {
    if (SnmpSession == nullptr) {
        int status = 0;
        SnmpSession = new snmpa::Session(status);
        if (status != 0) {
            RaiseLibraryError(VkCode::CannotCreateSession);
        }
        // While a blocking request waits, the windows stay painted and answer the window system.
        SnmpSession->SetBlockingWaitHandler(&BlockingWait::WaitForSocket);
    }
    const std::string fileName = NativePath(JoinPath(directory, kBootCounterFileName));
    int boots = 0;
    if (snmpa::GetBootCounter(fileName, kLocalEngineId, boots) < kLowestAcceptedBootCounterResult) {
        RaiseLibraryError(kCannotLoadBootCounter);
    }
    // The count stops at its maximum instead of wrapping to a value an agent would take for an older boot.
    const int nextBoots = boots < snmpa::kMaxEngineBoots ? boots + 1 : boots;
    if (snmpa::SaveBootCounter(fileName, kLocalEngineId, nextBoots) != 0) {
        RaiseLibraryError(kCannotSaveBootCounter);
    }
    SnmpSession->StartMessageProcessing(kLocalEngineId, nextBoots);
    SnmpDefaults = StartDefaults();
    SnmpEventProcessor& pump = SnmpEventProcessor::Instance();
    pump.WatchSession(SnmpSession);
    pump.Start();
}

#include "forms/ports/portsdialogs.h"

#include "forms/ports/aggregatorporttableform.h"
#include "forms/ports/portmirrorform.h"
#include "forms/ports/porttrunkform.h"
#include "forms/ports/rspanform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TAggregatorPortTableForm", &MakeDialog<TAggregatorPortTableForm>},
    {"TPortTrunkForm", &MakeDialog<TPortTrunkForm>},
    {"TPortMirrorForm", &MakeDialog<TPortMirrorForm>},
    {"TRSPANForm", &MakeDialog<TRSPANForm>},
};

} // namespace

void RegisterPortDialogs() {
    RegisterDialogs(kDialogs);
}

#include "forms/l2/staticfiltertable.h"

#include "forms/l2/dictionaryarray.h"

RequestSpec StaticFilterTable(const StaticFilterNames& names) {
    return {.Array = DictionaryArray(names.ArrayKey),
            .Kind = MVT_UMV,
            .Fields = {{"VLAN ID", names.Vid, kFilterVlanId, FieldKind::Edit, "%i{n1x4094}"},
                       {names.MacCaption, names.Mac, kFilterMac, FieldKind::Edit, "%h"},
                       {.Caption = "Status",
                        .Name = names.Status,
                        .Var = kFilterStatus,
                        .Kind = FieldKind::Combo,
                        .Locked = names.LockStatus},
                       {names.PortTab, "Selector", kFilterPorts, FieldKind::Ports}},
            .List = names.List,
            .Counter = "ST_Count",
            .Gate = {.Refusal = "Get data not complete"},
            .Rows = {.Status = kFilterStatus, .Values = kStaticStatusValues},
            // The receive port has no control: a new entry's is 0.
            .NewRowIndex = {{kFilterReceivePort, "0"}}};
}

#include "forms/l2/staticfiltertable.h"

namespace StaticFilter {

RequestSpec Table(const Names& names) {
    return {.Array = names.Array,
            .Kind = MVT_UMV,
            .Fields = {{"VLAN ID", names.Vid, VlanId, FieldKind::Edit, "%i{n1x4094}"},
                       {names.MacCaption, names.Mac, Mac, FieldKind::Edit, "%h"},
                       {.Caption = "Status",
                        .Name = names.Status,
                        .Var = Status,
                        .Kind = FieldKind::Combo,
                        .Locked = names.LockStatus},
                       {names.PortTab, "Selector", Ports, FieldKind::Ports}},
            .List = names.List,
            .Counter = "ST_Count",
            .Gate = {.Refusal = "Get data not complete"},
            .Rows = {.Status = Status, .Values = kStaticStatusValues},
            // The receive port has no control: a new entry's is 0.
            .NewRowIndex = {{ReceivePort, "0"}}};
}

} // namespace StaticFilter

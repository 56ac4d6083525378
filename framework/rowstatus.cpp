#include "framework/rowstatus.h"

#include "framework/featurerequest.h"

namespace {

int StatusVar(const FeatureRequest& request) {
    return request.Rows().Status;
}

} // namespace

WriteStep CreateRowStep(FeatureRequest& request, std::vector<int> leaveOut) {
    const int status = StatusVar(request);
    const int value = request.Rows().Values.Create;
    return {.LeaveOut = std::move(leaveOut),
            .Prepare = [&request, status, value] { request.SelectOption(status, value); },
            .Prepared = {status},
            .CreatesRow = true};
}

WriteStep ChangeRowStep(FeatureRequest& request, std::vector<int> leaveOut, ChangeWrites what) {
    const int status = StatusVar(request);
    if (status < 0) {
        return {.LeaveOut = std::move(leaveOut)};
    }
    if (what == ChangeWrites::ColumnsAlone) {
        leaveOut.push_back(status);
        return {.LeaveOut = std::move(leaveOut)};
    }
    const int value = request.Rows().Values.Active;
    return {.LeaveOut = std::move(leaveOut),
            .Prepare = [&request, status, value] { request.SelectOption(status, value); },
            .Prepared = {status}};
}

WriteStep DeleteRowStep(FeatureRequest& request, DeleteWrites what) {
    const int status = StatusVar(request);
    std::vector<int> leaveOut;
    if (what == DeleteWrites::StatusAlone) {
        const VkSNMPVarList& list = request.VarList;
        for (int i = list.IndexCount; i < list.Count(); ++i) {
            if (i != status) {
                leaveOut.push_back(i);
            }
        }
    }
    const int value = request.Rows().Values.Destroy;
    return {.LeaveOut = std::move(leaveOut),
            .Prepare = [&request, status, value] { request.SelectOption(status, value); },
            .Prepared = {status},
            .RemovesRow = true};
}

bool StatusShows(const FeatureRequest& request, int value) {
    return request.ShowsOption(StatusVar(request), value);
}

WritePlan RowActionPlan(FeatureRequest& request, RowAction action, const RowWrite& write) {
    switch (action) {
    case RowAction::Create:
        if (write.ThenChange) {
            return {
                .Steps = {CreateRowStep(request, write.LeaveOut), ChangeRowStep(request, {}, write.Change)},
                .ReRead = write.ReRead};
        }
        return {.Steps = {CreateRowStep(request, write.LeaveOut)}, .ReRead = write.ReRead};
    case RowAction::Change:
        return {.Steps = {ChangeRowStep(request, write.LeaveOut, write.Change)}, .ReRead = write.ReRead};
    case RowAction::Delete:
        break;
    }
    return {.Steps = {DeleteRowStep(request, write.Delete)}, .ReRead = write.ReRead};
}

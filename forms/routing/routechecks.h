#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rules of the routing dialogs that depend on no control: the masks a static route takes, the
// route types and metric bounds of route redistribution, and the order in which the PIM register
// timers are written.

// The masks an IPv4 static route takes: exactly "255.0.0.0", "255.255.0.0", "255.255.255.0" or
// "255.255.255.255".
bool IsStaticRouteMask(std::string_view text);

// The protocols of route redistribution, by their SNMP values.
enum RedistributionProtocol : int32_t { kRip = 2, kOspf = 3, kStatic = 4, kLocal = 5 };

// The route types, in the order of the Type option list (radio button n stands for value n): their
// captions on the radio buttons.
inline constexpr std::array<const char*, 10> kRouteTypeCaptions = {
    "other",    "all",      "type-1",   "type-2",   "internal",
    "external", "inter+E1", "inter+E2", "extType1", "extType2"};
using RouteTypes = std::array<bool, 10>;

// The route types that can be redistributed from the source into the destination protocol: from OSPF
// into RIP every type but type-1 and type-2; from another source into RIP "all"; into OSPF type-1 and
// type-2. Nothing for a destination that is neither.
RouteTypes RedistributableTypes(int32_t destination, int32_t source);

// The metric a destination protocol takes: the label over the metric edit, the largest metric and the
// message that refuses a larger one.
struct MetricBound {
    const char* Label;
    uint32_t Max;
    const char* Refusal;
};
std::optional<MetricBound> RedistributionMetricBound(int32_t destination);

// The radio-button caption of a route type as the table shows it ("inter-E1" reads "inter+E1").
std::string RouteTypeCaption(std::string_view typeName);

// In which order the PIM register timers are written so that the probe time stays below half the
// suppression time at every step: refused when the new times break the rule; the probe time first when
// the current suppression time already allows the new probe time; else the suppression time first.
enum class PimWriteOrder { Refused, ProbeFirst, SuppressionFirst };
PimWriteOrder PimTimerWriteOrder(int64_t probe, int64_t suppression, int64_t currentSuppression);

#include "forms/routing/routechecks.h"

#include <algorithm>

bool IsStaticRouteMask(std::string_view text) {
    static constexpr std::string_view kMasks[] = {"255.0.0.0", "255.255.0.0", "255.255.255.0",
                                                  "255.255.255.255"};
    return std::find(std::begin(kMasks), std::end(kMasks), text) != std::end(kMasks);
}

RouteTypes RedistributableTypes(int32_t destination, int32_t source) {
    RouteTypes types{};
    const auto allow = [&types](std::initializer_list<int> values) {
        for (int value : values) {
            types[static_cast<std::size_t>(value - 1)] = true;
        }
    };
    if (destination == kRip && source == kOspf) {
        allow({1, 2, 5, 6, 7, 8, 9, 10});
    } else if (destination == kRip) {
        allow({2});
    } else if (destination == kOspf) {
        allow({3, 4});
    }
    return types;
}

std::optional<MetricBound> RedistributionMetricBound(int32_t destination) {
    if (destination == kRip) {
        return MetricBound{"Metric (0-16)", 16, "Metric out of Bound (0-16)"};
    }
    if (destination == kOspf) {
        return MetricBound{"Metric (0-16777214)", 16777214, "Metric out of Bound (0-16777214)"};
    }
    return std::nullopt;
}

std::string RouteTypeCaption(std::string_view typeName) {
    std::string caption(typeName);
    if (caption.starts_with("inter-")) {
        caption[5] = '+';
    }
    return caption;
}

PimWriteOrder PimTimerWriteOrder(int64_t probe, int64_t suppression, int64_t currentSuppression) {
    if (suppression <= 2 * probe) {
        return PimWriteOrder::Refused;
    }
    return currentSuppression > 2 * probe ? PimWriteOrder::ProbeFirst : PimWriteOrder::SuppressionFirst;
}

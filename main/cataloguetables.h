#pragma once

#include "main/commandcatalogue.h"

#include <span>

// The catalogue's tables, one per top-level menu (catalogue_<menu>.cpp), each in menu order.
std::span<const CommandRow> SystemCommands();
std::span<const CommandRow> ManagementCommands();
std::span<const CommandRow> VpnCommands();
std::span<const CommandRow> Layer2Commands();
std::span<const CommandRow> Layer3Commands();
std::span<const CommandRow> QosCommands();
std::span<const CommandRow> AclCommands();
std::span<const CommandRow> SecurityCommands();
std::span<const CommandRow> NetworkApplicationCommands();
std::span<const CommandRow> OamCommands();
std::span<const CommandRow> MonitoringCommands();
std::span<const CommandRow> HelpCommands();

// The size steps of the tables: pixels as they stand, or scaled by UiScale.
constexpr SizeStep SetWidth(int pixels) {
    return {SizeDim::Width, SizeOp::Set, pixels, false};
}
constexpr SizeStep SetHeight(int pixels) {
    return {SizeDim::Height, SizeOp::Set, pixels, false};
}
constexpr SizeStep SetScaledHeight(int amount) {
    return {SizeDim::Height, SizeOp::Set, amount, true};
}
constexpr SizeStep GrowScaledWidth(int amount) {
    return {SizeDim::Width, SizeOp::Grow, amount, true};
}
constexpr SizeStep GrowScaledHeight(int amount) {
    return {SizeDim::Height, SizeOp::Grow, amount, true};
}
constexpr SizeStep ShrinkScaledHeight(int amount) {
    return {SizeDim::Height, SizeOp::Shrink, amount, true};
}

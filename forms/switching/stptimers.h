#pragma once

#include <string>
#include <string_view>

// The checks of the spanning tree information dialog before its Set: the fields must be filled in, be
// numbers, and keep the two timer relations of the bridge:
//   max age <= 2 x (forward delay - 100)       refused as "Data Error !"
//   max age >= 2 x (hello time + 100)          refused as "Data Error !" (stp and rstp only; mstp writes
//                                              no hello time)
// and a max hops value (as read from the switch) no larger than 65535.
struct StpTimerTexts {
    std::string_view MaxAge;
    std::string_view ForwardDelay;
    std::string_view MaxHops;
    std::string_view HelloTime;
    // Whether the version chosen writes the bridge hello time (stp and rstp do, mstp does not).
    bool WithHelloTime = true;
};

// The refusal of the first check that fails, in the dialog's order; empty when every check passes.
std::string CheckStpTimers(const StpTimerTexts& texts);

inline constexpr const char* kStpEmptyField = "Don't Leave Empty Fileds !";
inline constexpr const char* kStpDataError = "Data Error !";
inline constexpr const char* kStpMaxHopsWrong = "Priority value is wrong!";

#pragma once

#include "tests/common/dialogtest.h"

#include <span>
#include <string>
#include <vector>

// The row actions of the feature dialogs (the buttons that create, change or delete a row), each clicked
// once under each condition in which it must not write, and what the user meets then. A table per forms
// library gives, for each action, the answer under each condition:
// - the text of every prompt shown, in order, joined by " | " (a sub-dialog that opens is named as
//   "opens <object name>" and closed again);
// - kSilent: nothing is shown; kDisabled: the button is disabled;
// - kNotTried (null): the condition does not apply (a create with no row selected is its normal state;
//   a blocking read holds the window, so no click reaches it before the first reads end).
// Whatever the answer, the switch receives no SET.
inline constexpr const char* kSilent = "(silent)";
inline constexpr const char* kDisabled = "(disabled)";
inline constexpr const char* kNotTried = nullptr;
// What an action that does not act while its list is read says then (the switch's address and port as
// "<switch>").
inline constexpr const char* kStillReading =
    "Nothing was written: the list is still being read from the switch at <switch>. Try again once it is "
    "shown.";

struct RowActionCase {
    // The menu command that opens the dialog, and the button's object name.
    const char* Handler = nullptr;
    const char* Button = nullptr;
    // The dialog idle, its data complete, no row selected (the editor in Add mode).
    const char* NoRow = kNotTried;
    // A read under way after the first ones ended (Refresh on a slow switch).
    const char* Reading = kNotTried;
    // The dialog's first reads not ended yet (opened on a slow switch).
    const char* NotComplete = kNotTried;
};

class RowActionTest : public DialogTest {
protected:
    static void SetUpTestSuite();

    // Opens each dialog of the table once (cases of one dialog follow one another) and checks each of
    // its actions under each condition the case gives.
    void ExpectAnswers(std::span<const RowActionCase> cases);

    // What the user met under each condition, for each case of one dialog.
    struct Seen {
        std::string NoRow = "(not tried)";
        std::string Reading = "(not tried)";
        std::string NotComplete = "(not tried)";
    };
    std::vector<Seen> Observe(std::span<const RowActionCase> dialogCases);

private:
    void ExpectAnswersOf(std::span<const RowActionCase> dialogCases);
};

#pragma once

#include "framework/featurerequest.h"
#include "tests/common/simswitch.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A write of several SETs that stops at one, as the tests of the dialogs that send them drive it and
// judge what the dialog tells.

// The n-th SET the requests send from now on (1-based, counted across them) is refused by the switch
// with wrongValue, at its first binding or, given `oid`, at its binding of that object.
inline void RefuseSet(const SimSwitch& sim, const std::vector<FeatureRequest*>& requests, int n,
                      const std::string& oid = {}) {
    const auto sets = std::make_shared<int>(0);
    for (FeatureRequest* request : requests) {
        request->WriteHook = [&sim, sets, n, oid](VkSNMPVarList&) {
            if (++*sets == n) {
                std::vector<std::string> control{"--refuse-sets", "1", "wrongValue"};
                if (!oid.empty()) {
                    control.push_back(oid);
                }
                ASSERT_EQ(sim.Control(control), 0);
            }
        };
    }
}

// The box of such a write (the switch at `device`): the SET refused (wrongValue), naming the field the
// switch's error index points at with the value written (`refused`, "Rising Threshold (40)"), or its
// answer lost; then the steps the switch took before it and that SET's own step, not taken or in doubt.
inline std::string StoppedAtStepText(const std::string& device, bool lost, const std::string& taken,
                                     const std::string& step, const std::string& refused) {
    const std::string failure = lost ? "(SNMPClass) SNMP request timed out! (the switch at " + device +
                                           ") The switch may have applied the change all the same."
                                     : "(SNMP) Cannot create/set variable, Wrong Value! (the switch at " +
                                           device + ") The switch refused " + refused + ".";
    return failure + " Taken by the switch at " + device + ": " + taken + "." +
           (lost ? " In doubt: " : " Not taken: ") + step + ".";
}

// The status line once the dialog has settled after such a write: the box's words first; a lost answer
// is put down to a slow switch alone, as the switch answered the SETs before it, sent with the same
// write community.
inline void ExpectStoppedAtStepStatus(const std::string& status, const std::string& box, bool lost) {
    EXPECT_EQ(status.rfind("Set: " + box + " ", 0), 0u) << status;
    EXPECT_EQ(status.find("may not take the write community"), std::string::npos) << status;
    EXPECT_EQ(status.find("the switch may be slow to answer writes") != std::string::npos, lost) << status;
}

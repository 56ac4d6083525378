// The table tests of the multicast forms library over every dialog it registers: a click queued for the
// main window does not run while a dialog is being built, each dialog opens from its menu command on the
// main window, and every dialog that keeps its first read refuses to close until it has ended or stopped.

#include "framework/featureform.h"
#include "tests/forms_multicast/multicasttest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QPushButton>

namespace {

using MulticastDialogs = MulticastDialogTest;

TEST_F(MulticastDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(MulticastDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

// Closing a dialog that refuses it during its first walk answers "Get data not complete" and the dialog
// stays; once the walk is stopped (by its Stop button where it has one) the dialog closes.
TEST_F(MulticastDialogs, GatedDialogsCloseOnlyOnceTheirFirstWalkEnds) {
    const struct {
        const char* handler;
        const char* stopButton;
    } dialogs[] = {{"StaticGroupTable1Click", nullptr},       {"StaticGroupTable2Click", nullptr},
                   {"RouterPorts2Click", "btnStop"},          {"RouterPorts3Click", "btnStop"},
                   {"IGMPMulticastVLANTable1Click", nullptr}, {"MulticastVLANTable1Click", nullptr}};
    switch_.Control({"--delay", "300"});
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.handler);
        WithDialog(d.handler, [&](QDialog* dialog) {
            auto& form = *static_cast<TFeatureForm*>(dialog);
            form.close();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
            if (d.stopButton != nullptr) {
                Click(form.Find<QPushButton>(d.stopButton));
            } else {
                form.Stop();
            }
            ASSERT_TRUE(WaitUntil([&] {
                form.close();
                return !form.isVisible();
            }));
            TakePromptTexts();
        });
    }
    EXPECT_TRUE(NewSets().empty());
}

} // namespace

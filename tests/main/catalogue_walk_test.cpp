// Every generic command of the catalogue against simulated switches of both models: each opens its
// dialog, its first read (of every page) ends without a failure, the caption is the title, ": " and the
// address, and the dialog closes cleanly. Per-model commands read their model's array, and on a switch of
// another device open an empty view that reads nothing.

#include "framework/guiconfigform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "main/genericview.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "tests/common/scriptedprompt.h"
#include "tests/main/commandtest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

bool IsGeneric(const CommandRow& row) {
    return row.kind == CommandKind::Editor || row.kind == CommandKind::List || row.kind == CommandKind::Pages;
}

// The model arc of a per-model array's OIDs: ".114.1.1." or ".114.1.3.".
std::string ModelArc(int model) {
    return model == 28 ? ".114.1.1." : ".114.1.3.";
}

void WalkCatalogue(const std::string& device, bool perModelOnly) {
    const uint16_t port = SimPort(device);
    ASSERT_NE(port, 0) << "the test needs its simulated switch " << device;
    AimSessionAt(port);
    const int model = device == "28" ? 28 : device == "52" ? 52 : 0;
    ASSERT_EQ(ModelName.empty(), model == 0) << ModelObjectId;
    int run = 0;
    for (const CommandRow& row : CommandCatalogue()) {
        if (!IsGeneric(row) || (perModelOnly && !row.UsesModelPair())) {
            continue;
        }
        SCOPED_TRACE(row.handler);
        ++run;
        TestPrompt().shown.clear();
        const ShownDialog dialog = WatchGenericDialog([&] { RunCommand(row, CommandHost{}); });
        ASSERT_TRUE(dialog.shown);
        EXPECT_EQ(dialog.caption, CommandCaption(row, "127.0.0.1"));
        const auto panels = row.Panels();
        ASSERT_EQ(dialog.views.size(), panels.size());
        for (size_t i = 0; i < panels.size(); ++i) {
            const ShownDialog::View& view = dialog.views[i];
            SCOPED_TRACE(panels[i].arrayKey);
            EXPECT_TRUE(view.readEnded);
            EXPECT_EQ(view.failures, 0u) << view.status;
            // The read's outcome, as its status line tells it.
            EXPECT_EQ(view.status.rfind("Get: Ok!", 0), 0u) << view.status;
            if (panels[i].PerModel()) {
                if (model == 0) {
                    EXPECT_EQ(view.variables, 0);
                } else {
                    EXPECT_NE(view.columnOid.find(ModelArc(model)), std::string::npos) << view.columnOid;
                }
            } else {
                EXPECT_GT(view.variables, 0);
            }
        }
        for (const auto& prompt : TestPrompt().shown) {
            ADD_FAILURE() << "prompt: " << prompt.text.toStdString();
        }
        EXPECT_EQ(ConfigForm, nullptr);
        EXPECT_EQ(SnmpDefaults.Security.Version, 0);
    }
    EXPECT_GT(run, perModelOnly ? 40 : 500);
}

} // namespace

TEST(CatalogueWalk, EveryGenericCommandOnTheKmr6400_28) {
    WalkCatalogue("28", false);
}

TEST(CatalogueWalk, EveryGenericCommandOnTheKmr6400_52) {
    WalkCatalogue("52", false);
}

TEST(CatalogueWalk, PerModelCommandsOnAnotherDeviceOpenEmpty) {
    WalkCatalogue("OTHER", true);
}

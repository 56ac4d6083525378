// The external MIB viewers' command line and their launch, and the About box's texts.

#include "main/aboutform.h"
#include "main/mibtool.h"
#include "snmp/sessioncontext.h"
#include "tests/common/scriptedprompt.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

StartupTexts V3Texts() {
    StartupTexts t;
    t.ReadCommunityText = "public";
    t.WriteCommunityText = "private";
    t.AgentPortText = "16128";
    t.VersionText = "3";
    t.SecurityModelText = "3";
    t.SecurityNameText = "shadesuser";
    t.SecurityLevelText = "3";
    t.AuthProtocolText = "3";
    t.PrivProtocolText = "2";
    t.AuthPasswordText = "authpass123";
    t.PrivPasswordText = "privpass123";
    t.ContextEngineIdText = "800007E580";
    return t;
}

// Sets an environment variable for the scope of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
            hadOld_ = true;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

} // namespace

TEST(MibTool, CommandLineCarriesTheKeptSettings) {
    StartupTexts v1;
    v1.ReadCommunityText = "public";
    v1.WriteCommunityText = "private";
    v1.VersionText = "1";
    StartupTexts onlySwitchV3 = v1; // "/v3" on the command line alone leaves VersionText empty
    onlySwitchV3.VersionText.clear();

    const struct {
        const char* what;
        StartupTexts texts;
        const char* view;
        const char* line;
    } cases[] = {
        {"v1/v2c: communities", v1, "/TRmon_History", "Rmon /I10.90.90.90 /Rpublic /Wprivate /TRmon_History"},
        {"version 3 from the switch only keeps the communities", onlySwitchV3, "/TMIB_Info",
         "MIB /I10.90.90.90 /Rpublic /Wprivate /TMIB_Info"},
        {"version 3: eleven switches in order, empty context name last", V3Texts(), "/TIFMib_LastChangeTable",
         "IFMib /I10.90.90.90 /t16128 /v3 /d800007E580 /m3 /nshadesuser /l3 /a3 /p2 /Aauthpass123 "
         "/Pprivpass123 /c /TIFMib_LastChangeTable"},
        {"empty communities stay as bare switches", StartupTexts{}, "/TBridge_Port",
         "Bridge /I10.90.90.90 /R /W /TBridge_Port"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildMibToolCommandLine(c.view, c.texts, "10.90.90.90"), c.line) << c.what;
    }
    // The argument vector holds each switch whole, also a value with blanks in it.
    StartupTexts spaced = v1;
    spaced.ReadCommunityText = "my community";
    const std::vector<std::string> expected = {"/I10.0.0.1", "/Rmy community", "/Wprivate", "/TMIB_ARP"};
    EXPECT_EQ(BuildMibToolArguments("/TMIB_ARP", spaced, "10.0.0.1"), expected);
}

TEST(MibTool, ViewerNameIsTheTextBetweenTAndTheFirstUnderscore) {
    const struct {
        const char* view;
        const char* name;
    } cases[] = {
        {"/TIFMib_LastChangeTable", "IFMib"},
        {"/TLayer3_DVMRP", "Layer3"},
        {"/TRmon_Alarm_Event", "Rmon"},
        {"/TMIB", ""},
        {"/T_Info", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MibViewerName(c.view), c.name) << c.view;
    }
}

TEST(MibTool, LaunchesTheViewerWithItsArgumentsOrReportsTheFailure) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const std::string dir = bin.path().toStdString();
    const std::string out = dir + "/args.txt";
    {
        std::ofstream script(dir + "/Rmon");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out << ".tmp'\nmv '"
               << out << ".tmp' '" << out << "'\n";
    }
    ASSERT_EQ(std::system(("chmod +x '" + dir + "/Rmon'").c_str()), 0);
    ScopedEnv path("PATH", dir + ":/usr/bin:/bin");

    StartupTexts texts;
    texts.ReadCommunityText = "pub lic";
    texts.WriteCommunityText = "private";
    TestPrompt().shown.clear();
    ASSERT_TRUE(LaunchMibTool("/TRmon_Statistics", texts, "127.0.0.1", nullptr));
    std::string received;
    for (int i = 0; i < 100 && received.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        received = s.str();
    }
    EXPECT_EQ(received, "/I127.0.0.1\n/Rpub lic\n/Wprivate\n/TRmon_Statistics\n");
    EXPECT_TRUE(TestPrompt().shown.empty());

    // A viewer that is not installed, and a view that names none, are reported.
    for (const char* view : {"/TMIB_IPTable", "/TNoViewer"}) {
        TestPrompt().shown.clear();
        EXPECT_FALSE(LaunchMibTool(view, texts, "127.0.0.1", nullptr)) << view;
        ASSERT_EQ(TestPrompt().shown.size(), 1u) << view;
        EXPECT_EQ(TestPrompt().shown[0].kind, PromptKind::Error);
        EXPECT_TRUE(TestPrompt().shown[0].text.startsWith("Cannot start the MIB viewer.")) << view;
    }
}

TEST(AboutForm, NamesTheModelOrKeepsBothBlanksWithout) {
    const struct {
        const char* model;
        const char* label;
        const char* caption;
    } cases[] = {
        {"KMR-6400-28", "Vornak KMR-6400-28 Management Module", "About KMR-6400-28 Module"},
        {"", "Vornak  Management Module", "About  Module"},
    };
    for (const auto& c : cases) {
        ModelName = c.model;
        TAboutForm form(nullptr);
        form.show();
        EXPECT_EQ(form.AboutLabel->text(), c.label);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.VersionLabel->text(), "Release Version 2.20");
    }
    ResetSessionContext();
}

// The box keeps its design size where its texts fit and grows where the model's name needs the room:
// every text shows whole, the labels keep their design places, the button stays centred as designed.
TEST(AboutForm, GrowsOnlyWhereItsTextsNeedTheRoom) {
    for (const char* model : {"", "KMR-6400-28", "KMR-6400-52-WITH-A-MUCH-LONGER-MODULE-NAME"}) {
        SCOPED_TRACE(model);
        ModelName = model;
        TAboutForm form(nullptr);
        form.show();
        int right = 0;
        for (const QLabel* label : {form.AboutLabel, form.VersionLabel, form.MakerLabel}) {
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_LE(label->geometry().bottom(), form.BT_Ok->y());
            right = std::max(right, label->geometry().right());
        }
        EXPECT_EQ(form.AboutLabel->pos(), QPoint(65, 16));
        EXPECT_EQ(form.VersionLabel->pos(), QPoint(65, 39));
        EXPECT_LT(right, form.width());
        EXPECT_EQ(form.height(), 105);
        if (right + 16 <= 343) {
            EXPECT_EQ(form.size(), QSize(343, 105));
            EXPECT_EQ(form.BT_Ok->geometry(), QRect(136, 81, 51, 20));
        } else {
            EXPECT_EQ(form.width(), right + 1 + 16);
            EXPECT_EQ(form.BT_Ok->x(), 136 + (form.width() - 343) / 2);
        }
    }
    ResetSessionContext();
}

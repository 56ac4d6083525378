// Status lines longer than their dialog is wide, in every kind of status target the kit makes: the
// feature dialog's status panel, its status bar's single text and its memo, and the generic request
// panel's message bar. The line wraps within the dialog's width (the whole text is also the tool tip):
// the dialog keeps its width and its place, grows in height only where it has no room to spare, and
// stays inside its screen.

#include "framework/featureform.h"
#include "framework/msgpanel.h"
#include "framework/snmppanel.h"
#include "platform/statuslinebar.h"
#include "platform/statuslinelabel.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/framework/frameworktest.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

namespace {

// As long as the status lines a switch without the objects gives: several times the dialog's width.
const std::string kLongLine =
    "Get: The switch at 127.0.0.1:16101 does not have these objects (it answered noSuchObject or "
    "noSuchInstance for each). Check the address and the port, and that the switch's firmware has this "
    "feature. Request:EtherLike received unknown opcodes. Receive at 12:00:00.";

// The kinds of status target the kit makes.
enum class Target { FeaturePanel, FeatureBarText, FeatureMemo, GenericBar };

const char* NameOf(Target target) {
    switch (target) {
    case Target::FeaturePanel:
        return "feature dialog, status panel";
    case Target::FeatureBarText:
        return "feature dialog, the status bar's text";
    case Target::FeatureMemo:
        return "feature dialog, memo";
    case Target::GenericBar:
        return "generic request panel";
    }
    return "";
}

// A dialog with one kind of status target, the target, and the widget that shows the line: the label
// (a panel, or the line of a bar's message) or the memo.
struct Built {
    std::unique_ptr<QDialog> dialog;
    StatusTarget target;
    QWidget* line = nullptr;
};

QWidget* LineOfBar(QStatusBar* bar) {
    auto* lines = qobject_cast<StatusLineBar*>(bar);
    return lines != nullptr ? lines->MessageLine() : nullptr;
}

// With room to spare the body has more height than it needs; without, a low dialog whose rows (or
// button column) fill it, so that the status line has nowhere to take its lines from.
Built Build(Target target, bool roomToSpare, VkSNMPRequest2Edits* request) {
    Built built;
    if (target == Target::GenericBar) {
        built.dialog = std::make_unique<QDialog>();
        built.dialog->resize(roomToSpare ? QSize(400, 300) : QSize(159, 105));
        auto* panel = new TSNMPPanel(built.dialog.get(), nullptr, request);
        auto* child = new QWidget;
        child->resize(200, 40);
        panel->ShowChild(child);
        panel->FitHostForm(built.dialog.get());
        built.target.UseBar(panel->MsgPanel->MsgBar);
        built.line = LineOfBar(panel->MsgPanel->MsgBar);
        return built;
    }
    const StatusKind kind = target == Target::FeaturePanel     ? StatusKind::Panel
                            : target == Target::FeatureBarText ? StatusKind::SingleText
                                                               : StatusKind::Memo;
    auto form = std::make_unique<TFeatureForm>(
        nullptr, FormSpec{.Width = 360, .Height = roomToSpare ? 300 : 120, .Status = kind});
    for (int row = 0; row < (roomToSpare ? 2 : 6); ++row) {
        form->FormRows()->addRow(QStringLiteral("Row %1").arg(row), new QLabel(QStringLiteral("value")));
    }
    built.target = form->StatusLine;
    built.line = kind == StatusKind::Panel        ? static_cast<QWidget*>(form->StatusPanel0)
                 : kind == StatusKind::SingleText ? LineOfBar(form->StatusBar1)
                                                  : form->Memo1;
    built.dialog = std::move(form);
    return built;
}

// Whether the line shows whole: a label as high as its wrapped text; a memo, which keeps every line
// and scrolls down to the last, wraps it within its width.
bool ShowsWhole(const QWidget* widget) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        return memo->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
               !memo->horizontalScrollBar()->isVisible();
    }
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->isVisible() && label->wordWrap() &&
           label->height() >= label->heightForWidth(label->width());
}

bool InsideItsScreen(const QWidget& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// Shows the dialog, then the long line in its target once the dialog is on the screen; returns the
// dialog's geometry before the line.
QRect ShowLongLine(const Built& built) {
    built.dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(built.dialog.get()));
    QTest::qWait(0);
    const QRect before = built.dialog->geometry();
    built.target.ShowText(kLongLine);
    EXPECT_TRUE(WaitUntil([&] { return ShowsWhole(built.line); }, 2000));
    QTest::qWait(0);
    return before;
}

} // namespace

TEST(StatusLine, ALongLineWrapsInEveryKindOfStatusTargetAndTheDialogKeepsItsWidthAndPlace) {
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kUtilization, SVT_SV);
    for (const Target target :
         {Target::FeaturePanel, Target::FeatureBarText, Target::FeatureMemo, Target::GenericBar}) {
        SCOPED_TRACE(NameOf(target));
        const Built built = Build(target, true, request.get());
        const QRect before = ShowLongLine(built);
        EXPECT_EQ(built.dialog->geometry(), before) << "its body had room to spare";
        EXPECT_TRUE(ShowsWhole(built.line));
        EXPECT_TRUE(InsideItsScreen(*built.dialog));
        const bool toolTip = target != Target::FeatureMemo;
        if (toolTip) {
            EXPECT_EQ(built.line->toolTip().toStdString(), kLongLine);
        }
        // A short line after it: the dialog as it was, and the tool tip follows.
        built.target.ShowText("Ok!");
        QTest::qWait(0);
        EXPECT_EQ(built.dialog->width(), before.width());
        if (toolTip) {
            EXPECT_EQ(built.line->toolTip(), QStringLiteral("Ok!"));
        }
    }
}

TEST(StatusLine, ADialogWithoutRoomToSpareGrowsInHeightForTheLinesNeverInWidth) {
    QWidget owner;
    auto request = MakeRequest(&owner, arrays::kUtilization, SVT_SV);
    for (const Target target : {Target::FeaturePanel, Target::FeatureBarText, Target::GenericBar}) {
        SCOPED_TRACE(NameOf(target));
        const Built built = Build(target, false, request.get());
        const QRect before = ShowLongLine(built);
        // The dialog grows once its layout has taken the wrapped line in, on a later turn of the loop.
        EXPECT_TRUE(WaitUntil([&] { return built.dialog->height() > before.height(); }, 5000))
            << built.dialog->height() << " against " << before.height();
        EXPECT_EQ(built.dialog->width(), before.width());
        EXPECT_TRUE(InsideItsScreen(*built.dialog));
        // Nothing else of the dialog gave up room for it: every child keeps at least its minimum height.
        for (const QWidget* child : built.dialog->findChildren<QWidget*>()) {
            if (child->isVisible() && child->minimumHeight() > 0) {
                EXPECT_GE(child->height(), child->minimumHeight()) << child->metaObject()->className();
            }
        }
    }
}

// What a dialog leaves behind once it has closed, on the program's main window: each kind of dialog is
// opened from its menu item, as the user clicks it, and closed once its first reads have ended. The
// pixmaps the style drew its controls into go with it, and so do its widgets and objects: the main
// window, the application and its windows hold what they held before it opened.

#include "main/mainmenu.h"
#include "tests/common/dialogwalk.h"
#include "tests/common/pixmapcache.h"
#include "tests/main/mainwindowtest.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPixmapCache>

namespace {

// What a dialog that outlives its close would add to: the application's widgets, the objects of the main
// window and those the application object owns.
struct LiveObjects {
    qsizetype widgets = 0;
    qsizetype mainWindowObjects = 0;
    qsizetype applicationObjects = 0;

    bool operator==(const LiveObjects&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const LiveObjects& live) {
        return out << live.widgets << " widgets, " << live.mainWindowObjects
                   << " objects of the main window, " << live.applicationObjects << " of the application";
    }
};

class ClosedDialogTest : public MainWindowTest {
protected:
    void SetUp() override { StartWithDialogs(28); }

    // Clicks the command's menu item; once the dialog's first reads have ended, runs `act` on it and
    // closes it. Returns whether the dialog was shown and its reads ended.
    bool OpenAndClose(const char* handler, const std::function<void(QDialog*)>& act = {}) {
        const std::vector<QAction*> items = form_->Menu->HandlerActions(handler);
        if (items.empty() || !items.front()->isEnabled()) {
            ADD_FAILURE() << "no enabled menu item for " << handler;
            return false;
        }
        const ShownOnceRead shown = ShowOnceRead([&] { items.front()->trigger(); },
                                                 [&](QDialog* dialog) {
                                                     if (act) {
                                                         act(dialog);
                                                     }
                                                 });
        return shown.shown && shown.readsEnded;
    }

    // Counted once what the closed dialog put off to the event loop has run, as the main window's loop
    // runs it once the command has returned. The event dispatcher's own children, the single-shot timers
    // waiting to fire, come and go with the window's work.
    LiveObjects CountLiveObjects() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QObject* dispatcher = QAbstractEventDispatcher::instance();
        const QList<QObject*> owned = qApp->findChildren<QObject*>();
        return {QApplication::allWidgets().size(), form_->findChildren<QObject*>().size(),
                std::ranges::count_if(
                    owned, [dispatcher](const QObject* object) { return object->parent() != dispatcher; })};
    }
};

} // namespace

TEST_F(ClosedDialogTest, AClosedDialogLeavesNeitherPixmapsNorObjectsBehind) {
    const struct {
        const char* kind;
        const char* handler;
    } dialogs[] = {
        {"a generic editor", "SystemLogState1Click"},
        {"a generic list", "BasePortTable1Click"},
        {"a generic page dialog", "OSPFGeneral2Click"},
        {"an ACL rule dialog, its controls coloured", "IPRule1Click"},
        {"a feature dialog of a table", "StaticForm1Click"},
        {"a feature dialog on the generic editor", "SummerTime1Click"},
        {"a DDM dialog", "ControlTable6Click"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.kind);
        // The first open makes what the application makes once, for every later window.
        ASSERT_TRUE(OpenAndClose(d.handler));
        const LiveObjects before = CountLiveObjects();
        QPixmapCache::clear();
        bool drawn = false;
        ASSERT_TRUE(OpenAndClose(d.handler, [&](QDialog* dialog) {
            dialog->grab();
            drawn = PixmapCacheHoldsAny();
        }));
        EXPECT_TRUE(drawn) << "the style keeps the pixmaps of the controls it draws";
        EXPECT_FALSE(PixmapCacheHoldsAny()) << "the closed dialog's pixmaps are kept";
        EXPECT_EQ(CountLiveObjects(), before);
    }
}

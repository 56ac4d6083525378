// The main window at a screen scale of 2 on a 1280 x 1024 screen: 640 x 512 logical pixels, less than
// the front panel's 800. The window lies inside the screen's available area, frame and all; its menu
// bar's first item and the start of its status line are on the screen; the front panel keeps its height
// and scrolls sideways in its box to its last ports.

#include "main/frontpanelform.h"
#include "tests/main/mainwindowtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A widget's rectangle on the screen.
QRect OnScreen(const QWidget* widget, QRect rect) {
    return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
}

} // namespace

TEST_F(MainWindowTest, FitsAScreen640PixelsWideAndItsPanelScrollsToItsLastPorts) {
    const struct {
        int model;
        std::vector<const char*> lastPorts; // the panels of the rightmost ports
    } cases[] = {
        {28, {"Port27TPanel", "Port28TPanel", "Port27FPanel", "Port28FPanel"}},
        {52, {"Port51Panel", "Port52Panel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        StartOn(c.model);
        Activate();
        ASSERT_NE(form_->CurrentPanel, nullptr);
        const QRect screen = form_->screen()->availableGeometry();
        ASSERT_EQ(screen.size(), QSize(640, 512)) << "the test's screen at a scale of 2";

        EXPECT_TRUE(screen.contains(form_->frameGeometry()))
            << "frame " << form_->frameGeometry().x() << "," << form_->frameGeometry().y() << " "
            << form_->frameGeometry().width() << "x" << form_->frameGeometry().height();
        QMenuBar* bar = form_->menuBar();
        QAction* first = bar->actions().front();
        EXPECT_EQ(first->text(), "System");
        EXPECT_TRUE(screen.contains(OnScreen(bar, bar->actionGeometry(first))));
        EXPECT_TRUE(form_->StatusPanel->isVisible());
        EXPECT_TRUE(screen.contains(form_->StatusPanel->mapToGlobal(QPoint(0, 0))));

        QScrollArea* box = form_->ScrollBox1;
        TFrontPanelForm* panel = form_->CurrentPanel;
        EXPECT_GE(box->viewport()->height(), panel->height()) << "the panel keeps its height";
        const auto shown = [&](const char* name) {
            const QWidget* port = panel->Panel(name);
            const QRect inViewport(port->mapTo(box->viewport(), QPoint(0, 0)), port->size());
            return box->viewport()->rect().contains(inViewport) &&
                   screen.contains(OnScreen(box->viewport(), inViewport));
        };
        for (const char* name : c.lastPorts) {
            EXPECT_FALSE(shown(name)) << name << " needs the box scrolled";
        }
        QScrollBar* sideways = box->horizontalScrollBar();
        ASSERT_TRUE(sideways->isVisible());
        sideways->setValue(sideways->maximum());
        for (const char* name : c.lastPorts) {
            EXPECT_TRUE(shown(name)) << name;
        }
        TearDown();
        restore_.clear();
    }
}

// Dialogs on their screen: a dialog whose content is taller or wider than the screen's available area
// opens inside it with that content scrolling (what else it shows keeps its size), also when the
// content grows while the dialog is shown; a dialog centred on a main window at the screen's top edge
// opens inside the screen, never above it.

#include "framework/formplacement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

QRect Available(const QWidget& window) {
    return ScreenOfWindow(&window)->availableGeometry();
}

// A dialog like the feature dialogs: a body that scrolls where it must, a button column beside it.
class TallDialog : public QDialog {
public:
    explicit TallDialog(QSize content) {
        auto* row = new QHBoxLayout(this);
        area = new ScreenFitArea(this);
        body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        block = new QWidget(body);
        block->setMinimumSize(content);
        rows->addWidget(block);
        area->setWidget(body);
        row->addWidget(area, 1);
        button = new QPushButton(QStringLiteral("Close"), this);
        row->addWidget(button, 0, Qt::AlignTop);
        resize(300, 200);
        KeepOnScreen(this, area);
    }

    ScreenFitArea* area = nullptr;
    QWidget* body = nullptr;
    QWidget* block = nullptr;
    QPushButton* button = nullptr;
};

bool Inside(const QWidget& window) {
    return Available(window).contains(window.frameGeometry());
}

} // namespace

TEST(Placement, ADialogTallerOrWiderThanItsScreenOpensInsideItAndItsBodyScrolls) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    for (const QSize content : {QSize(200, screen.height() * 2), QSize(screen.width() * 2, 100),
                                QSize(screen.width() * 2, screen.height() * 2)}) {
        SCOPED_TRACE(std::to_string(content.width()) + "x" + std::to_string(content.height()));
        TallDialog dialog(content);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(Inside(dialog)) << dialog.frameGeometry().y() << " " << dialog.frameGeometry().height();
        EXPECT_EQ(dialog.area->verticalScrollBar()->maximum() > 0, content.height() > screen.height());
        EXPECT_EQ(dialog.area->horizontalScrollBar()->maximum() > 0, content.width() > screen.width());
        // The content keeps its size and is reached by scrolling; the button column stays whole.
        EXPECT_EQ(dialog.block->size().expandedTo(content), dialog.block->size());
        EXPECT_GE(dialog.button->width(), dialog.button->sizeHint().width());
    }
}

TEST(Placement, ADialogThatFitsKeepsItsContentWholeWithoutScrolling) {
    TallDialog dialog(QSize(200, 150));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(Inside(dialog));
    EXPECT_EQ(dialog.area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(dialog.area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(dialog.area->Limit(), QSize());
}

TEST(Placement, ContentThatGrowsWhileShownScrollsInsteadOfLeavingTheScreen) {
    TallDialog dialog(QSize(200, 150));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.block->setMinimumHeight(Available(dialog).height() * 2);
    QTest::qWait(50);
    QApplication::processEvents();
    EXPECT_TRUE(Inside(dialog)) << dialog.frameGeometry().y() << " " << dialog.frameGeometry().height();
    EXPECT_GT(dialog.area->verticalScrollBar()->maximum(), 0);
}

TEST(Placement, ADialogCentredOnAMainWindowAtTheScreensTopOpensInsideTheScreen) {
    QMainWindow main;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    main.setGeometry(screen.left() + 10, screen.top() + 10, 300, 100);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    TallDialog dialog(QSize(200, screen.height() / 2 + 50));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_GE(dialog.frameGeometry().top(), screen.top());
    EXPECT_GE(dialog.frameGeometry().left(), screen.left());
    EXPECT_TRUE(Inside(dialog));
}

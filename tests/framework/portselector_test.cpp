// The unit/port selector's grid in the pane a dialog gives it: the design's columns where the pane is
// wide enough, fewer where it is not, every shown port's caption whole and no sideways scrolling, for
// both models, stacked or not.

#include "framework/stackingportuitform.h"
#include "snmp/sessioncontext.h"

#include <gtest/gtest.h>
#include <string>

#include <QCheckBox>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The width the style leaves a box for its caption.
int CaptionRoom(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
}

} // namespace

TEST(PortSelector, FitsItsColumnsToThePaneAndNeverScrollsSideways) {
    const struct {
        const char* model;
        const char* stacking;
        int width;
        int ports;
    } cases[] = {
        {"KMR-6400-28", "disabled", 700, 28}, {"KMR-6400-28", "disabled", 300, 28},
        {"KMR-6400-28", "enabled", 250, 26},  {"KMR-6400-52", "disabled", 700, 52},
        {"KMR-6400-52", "disabled", 380, 52}, {"KMR-6400-52", "enabled", 140, 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.stacking + " " + std::to_string(c.width));
        ModelName = c.model;
        StackingMode = c.stacking;
        QWidget sheet;
        auto* selector = new TStackingPortUitForm(&sheet);
        EmbedPortSelector(selector, &sheet);
        sheet.resize(c.width, 220);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        QTest::qWait(0);

        const QScrollArea* pane = selector->ScrollBox;
        EXPECT_FALSE(pane->horizontalScrollBar()->isVisible());
        const int columns = selector->ColumnsShown(1);
        if (c.width >= 700) {
            EXPECT_EQ(columns, 12);
            EXPECT_EQ(selector->PortBoxes[12]->x(), 20);
        } else {
            EXPECT_LT(columns, 12);
            EXPECT_GE(columns, 1);
        }
        int shown = 0;
        for (const QCheckBox* box : selector->PortBoxes) {
            if (box->isHidden()) {
                continue;
            }
            ++shown;
            EXPECT_LE(box->geometry().right(), pane->viewport()->width()) << box->text().toStdString();
            EXPECT_GE(CaptionRoom(box), box->fontMetrics().horizontalAdvance(box->text()))
                << box->text().toStdString();
        }
        EXPECT_EQ(shown, c.ports);
        // The pane scrolls down only as far as the last shown row.
        const QCheckBox* last = selector->PortBoxes[static_cast<std::size_t>(c.ports - 1)];
        EXPECT_EQ(pane->widget()->height(), last->geometry().bottom() + 1 + 8);
    }
    ResetSessionContext();
}

TEST(PortSelector, LaysOutAgainWhenThePaneIsResized) {
    ModelName = "KMR-6400-52";
    StackingMode = "disabled";
    QWidget sheet;
    auto* selector = new TStackingPortUitForm(&sheet);
    EmbedPortSelector(selector, &sheet);
    sheet.resize(700, 220);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(selector->ColumnsShown(1), 12);
    sheet.resize(260, 220);
    QTest::qWait(0);
    EXPECT_LT(selector->ColumnsShown(1), 12);
    EXPECT_FALSE(selector->ScrollBox->horizontalScrollBar()->isVisible());
    sheet.resize(700, 220);
    QTest::qWait(0);
    EXPECT_EQ(selector->ColumnsShown(1), 12);
    EXPECT_GE(selector->sizeHint().width(), 20 + 12 * 40);
    ResetSessionContext();
}

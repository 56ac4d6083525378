#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "platform/contentwidth.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Runs a test body with the process's current directory set to a folder of its own.
class CurrentDirGuard {
public:
    explicit CurrentDirGuard(const std::filesystem::path& dir) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirGuard() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

void WriteBitmap(const std::filesystem::path& file) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

std::vector<QWidget*> VisibleInOrder(const TCtrlBtnPanel& column) {
    std::vector<QWidget*> out;
    for (QWidget* control : column.LayoutList) {
        if (!control->isHidden()) {
            out.push_back(control);
        }
    }
    return out;
}

} // namespace

TEST(CtrlBtnPanel, StacksTheVisibleControlsFromTheTopAndFitsItsHeightBelowClose) {
    QTemporaryDir dir; // no glyph files
    CurrentDirGuard cwd(dir.path().toStdString());
    QWidget owner;
    auto* column = new TCtrlBtnPanel(&owner);
    EXPECT_EQ(column->width(), 116);
    EXPECT_TRUE(column->AddButton->isHidden());
    EXPECT_TRUE(column->DeleteButton->isHidden());
    EXPECT_TRUE(column->StopButton->isHidden());
    EXPECT_EQ(column->RefreshButton->text(), "Refresh");

    struct Case {
        const char* name;
        std::vector<QWidget*> hidden;
        std::vector<QString> expected; // captions of the visible buttons, top to bottom
    };
    const std::vector<Case> cases = {
        {"editor column",
         {column->CountText, column->SamplesLabel, column->EditButton},
         {"Refresh", "Set Checked", "Check All", "Clear Checks", "Close"}},
        {"list column",
         {column->SetCheckedButton, column->CheckAllButton, column->ClearChecksButton},
         {"0", "Samples", "Refresh", "Edit", "Close"}},
    };
    for (const Case& c : cases) {
        for (QWidget* control : column->LayoutList) {
            control->setVisible(control != column->SpareLabel);
        }
        column->AddButton->hide();
        column->DeleteButton->hide();
        column->StopButton->hide();
        for (QWidget* control : c.hidden) {
            control->hide();
        }
        column->ArrangeButtons();

        const auto visible = VisibleInOrder(*column);
        ASSERT_EQ(visible.size(), c.expected.size()) << c.name;
        int top = 10;
        for (size_t i = 0; i < visible.size(); ++i) {
            QWidget* control = visible[i];
            QString caption = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                             : qobject_cast<QPushButton*>(control)->text();
            EXPECT_EQ(caption, c.expected[i]) << c.name;
            EXPECT_EQ(control->x(), 10) << c.name;
            EXPECT_EQ(control->width(), 96) << c.name;
            EXPECT_EQ(control->y(), top) << c.name << " " << caption.toStdString();
            top = control->y() + control->height() + 5;
        }
        const QRect close = column->CloseButton->geometry();
        EXPECT_EQ(column->minimumHeight(), close.y() + close.height() + 10) << c.name;
        // A hidden control lies at the cursor under the next visible one.
        for (QWidget* control : c.hidden) {
            const auto it = std::find(column->LayoutList.begin(), column->LayoutList.end(), control);
            QWidget* next = *(it + 1);
            while (next->isHidden()) {
                next = *(std::find(column->LayoutList.begin(), column->LayoutList.end(), next) + 1);
            }
            EXPECT_EQ(control->y(), next->y()) << c.name;
        }
    }
}

TEST(CtrlBtnPanel, ShowsGlyphFilesOfTheCurrentDirectoryInPlaceOfCaptions) {
    struct Case {
        const char* name;
        std::vector<std::string> pictures; // readable glyph files
        std::vector<std::string> broken;   // files that are not pictures
        std::map<std::string, bool> glyph; // button caption -> shows a glyph
    };
    const std::vector<Case> cases = {
        {"only Get.bmp", {"Get.bmp"}, {}, {{"Refresh", true}, {"Edit", false}, {"Close", false}}},
        {"all nine",
         {"Get.bmp", "Set.bmp", "SetCheck.bmp", "Add.bmp", "Delete.bmp", "SelectAll.bmp", "SelectNone.bmp",
          "Stop.bmp", "Close.bmp"},
         {},
         {{"Refresh", true}, {"Set Checked", true}, {"Stop", true}, {"Close", true}}},
        // An unreadable picture ends the loading: the buttons after it keep their captions.
        {"broken Set.bmp",
         {"Get.bmp", "SetCheck.bmp", "Close.bmp"},
         {"Set.bmp"},
         {{"Refresh", true}, {"Edit", false}, {"Set Checked", false}, {"Close", false}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const std::filesystem::path path = dir.path().toStdString();
        for (const auto& file : c.pictures) {
            WriteBitmap(path / file);
        }
        for (const auto& file : c.broken) {
            std::ofstream(path / file) << "not a picture";
        }
        CurrentDirGuard cwd(path);
        QWidget owner;
        TCtrlBtnPanel column(&owner);
        const std::map<std::string, BitmapButton*> buttons = {{"Refresh", column.RefreshButton},
                                                              {"Edit", column.EditButton},
                                                              {"Set Checked", column.SetCheckedButton},
                                                              {"Stop", column.StopButton},
                                                              {"Close", column.CloseButton}};
        for (const auto& [caption, hasGlyph] : c.glyph) {
            BitmapButton* button = buttons.at(caption);
            EXPECT_EQ(button->icon().isNull(), !hasGlyph) << c.name << ": " << caption;
            EXPECT_EQ(button->text().toStdString(), hasGlyph ? "" : caption) << c.name;
        }
    }
}

TEST(CtrlBtnPanel, ButtonsRunTheirReplaceableHandlerWithThemselvesAsSender) {
    QWidget owner;
    TCtrlBtnPanel column(&owner);
    std::vector<QObject*> senders;
    column.RefreshButton->OnClick = [&](QObject* sender) { senders.push_back(sender); };
    column.RefreshButton->click();
    column.RefreshButton->setEnabled(false);
    column.RefreshButton->RunClick(); // code may run a handler of a disabled button
    column.StopButton->click();       // no handler: nothing
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], column.RefreshButton);
    EXPECT_EQ(senders[1], column.RefreshButton);
}

// A caption that does not fit 96 pixels in the column's font widens every control of the column alike,
// and the column with them; the column is 116 wide again once every caption fits.
TEST(CtrlBtnPanel, WidensWhereACaptionNeedsMoreThanNinetySixPixels) {
    QWidget owner;
    auto* column = new TCtrlBtnPanel(&owner);
    ASSERT_EQ(column->width(), 116);
    const QString usual = column->ClearChecksButton->text();
    column->ClearChecksButton->setText(QStringLiteral("Clear the Checks of Every Row Below"));
    column->ArrangeButtons();
    const int needed = ButtonSizeForText(column->ClearChecksButton, QSize(96, 20)).width();
    ASSERT_GT(needed, 96);
    for (QWidget* control : column->LayoutList) {
        if (control != column->SpareLabel) {
            EXPECT_EQ(control->width(), needed);
        }
    }
    EXPECT_EQ(column->width(), 2 * 10 + needed);
    column->ClearChecksButton->setText(usual);
    column->ArrangeButtons();
    EXPECT_EQ(column->width(), 116);
    EXPECT_EQ(column->CloseButton->width(), 96);
}

// The tab-order check on small windows: one laid out well, and ones that break it the ways a dialog
// can (a focus chain out of reading order, an edit that takes the focus back, a focus proxy that holds
// the focus in one place).

#include "framework/tabchain.h"
#include "tests/common/taborder.h"

#include <gtest/gtest.h>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog of a list and two form columns at the left and a button column at the right, with widgets
// made in the order given (which is their focus chain's order) and laid out as above.
struct SampleDialog {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QListWidget* list = nullptr;
    QLineEdit* left1 = nullptr;
    QLineEdit* right1 = nullptr;
    QLineEdit* left2 = nullptr;
    QComboBox* right2 = nullptr;
    QRadioButton* on = nullptr;
    QRadioButton* off = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* close = nullptr;

    // Makes the widgets in reading order, or with the buttons first and the form's rows reversed, or
    // with the buttons first and the rest in reading order (a panel that makes its button column before
    // the editor it frames).
    enum class Made { InReadingOrder, Reversed, ButtonsFirst };
    explicit SampleDialog(bool madeInReadingOrder)
        : SampleDialog(madeInReadingOrder ? Made::InReadingOrder : Made::Reversed) {}
    explicit SampleDialog(Made made) {
        if (made == Made::Reversed) {
            MakeButtons();
            right2 = new QComboBox(dialog.get());
            left2 = new QLineEdit(dialog.get());
            right1 = new QLineEdit(dialog.get());
            left1 = new QLineEdit(dialog.get());
            list = new QListWidget(dialog.get());
            MakeRadios();
        } else {
            if (made == Made::ButtonsFirst) {
                MakeButtons();
            }
            list = new QListWidget(dialog.get());
            left1 = new QLineEdit(dialog.get());
            right1 = new QLineEdit(dialog.get());
            left2 = new QLineEdit(dialog.get());
            right2 = new QComboBox(dialog.get());
            MakeRadios();
            if (made == Made::InReadingOrder) {
                MakeButtons();
            }
        }
        right2->addItems({"enabled", "disabled"});
        auto* row = new QHBoxLayout(dialog.get());
        auto* body = new QVBoxLayout;
        body->addWidget(list);
        auto* columns = new QHBoxLayout;
        auto* left = new QFormLayout;
        auto* right = new QFormLayout;
        left->addRow("Left 1", left1);
        right->addRow("Right 1", right1);
        left->addRow("Left 2", left2);
        right->addRow("Right 2", right2);
        columns->addLayout(left);
        columns->addLayout(right);
        body->addLayout(columns);
        body->addWidget(on);
        body->addWidget(off);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(apply);
        buttons->addWidget(close);
        buttons->addStretch(1);
        row->addLayout(body, 1);
        row->addLayout(buttons);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void MakeButtons() {
        apply = new QPushButton("Apply", dialog.get());
        close = new QPushButton("Close", dialog.get());
    }
    void MakeRadios() {
        on = new QRadioButton("On", dialog.get());
        off = new QRadioButton("Off", dialog.get());
        off->setChecked(true);
    }
};

// Takes the focus back whenever its edit loses it, as an input rule that refuses what was left does.
class HoldsFocus : public QObject {
public:
    explicit HoldsFocus(QLineEdit* edit) : edit_(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::FocusOut) {
            edit_->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QLineEdit* edit_;
};

std::vector<QWidget*> Reached(const TabWalk& walk) {
    return {walk.reached.begin(), walk.reached.end()};
}

} // namespace

TEST(TabOrderCheck, ReadsBlocksWholeAndFormColumnsRowByRow) {
    const SampleDialog sample(true);
    // The list and both form columns row by row, the radio group, then the button column, although the
    // top button stands level with the list.
    const std::vector<QWidget*> expected{sample.list,  sample.left1,  sample.right1,
                                         sample.left2, sample.right2, sample.on,
                                         sample.off,   sample.apply,  sample.close};
    EXPECT_EQ(TabStopsInReadingOrder(sample.dialog.get()), expected);
}

TEST(TabOrderCheck, AWindowMadeInReadingOrderPasses) {
    const SampleDialog sample(true);
    const TabOrderCheck check = CheckTabOrder(sample.dialog.get());
    EXPECT_TRUE(check.Passed()) << testing::PrintToString(check.Findings());
    // Tab reaches the radio group once: the button it enters by takes the group's one tab stop.
    const std::vector<QWidget*> forward{sample.list,   sample.left1, sample.right1, sample.left2,
                                        sample.right2, sample.on,    sample.apply,  sample.close};
    EXPECT_EQ(Reached(check.forward), forward);
    EXPECT_TRUE(check.forward.roundClosed);
    EXPECT_TRUE(check.backward.roundClosed);
}

TEST(TabOrderCheck, AFocusChainAgainstReadingOrderIsNamed) {
    const SampleDialog sample(false);
    const TabOrderCheck check = CheckTabOrder(sample.dialog.get());
    EXPECT_TRUE(check.forward.roundClosed) << "every control is still reached";
    EXPECT_TRUE(check.notReached.empty());
    ASSERT_FALSE(check.againstReadingOrder.empty());
    EXPECT_FALSE(check.Passed());
    const std::vector<std::string> findings = check.Findings();
    EXPECT_NE(testing::PrintToString(findings).find("against reading order"), std::string::npos);
}

TEST(TabOrderCheck, AnEditThatTakesTheFocusBackStopsTabAndHidesTheButtons) {
    const SampleDialog sample(true);
    const HoldsFocus trap(sample.left2);
    const TabOrderCheck check = CheckTabOrder(sample.dialog.get());
    EXPECT_EQ(check.forward.stuckAt.data(), sample.left2);
    EXPECT_FALSE(check.forward.roundClosed);
    const std::vector<QWidget*> buttons(check.buttonsNotReached.begin(), check.buttonsNotReached.end());
    EXPECT_EQ(buttons, (std::vector<QWidget*>{sample.apply, sample.close}));
    const std::string findings = testing::PrintToString(check.Findings());
    EXPECT_NE(findings.find("Tab is refused at QLineEdit \\\"Left 2\\\""), std::string::npos) << findings;
    EXPECT_NE(findings.find("QPushButton \\\"Apply\\\""), std::string::npos) << findings;
}

TEST(TabOrderCheck, AFocusProxyThatSendsTheFocusBackIsARoundOfItsOwn) {
    // Tab from the second edit lands on a widget whose proxy is the first edit: the focus goes round
    // those two and never reaches what follows.
    const SampleDialog sample(true);
    auto* proxied = new QLineEdit(sample.dialog.get());
    sample.dialog->layout()->addWidget(proxied);
    proxied->show();
    QWidget::setTabOrder(sample.right1, proxied);
    proxied->setFocusProxy(sample.left1);
    const TabOrderCheck check = CheckTabOrder(sample.dialog.get());
    EXPECT_FALSE(check.Passed());
    EXPECT_FALSE(check.forward.roundClosed);
    EXPECT_FALSE(check.buttonsNotReached.empty()) << testing::PrintToString(check.Findings());
}

TEST(TabOrderCheck, AControlThatIsNoTabStopIsNamedButAReadOnlyEditIsNot) {
    const SampleDialog sample(true);
    sample.left2->setFocusPolicy(Qt::ClickFocus);
    sample.right1->setReadOnly(true);
    sample.right1->setFocusPolicy(Qt::NoFocus);
    const TabOrderCheck check = CheckTabOrder(sample.dialog.get());
    const std::vector<QWidget*> named(check.noTabStop.begin(), check.noTabStop.end());
    EXPECT_EQ(named, std::vector<QWidget*>{sample.left2});
    EXPECT_FALSE(check.Passed());
}

// Buttons made before the rest go round in reading order all the same (Tab from the last control reaches
// them), but the window gives the focus to the first of them when it is shown. Placed last in the
// tab order, they follow the rest, and the window starts with its first control.
TEST(TabOrderCheck, ButtonsMadeFirstAreFocusedFirstUntilPlacedLast) {
    const SampleDialog sample(SampleDialog::Made::ButtonsFirst);
    const TabOrderCheck check = CheckTabOrder(sample.dialog.get());
    EXPECT_EQ(check.startsElsewhere.data(), sample.apply);
    EXPECT_TRUE(check.againstReadingOrder.empty()) << "the round itself is in order";

    PlaceLastInTabOrder({sample.apply, sample.close});
    const TabOrderCheck placed = CheckTabOrder(sample.dialog.get());
    EXPECT_TRUE(placed.Passed()) << testing::PrintToString(placed.Findings());
    EXPECT_EQ(placed.startsElsewhere.data(), nullptr);
    QWidget* first = sample.dialog->nextInFocusChain();
    while (first->focusPolicy() == Qt::NoFocus) {
        first = first->nextInFocusChain();
    }
    EXPECT_EQ(first, sample.list);
}

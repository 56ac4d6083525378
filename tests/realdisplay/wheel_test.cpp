// The mouse wheel on a real display (the X server's wheel buttons, through XTEST), over the combo boxes of
// the Voice VLAN and MSTP dialogs: a notch over a combo box the user has not put the focus in changes
// nothing and gives it no focus, the turn going on to what holds the combo; once the user has put the
// focus there, a notch turns it. Nothing is written without Set.

#include "platform/inputwhilereading.h"
#include "tests/common/waitfor.h"
#include "tests/realdisplay/displaytest.h"

#include <gtest/gtest.h>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// Counts the turns of the wheel the program delivers to a control, and to what holds it.
class WheelWitness : public QObject {
public:
    explicit WheelWitness(const QWidget* control) : control_(control) { qApp->installEventFilter(this); }
    ~WheelWitness() override { qApp->removeEventFilter(this); }
    WheelWitness(const WheelWitness&) = delete;
    WheelWitness& operator=(const WheelWitness&) = delete;

    int AtControl() const { return atControl_; }
    int GoneOn() const { return goneOn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            if (watched == control_) {
                ++atControl_;
            } else if (watched == control_->parentWidget()) {
                ++goneOn_;
            }
        }
        return false;
    }

private:
    const QWidget* control_;
    int atControl_ = 0;
    int goneOn_ = 0;
};

class WheelOnARealDisplay : public RealDisplayTest {
protected:
    // One notch over the combo box, waited for until the program has delivered it.
    static void Notch(QComboBox* combo, bool towardsUser, const WheelWitness& witness) {
        const int before = witness.AtControl();
        const QPoint over = PlacedMiddleOnScreen(combo);
        ServerHands hands;
        TurnWheel(hands, over, towardsUser);
        ASSERT_TRUE(hands.Finish());
        ASSERT_TRUE(WaitUntil([&] { return witness.AtControl() > before; }))
            << "the notch never came (turns gone on to what holds the combo box: " << witness.GoneOn() << ")";
    }
};

} // namespace

TEST_F(WheelOnARealDisplay, ANotchChangesOnlyTheComboBoxThatHasTheFocus) {
    const struct {
        const char* handler;
        const char* combo;
        const char* focused; // where the user's focus is while the pointer is over the combo box
    } dialogs[] = {
        {"GlobalSettings3Click", "tempGlobalComboBox", "tepVIDEdit"}, // Voice VLAN: Global State
        {"Information2Click", "Combo_STPVersion", "ET_AgingTime"},    // MSTP: STP Version
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.handler);
        MarkSets();
        WithDialog(d.handler, [&](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(QString::fromLatin1(d.combo));
            auto* focused = dialog->findChild<QLineEdit*>(QString::fromLatin1(d.focused));
            ASSERT_NE(combo, nullptr);
            ASSERT_NE(focused, nullptr);
            // The turns are made once the dialog's first showing has ended, as a user turns the wheel over
            // values the dialog has shown: on two busy cores its later reads can still be under way once
            // the combo box and the field show theirs, and what such a read shows may move the combo box
            // from under the pointer, or leave out a turn made before it ended.
            ASSERT_TRUE(WaitUntil([&] {
                return !combo->currentText().isEmpty() && !focused->text().isEmpty() &&
                       InputWhileReading::FirstShowingOf(dialog).Ended;
            }));
            ASSERT_GE(combo->count(), 2);
            const std::string shown = combo->currentText().toStdString();
            FocusOn(focused);
            WheelWitness witness(combo);

            // Either way, one notch at a time: the choice stays, the focus stays where the user put it,
            // and the turn goes on to what holds the combo box.
            for (const bool towardsUser : {true, false}) {
                SCOPED_TRACE(towardsUser ? "down" : "up");
                Notch(combo, towardsUser, witness);
                EXPECT_EQ(combo->currentText().toStdString(), shown);
                EXPECT_TRUE(focused->hasFocus());
                EXPECT_FALSE(combo->hasFocus());
            }
            EXPECT_EQ(witness.GoneOn(), 2);

            // With the focus, a notch turns it, and one the other way turns it back.
            FocusOn(combo);
            const bool towardsUser = combo->currentIndex() + 1 < combo->count();
            Notch(combo, towardsUser, witness);
            EXPECT_TRUE(WaitUntil([&] { return combo->currentText().toStdString() != shown; }));
            Notch(combo, !towardsUser, witness);
            EXPECT_TRUE(WaitUntil([&] { return combo->currentText().toStdString() == shown; }));
        });
        EXPECT_TRUE(NewSets().empty());
    }
}

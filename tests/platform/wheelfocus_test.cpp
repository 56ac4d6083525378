// The mouse wheel changes only the control that has the focus: a turn over a combo box, a spin box, a
// date edit, a slider or a dial that has not changes nothing, and no such control is one the wheel gives
// the focus to; once the user has put the focus there, the wheel turns it. The application object of the
// tests is the program's, which holds the rule.

#include "platform/wheelfocus.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDial>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

namespace {

// One notch of the wheel over the middle of the widget, towards the user.
void TurnWheelOver(QWidget* widget) {
    const QPointF middle = QRectF(widget->rect()).center();
    QWheelEvent turn(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
}

// A control of each kind, with what it shows as its value.
struct ValueControl {
    const char* kind;
    std::function<QWidget*(QWidget*)> make;
    std::function<std::string(const QWidget*)> value;
};

const ValueControl kControls[] = {
    {"combo box",
     [](QWidget* parent) {
         auto* combo = new QComboBox(parent);
         combo->addItems({QStringLiteral("deny"), QStringLiteral("permit"), QStringLiteral("mirror")});
         combo->setCurrentIndex(1);
         return combo;
     },
     [](const QWidget* w) { return static_cast<const QComboBox*>(w)->currentText().toStdString(); }},
    {"spin box",
     [](QWidget* parent) {
         auto* spin = new QSpinBox(parent);
         spin->setValue(50);
         return spin;
     },
     [](const QWidget* w) { return std::to_string(static_cast<const QSpinBox*>(w)->value()); }},
    {"date edit", [](QWidget* parent) { return new QDateEdit(QDate(2024, 6, 15), parent); },
     [](const QWidget* w) { return static_cast<const QDateEdit*>(w)->date().toString().toStdString(); }},
    {"slider",
     [](QWidget* parent) {
         auto* slider = new QSlider(Qt::Horizontal, parent);
         slider->setValue(50);
         return slider;
     },
     [](const QWidget* w) { return std::to_string(static_cast<const QSlider*>(w)->value()); }},
    {"dial",
     [](QWidget* parent) {
         auto* dial = new QDial(parent);
         dial->setValue(50);
         return dial;
     },
     [](const QWidget* w) { return std::to_string(static_cast<const QDial*>(w)->value()); }},
};

// A window with an edit that has the focus, and the controls a test adds below it.
class WheelFocus : public ::testing::Test {
protected:
    void SetUp() override { Build(); }

    void Build() {
        window = std::make_unique<QWidget>();
        layout = new QVBoxLayout(window.get());
        focused = new QLineEdit(window.get());
        layout->addWidget(focused);
    }

    // Shows the window, active, with the focus on the edit.
    void Show() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focused->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(focused->hasFocus());
    }

    std::unique_ptr<QWidget> window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* focused = nullptr;
};

} // namespace

TEST_F(WheelFocus, AControlTakesTheWheelOnlyWhileItHasTheFocus) {
    for (const ValueControl& kind : kControls) {
        SCOPED_TRACE(kind.kind);
        Build();
        QWidget* control = kind.make(window.get());
        layout->addWidget(control);
        Show();
        EXPECT_TRUE(WheelFocusRule::TurnsValue(control));
        // No turn of the wheel gives it the focus: it takes the focus by Tab and by a click alone.
        EXPECT_NE(control->focusPolicy(), Qt::WheelFocus);
        EXPECT_EQ(control->focusPolicy() & Qt::StrongFocus, Qt::StrongFocus);

        const std::string before = kind.value(control);
        TurnWheelOver(control);
        EXPECT_EQ(kind.value(control), before) << "turned without the focus";
        EXPECT_TRUE(focused->hasFocus());

        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        TurnWheelOver(control);
        EXPECT_NE(kind.value(control), before) << "not turned with the focus";
    }
}

// What scrolls is no value: a scroll bar and an edit are no controls the rule holds back, and a scroll bar
// takes the wheel without the focus.
TEST_F(WheelFocus, AScrollBarStillScrollsWithoutTheFocus) {
    auto* bar = new QScrollBar(Qt::Vertical, window.get());
    bar->setRange(0, 100);
    bar->setValue(50);
    layout->addWidget(bar);
    Show();
    EXPECT_FALSE(WheelFocusRule::TurnsValue(bar));
    EXPECT_FALSE(WheelFocusRule::TurnsValue(focused));
    TurnWheelOver(bar);
    EXPECT_NE(bar->value(), 50);
}

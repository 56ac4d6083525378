// What Enter presses in a dialog, on real widgets: nothing from an edit (one whose input rule moves on
// by an exit character too), a combo box, a check box or a list, whichever button was laid out or
// focused first; the button the dialog names its default; a button that has the focus, that button; and
// a prompt box still its OK.

#include "snmp/vkeditconstraint.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog laid out as the program's are, its buttons first in the focus chain: Refresh, Set; then an
// edit whose rule moves on at ".", the edit after it, a combo box, a check box and a list.
class EnterDialog {
public:
    EnterDialog() : rules_(&dialog) {
        auto* layout = new QVBoxLayout(&dialog);
        for (const char* caption : {"Refresh", "Set"}) {
            auto* button = new QPushButton(QString::fromLatin1(caption), &dialog);
            QObject::connect(button, &QPushButton::clicked, &dialog,
                             [this, caption] { pressed.emplace_back(caption); });
            layout->addWidget(button);
            buttons.push_back(button);
        }
        edit = new QLineEdit(&dialog);
        next = new QLineEdit(&dialog);
        combo = new QComboBox(&dialog);
        combo->addItems({QStringLiteral("enabled"), QStringLiteral("disabled")});
        box = new QCheckBox(QStringLiteral("Box"), &dialog);
        list = new QListWidget(&dialog);
        list->addItems({QStringLiteral("row 1"), QStringLiteral("row 2")});
        for (QWidget* field : std::initializer_list<QWidget*>{edit, next, combo, box, list}) {
            layout->addWidget(field);
        }
        rules_.Attach("%i{n0x255l3e.}", edit);
    }

    void Show() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Gives the widget the focus (an edit keeps its cursor at the end of its text).
    static void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // Enter and Return, the way the user presses them, in the widget that has the focus.
    static void PressEnter(QWidget* widget) {
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
    }

    QDialog dialog;
    std::vector<QPushButton*> buttons;
    QLineEdit* edit = nullptr;
    QLineEdit* next = nullptr;
    QComboBox* combo = nullptr;
    QCheckBox* box = nullptr;
    QListWidget* list = nullptr;
    std::vector<std::string> pressed;

private:
    VkEditConstraint rules_;
};

} // namespace

// Enter in a field presses no button: neither the first one laid out, nor one that had the focus
// before, nor one added once the dialog was shown; the dialog stays open with what was typed and chosen.
TEST(EnterKey, InAFieldPressesNoButtonAndKeepsWhatWasTyped) {
    EnterDialog d;
    d.Show();
    auto* late = new QPushButton(QStringLiteral("Stop"), &d.dialog);
    QObject::connect(late, &QPushButton::clicked, &d.dialog, [&] { d.pressed.emplace_back("Stop"); });
    d.dialog.layout()->addWidget(late);
    late->show();
    for (QPushButton* button : {d.buttons[0], d.buttons[1], late}) {
        // A button that has had the focus never becomes the default either.
        EnterDialog::Focus(button);
    }
    for (QPushButton* button : d.dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    }

    EnterDialog::Focus(d.edit);
    QTest::keyClicks(d.edit, QStringLiteral("12"));
    d.combo->setCurrentIndex(1);
    d.box->setChecked(true);
    d.list->setCurrentRow(1);
    for (QWidget* field : std::initializer_list<QWidget*>{d.edit, d.combo, d.box, d.list}) {
        SCOPED_TRACE(field->metaObject()->className());
        EnterDialog::Focus(field);
        EnterDialog::PressEnter(field);
        EXPECT_TRUE(d.pressed.empty());
        EXPECT_TRUE(d.dialog.isVisible());
        EXPECT_EQ(d.edit->text(), "12");
        EXPECT_EQ(d.combo->currentIndex(), 1);
        EXPECT_TRUE(d.box->isChecked());
        EXPECT_EQ(d.list->currentRow(), 1);
    }

    // The edit whose rule moves on at its exit character: Enter neither moves on nor takes the text back;
    // the exit character moves on.
    EnterDialog::Focus(d.edit);
    EnterDialog::PressEnter(d.edit);
    EXPECT_EQ(d.edit->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), d.edit);
    QTest::keyClicks(d.edit, QStringLiteral("."));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.edit->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), d.next);
    EnterDialog::PressEnter(d.next);
    EXPECT_TRUE(d.pressed.empty());
    EXPECT_TRUE(d.dialog.isVisible());
}

// The button a dialog names its default is what Enter presses from a field; a button that has the
// focus is pressed itself, never the default in its place.
TEST(EnterKey, PressesTheNamedDefaultAndAFocusedButtonItself) {
    EnterDialog d;
    d.buttons[1]->setDefault(true);
    d.Show();
    EXPECT_TRUE(d.buttons[1]->isDefault());
    EXPECT_FALSE(d.buttons[0]->isDefault());

    EnterDialog::Focus(d.edit);
    QTest::keyClicks(d.edit, QStringLiteral("7"));
    QTest::keyClick(d.edit, Qt::Key_Return);
    EXPECT_EQ(d.pressed, std::vector<std::string>{"Set"});
    EXPECT_EQ(d.edit->text(), "7");

    d.pressed.clear();
    EnterDialog::Focus(d.buttons[0]);
    QTest::keyClick(d.buttons[0], Qt::Key_Return);
    EXPECT_EQ(d.pressed, std::vector<std::string>{"Refresh"});
    // The named default stays the default once the focus has left the other button.
    EnterDialog::Focus(d.list);
    d.pressed.clear();
    QTest::keyClick(d.list, Qt::Key_Return);
    EXPECT_EQ(d.pressed, std::vector<std::string>{"Set"});
}

// A prompt keeps Qt's default: Enter answers OK.
TEST(EnterKey, APromptKeepsItsOkAsDefault) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("KMR-6400-Series"), QStringLiteral("Go on?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Ok));
    EXPECT_FALSE(box.isVisible());
}

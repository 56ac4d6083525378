// The IPv4 static route dialog against the simulated switches: adding a route and the default route
// (what the switch receives, the fields left out), the checks of the add dialog with the default-route
// question, and Delete, on both models.

#include "forms/routing/ipstaticrouteform.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr const char* kStaticRouteHandler = "IPStaticRoutingTable1Click";

std::string RouteColumn(int model, int column, const std::string& index) {
    return std::string("1.3.6.1.4.1.77413.11.114.1.") + (model == 28 ? "1" : "3") + ".3.2.5.1." +
           std::to_string(column) + "." + index;
}

// The add dialog's fields.
struct RouteFields {
    explicit RouteFields(QDialog* editor)
        : destination(editor->findChild<QLineEdit*>("DesEdit")),
          mask(editor->findChild<QLineEdit*>("MaskEdit")),
          nextHop(editor->findChild<QLineEdit*>("NextHopEdit")),
          metric(editor->findChild<QLineEdit*>("MetricEdit")),
          weight(editor->findChild<QLineEdit*>("edtWeight")),
          backup(editor->findChild<QComboBox*>("BakeupComboBox")),
          status(editor->findChild<QComboBox*>("cbxStatus")) {}

    QLineEdit* destination;
    QLineEdit* mask;
    QLineEdit* nextHop;
    QLineEdit* metric;
    QLineEdit* weight;
    QComboBox* backup;
    QComboBox* status;
};

class IpStaticRouteDialog : public RoutingDialogTest {
protected:
    // Opens the add dialog by its button and runs the steps in it; they close it or it is closed after.
    static void InEditForm(TIpStaticRouteForm& form, const char* button,
                           const std::function<void(QDialog*)>& steps) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        InSubDialog(form.Find<QPushButton>(button), form.EditForm, steps);
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
    }

    static void RemoveRoute(int model, const std::string& index) {
        RawSet({{RouteColumn(model, 6, index), VkSyntax::integer, "2"}});
    }
};

TEST_F(IpStaticRouteDialog, AddWritesStatusValidAtTheRouteAndLeavesEmptyFieldsOut) {
    for (int model : {28, 52}) {
        SCOPED_TRACE(model);
        UseSwitch(model);
        const std::string index = "10.1.0.0.255.255.0.0.10.10.0.253";
        WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
            InEditForm(form, "AddButton", [&](QDialog* editor) {
                RouteFields f(editor);
                EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add)");
                EXPECT_EQ(f.status->currentText(), "valid");
                EXPECT_FALSE(f.status->isEnabled());
                EXPECT_EQ(f.backup->currentIndex(), -1);
                Type(f.destination, "10.1.0.0");
                Type(f.mask, "255.255.0.0");
                Type(f.nextHop, "10.10.0.253");
                Click(form.EditForm->SetButton);
                EXPECT_FALSE(editor->isVisible());
            });
            // Metric, weight and backup state were empty: the status alone creates the route.
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{RouteColumn(model, 6, index) + "=3"}}));
            EXPECT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10.1.0.0"));
        });
        RemoveRoute(model, index);
    }
}

TEST_F(IpStaticRouteDialog, AddDefaultRouteFixesDestinationAndMask) {
    const std::string index = "0.0.0.0.0.0.0.0.10.90.90.253";
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        InEditForm(form, "btnDefaultRoute", [&](QDialog* editor) {
            RouteFields f(editor);
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add Default Route)");
            EXPECT_EQ(f.destination->text(), "0.0.0.0");
            EXPECT_FALSE(f.destination->isEnabled());
            EXPECT_EQ(f.mask->text(), "0.0.0.0");
            EXPECT_FALSE(f.mask->isEnabled());
            Type(f.nextHop, "10.90.90.253");
            Type(f.metric, "3");
            Type(f.weight, "2");
            Click(form.EditForm->SetButton);
        });
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{RouteColumn(28, 5, index) + "=3", RouteColumn(28, 6, index) + "=3",
                         RouteColumn(28, 7, index) + "=2"}}));
    });
    RemoveRoute(28, index);
}

// The dialog has no default button: Enter on a route row (or on the list without a row) opens nothing
// and writes nothing; a button that has the focus is pressed by Enter itself.
TEST_F(IpStaticRouteDialog, EnterOnTheListOpensNothingAndEnterOnAButtonPressesIt) {
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        auto* list = form.Find<ReportListView>("ListView1");
        EXPECT_FALSE(form.Find<QPushButton>("btnDefaultRoute")->isDefault());
        const struct {
            QWidget* target;
            bool rowSelected;
            const char* mode; // the add dialog's mode that opens, or none
        } cases[] = {{list, true, nullptr},
                     {list, false, nullptr},
                     {form.Find<QPushButton>("AddButton"), false, " (Add)"},
                     {form.Find<QPushButton>("btnDefaultRoute"), false, " (Add Default Route)"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.target->objectName().toStdString()) + (c.rowSelected ? " row" : ""));
            if (c.rowSelected) {
                ASSERT_TRUE(ClickRowOf(list, "10.20.0.0"));
            } else {
                list->SelectRow(-1);
            }
            QString title;
            {
                // The add dialog, should Enter open it: its mode is noted, and it is closed unwritten.
                const ModalWatch watch(
                    [&](QDialog* editor) {
                        title = editor->windowTitle();
                        Click(form.EditForm->CancelButton);
                    },
                    [&](QDialog* shown) { return shown == form.EditForm; });
                c.target->setFocus(Qt::TabFocusReason);
                QTest::keyClick(c.target, Qt::Key_Return);
                QTest::qWait(100);
            }
            EXPECT_EQ(title, c.mode != nullptr ? form.windowTitle() + c.mode : QString());
            EXPECT_FALSE(form.EditForm->isVisible());
            ASSERT_TRUE(WaitIdle(form.RouteRequest));
        }
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    EXPECT_TRUE(NewSets().empty());
}

// Destination 0.0.0.0 asks whether the default route is meant: Cancel returns to the destination, OK
// turns the dialog into the default route's with the next hop kept, and Set then adds it.
TEST_F(IpStaticRouteDialog, DestinationZeroOffersTheDefaultRoute) {
    const std::string index = "0.0.0.0.0.0.0.0.10.90.90.252";
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        InEditForm(form, "AddButton", [&](QDialog* editor) {
            RouteFields f(editor);
            Type(f.destination, "0.0.0.0");
            Type(f.mask, "255.255.255.0");
            Type(f.nextHop, "10.90.90.252");
            TestPrompt().answers.push_back(PromptResult::Cancel);
            Click(form.EditForm->SetButton);
            ASSERT_EQ(TestPrompt().shown.size(), 1u);
            EXPECT_TRUE(TestPrompt().shown[0].text.endsWith("Do you want to add a defaut route?"));
            TestPrompt().shown.clear();
            EXPECT_TRUE(editor->isVisible());
            EXPECT_FALSE(form.AddsDefaultRoute());
            EXPECT_TRUE(f.destination->isEnabled());

            TestPrompt().answers.push_back(PromptResult::Ok);
            Click(form.EditForm->SetButton);
            TestPrompt().shown.clear();
            EXPECT_TRUE(editor->isVisible()); // the user sees the default route before it is written
            EXPECT_TRUE(form.AddsDefaultRoute());
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add Default Route)");
            EXPECT_EQ(f.mask->text(), "0.0.0.0");
            EXPECT_FALSE(f.mask->isEnabled());
            EXPECT_EQ(f.nextHop->text(), "10.90.90.252");
            EXPECT_TRUE(NewSets().empty());
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RouteColumn(28, 6, index) + "=3"}}));
    });
    RemoveRoute(28, index);
}

// Each check names its field; a character a field does not show as what it is (a no-break space, a soft
// hyphen) is named before the field's form is judged.
TEST_F(IpStaticRouteDialog, TheAddChecksRefuseBeforeAnythingIsSent) {
    const std::string nbsp =
        ": The text holds the character U+00A0 (no-break space), which looks like a space "
        "but is not one; please type a plain space!";
    const std::string destinationNbsp = "Destination" + nbsp;
    const std::string maskNbsp = "Mask" + nbsp;
    const std::string nextHopShy =
        "Next Hop: The text holds the character U+00AD (soft hyphen), which the field "
        "does not show; please remove it!";
    struct Case {
        const char* destination;
        const char* mask;
        const char* nextHop;
        const char* metric;
        const char* message;
    } cases[] = {
        {"", "255.255.0.0", "10.1.1.1", "", "Destination IP should be Set!"},
        {"255.255.255.255", "255.255.0.0", "10.1.1.1", "", "Destination IP can not be 255.255.255.255"},
        {"10.1.0.256", "255.255.0.0", "10.1.1.1", "", "Destination: Please input a valid IP"},
        {"10.1.0.0\u00A0", "255.255.0.0", "10.1.1.1", "", destinationNbsp.c_str()},
        {"10.1.0.0", "255.255\u00A0.0.0", "10.1.1.1", "", maskNbsp.c_str()},
        {"10.1.0.0", "255.255.0.0", "10.1.1\u00AD.1", "", nextHopShy.c_str()},
        {"10.1.0.0", "", "10.1.1.1", "", "Mask should be Set"},
        {"10.1.0.0", "255.255.255.128", "10.1.1.1", "", "Please input a valid mask"},
        {"10.1.0.0", "0.0.0.0", "10.1.1.1", "", "Please input a valid mask"},
        {"10.1.0.0", "255.255.0.0", "", "", "Next Hop should be Set"},
        {"10.1.0.0", "255.255.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0"},
        {"10.1.0.0", "255.255.0.0", "127.0.0.1", "", "Next Hop can not be itself"},
        {"10.1.0.0", "255.255.0.0", "10.1.1.00", "", "Next Hop: Please input a valid IP"},
        {"10.1.0.0", "255.255.0.0", "10.1.1.1", "0", "Metric should between 1-65535"},
    };
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        InEditForm(form, "AddButton", [&](QDialog* editor) {
            RouteFields f(editor);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.message);
                Type(f.destination, c.destination);
                Type(f.mask, c.mask);
                Type(f.nextHop, c.nextHop);
                f.metric->setText(c.metric); // pasted: the edit's own rule has not judged it yet
                TakePromptTexts();
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
                EXPECT_TRUE(editor->isVisible());
                EXPECT_EQ(f.destination->text(), c.destination); // what the user typed stays
            }
        });
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(IpStaticRouteDialog, DeleteWritesStatusInvalidAlone) {
    const std::string index = "10.20.0.0.255.255.0.0.10.10.0.254";
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        auto* remove = form.Find<QPushButton>("DeleteButton");
        EXPECT_FALSE(remove->isEnabled());
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10.20.0.0"));
        EXPECT_TRUE(remove->isEnabled());
        Click(remove);
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RouteColumn(28, 6, index) + "=2"}}));
        EXPECT_FALSE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10.20.0.0"));
    });
    RawSet({{RouteColumn(28, 3, index), VkSyntax::integer, "3"},
            {RouteColumn(28, 5, index), VkSyntax::integer, "2"},
            {RouteColumn(28, 6, index), VkSyntax::integer, "3"}});
}

// A route created without a metric reads back Metric 0, which the metric's rule (1-65535) refuses; the
// Delete leaves the metric out, so that rule does not stop it.
TEST_F(IpStaticRouteDialog, DeleteOfARouteWhoseMetricBreaksItsRuleIsSent) {
    const std::string index = "10.30.0.0.255.255.0.0.10.10.0.254";
    ASSERT_TRUE(RawSet({{RouteColumn(28, 6, index), VkSyntax::integer, "3"}}));
    MarkSets();
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10.30.0.0"));
        EXPECT_EQ(form.EditForm->findChild<QLineEdit*>("MetricEdit")->text(), "0");
        Click(form.Find<QPushButton>("DeleteButton"));
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RouteColumn(28, 6, index) + "=2"}}));
        EXPECT_FALSE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10.30.0.0"));
    });
    RemoveRoute(28, index);
}

// A key pressed twice on a write button, the second press made before the write told its outcome: Delete
// deletes once and the dialog stays open (the second press does not reach Close); the Set of Add Default
// Route creates the route once and does not open the add dialog again.
TEST_F(IpStaticRouteDialog, AKeyPressedTwiceWritesOnceAndPressesNothingElse) {
    const std::string doomed = "10.40.0.0.255.255.0.0.10.10.0.254";
    const std::string route = "0.0.0.0.0.0.0.0.10.90.90.251";
    ASSERT_TRUE(RawSet({{RouteColumn(28, 6, doomed), VkSyntax::integer, "3"}}));
    MarkSets();
    bool stayedOpen = false;
    bool reopened = false;
    WithForm<TIpStaticRouteForm>(kStaticRouteHandler, [&](TIpStaticRouteForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        ASSERT_TRUE(ClickRowOf(list, "10.40.0.0"));
        PressKeyTwice(form.Find<QPushButton>("DeleteButton"), Qt::Key_Space);
        ASSERT_TRUE(WaitIdle(form.RouteRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RouteColumn(28, 6, doomed) + "=2"}}));
        EXPECT_FALSE(ClickRowOf(list, "10.40.0.0"));
        stayedOpen = form.isVisible();

        MarkSets();
        InEditForm(form, "btnDefaultRoute", [&](QDialog* editor) {
            Type(RouteFields(editor).nextHop, "10.90.90.251");
            // The add dialog opened again comes with an empty next hop.
            const ModalWatch again([&reopened](QDialog*) { reopened = true; },
                                   [&form](QDialog* dialog) {
                                       return dialog == form.EditForm &&
                                              RouteFields(dialog).nextHop->text().isEmpty();
                                   });
            PressKeyTwice(form.EditForm->SetButton, Qt::Key_Space);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RouteColumn(28, 6, route) + "=3"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_TRUE(ClickRowOf(list, "0.0.0.0"));
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(reopened);
    RemoveRoute(28, route);
}

} // namespace

// The base form of the rule dialogs and the kit around it, without a switch: control operations and
// colours, the field table and the skip marking, the unit/port selector and the model's port count,
// clearing a form, field-group rules, ordered validation, and the confirmed row deletion.

#include "framework/basicform.h"
#include "framework/featurerequest.h"
#include "framework/fieldgrouprules.h"
#include "framework/formcontrols.h"
#include "framework/rowdeletion.h"
#include "framework/stackingportuitform.h"
#include "framework/validationlist.h"
#include "framework/widgettag.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoptionlist.h"
#include "tests/common/scriptedprompt.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const OptionPair kStatusPairs[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {}};
const OptionPair kPermitPairs[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {}};
const VkOptionList kStatusOptions(kStatusPairs, 1, 0);
const VkOptionList kPermitOptions(kPermitPairs, 1, 0);

// A rule table: two index columns, three governed fields, the port list, the row status.
const MibVarDef kRuleTable[] = {
    {"1.3.6.1.4.1.77413.99.1.1", "Profile ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.1.2", "Access ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.1.3", "VLAN ID", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.1.4", "Permit", VkSyntax::integer, VkAccess::readwrite, &kPermitOptions},
    {"1.3.6.1.4.1.77413.99.1.5", "Priority", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.1.6", "Ports", VkSyntax::bitlist, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.1.7", "Row Status", VkSyntax::integer, VkAccess::readwrite, &kStatusOptions},
    {},
};

const MibArray kRuleArray{.key = "rule table", .defs = kRuleTable, .varCount = 7, .indexCount = 2};

// A rule dialog described as the kit builds it: the index fields, three governed fields, the port list
// on a selector that fills a panel below the editor, and the row status.
class RuleForm : public TBasicForm {
public:
    RuleForm() : TBasicForm(nullptr, {.Name = "RuleForm", .Width = 400, .Height = 300}) {
        request =
            AddRequest({.Array = &kRuleArray,
                        .Kind = MVT_UMV,
                        .Fields = {{"Profile ID", "profile", 0, FieldKind::Edit, "%i{n1x1024l4}"},
                                   {"Access ID", "access", 1, FieldKind::Edit, "%i{n0x1024l4}"},
                                   {"VLAN ID", "vlan", 2, FieldKind::Edit, "%i{n1x4094l4}", "vlanBox"},
                                   {"Permit", "permit", 3, FieldKind::Combo, nullptr, "permitBox"},
                                   {"Priority", "priority", 4, FieldKind::Edit, "%i{n0x7l1}", "priorityBox"},
                                   {.Caption = "Ports",
                                    .Name = "PortSelector",
                                    .Var = 5,
                                    .Kind = FieldKind::Ports,
                                    .Panel = "StackingPortPanel"},
                                   {"Row Status", "status", 6, FieldKind::Combo, nullptr, "statusBox"}}});
        BindFields(request);
        KeptVarIndex = 6;
        profile = Find<QLineEdit>("profile");
        access = Find<QLineEdit>("access");
        vlan = Find<QLineEdit>("vlan");
        priority = Find<QLineEdit>("priority");
        permit = Find<QComboBox>("permit");
        status = Find<QComboBox>("status");
        vlanBox = Find<QCheckBox>("vlanBox");
        permitBox = Find<QCheckBox>("permitBox");
        priorityBox = Find<QCheckBox>("priorityBox");
        statusBox = Find<QCheckBox>("statusBox");
    }

    QLineEdit* profile = nullptr;
    QLineEdit* access = nullptr;
    QLineEdit* vlan = nullptr;
    QLineEdit* priority = nullptr;
    QComboBox* permit = nullptr;
    QComboBox* status = nullptr;
    QCheckBox* vlanBox = nullptr;
    QCheckBox* permitBox = nullptr;
    QCheckBox* priorityBox = nullptr;
    QCheckBox* statusBox = nullptr;
    FeatureRequest* request = nullptr;
};

int VisibleBoxes(const TStackingPortUitForm& selector) {
    int n = 0;
    for (const QCheckBox* box : selector.PortBoxes) {
        n += box->isHidden() ? 0 : 1;
    }
    return n;
}

class BasicForm : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionContext();
        ModelName = std::string(kModel28Name);
        StackingMode = "disabled";
        TestPrompt().shown.clear();
        TestPrompt().answers.clear();
    }
    void TearDown() override { ResetSessionContext(); }
};

TEST_F(BasicForm, ControlOperationsAndTheirColours) {
    QLineEdit edit;
    QComboBox combo;
    QCheckBox box;
    QRadioButton radio;
    edit.setText("10");
    box.setChecked(true);
    radio.setChecked(true);
    TBasicForm::DisableControls({&edit, &combo, &box, &radio});
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(PaintedColour(&edit), SystemColour(ControlColour::Menu));
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_EQ(PaintedColour(&combo), SystemColour(ControlColour::Menu));
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(radio.isChecked());

    TBasicForm::EnableControls({&edit, &combo, &box});
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(PaintedColour(&edit), SystemColour(ControlColour::Window));
    EXPECT_TRUE(box.isEnabled());
    EXPECT_FALSE(box.isChecked());

    TBasicForm::MakeReadOnlyControls({&edit, &combo});
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_EQ(PaintedColour(&combo), SystemColour(ControlColour::ButtonFace));
    TBasicForm::UnsetReadOnlyControls({&edit, &combo});
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_NE(edit.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_EQ(PaintedColour(&edit), SystemColour(ControlColour::Window));

    // An empty list does nothing; null entries and other classes are left alone.
    edit.setText("x");
    TBasicForm::DisableControls({});
    TBasicForm::DisableControls({nullptr});
    QLabel label("keep");
    TBasicForm::DisableControl(&label);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.text(), "x");
    EXPECT_TRUE(label.isEnabled());
}

TEST_F(BasicForm, ScalesOnAScreenThatIsNotAt96Dpi) {
    UiScale = 1.25;
    RuleForm scaled;
    EXPECT_EQ(scaled.size(), QSize(500, 375));
    UiScale = 1.0;
    RuleForm plain;
    EXPECT_EQ(plain.size(), QSize(400, 300));
}

TEST_F(BasicForm, FieldTablePairsEveryVariableInOrder) {
    RuleForm form;
    ASSERT_EQ(form.GoverningBoxes.size(), 7u);
    EXPECT_EQ(form.GovernedControls[2], form.vlan);
    EXPECT_EQ(form.GoverningBoxes[3], form.permitBox);
    EXPECT_EQ(form.GoverningBoxes[5], nullptr); // the port list
    EXPECT_EQ(form.GovernedControls[5], nullptr);
    EXPECT_EQ(form.VarCount, 7);
    EXPECT_EQ(form.IndexCount, 2);
    EXPECT_EQ(form.permit->count(), 3); // bound to its option list

    // A variable the description leaves without a field keeps its place, empty.
    FeatureRequest* other =
        form.AddRequest({.Array = &kRuleArray,
                         .Kind = MVT_UMV,
                         .Fields = {{"VLAN ID", "vlan2", 2, FieldKind::Edit, nullptr, "vlan2Box"}}});
    form.BindFields(other);
    ASSERT_EQ(form.GovernedControls.size(), 7u);
    EXPECT_EQ(form.GovernedControls[0], nullptr);
    EXPECT_EQ(form.GovernedControls[2], form.Find<QLineEdit>("vlan2"));
    EXPECT_EQ(form.GoverningBoxes[2], form.Find<QCheckBox>("vlan2Box"));
}

TEST_F(BasicForm, UncheckedFieldsAreLeftOutAndPutBack) {
    RuleForm form;
    form.vlanBox->setChecked(true);
    form.permitBox->setChecked(true);
    form.permitBox->setEnabled(false); // ticked but disabled: left out
    form.priorityBox->setChecked(false);
    form.statusBox->setChecked(false); // the kept variable is sent all the same
    EXPECT_EQ(form.UncheckedVars(), (std::vector<int>{3, 4}));

    VkSNMPVarList& vars = form.request->VarList;
    // A mark that was there before (a variable the dialog leaves out for good) outlives the guard.
    vars.Item(2).access |= VkAccess::invalid;
    {
        UncheckedVarsSkipped skipped(form, *form.request);
        for (int i = 0; i < vars.Count(); ++i) {
            EXPECT_EQ((vars.Item(i).access & VkAccess::invalid) != 0, i == 2 || i == 3 || i == 4) << i;
        }
    }
    for (int i = 0; i < vars.Count(); ++i) {
        EXPECT_EQ((vars.Item(i).access & VkAccess::invalid) != 0, i == 2) << i;
    }
}

TEST_F(BasicForm, ControlsSwitchByTag) {
    RuleForm form;
    SetTag(form.priorityBox, 1);
    SetTag(form.priority, 1);
    SetTag(form.permit, 1); // paired with a box of another tag: switched alone
    form.priority->setText("5");
    form.priorityBox->setChecked(true);
    form.DisableControlsByTag(1);
    EXPECT_FALSE(form.priority->isEnabled());
    EXPECT_TRUE(form.priority->text().isEmpty());
    EXPECT_FALSE(form.priorityBox->isEnabled());
    EXPECT_FALSE(form.priorityBox->isChecked());
    EXPECT_FALSE(form.permit->isEnabled());
    EXPECT_TRUE(form.permitBox->isEnabled());
    EXPECT_TRUE(form.vlan->isEnabled());
    form.EnableControlsByTag(1);
    EXPECT_TRUE(form.priority->isEnabled());
    EXPECT_TRUE(form.priorityBox->isEnabled());
}

TEST_F(BasicForm, PortSelectionCountsTheBoxesThatExist) {
    RuleForm form;
    ASSERT_NE(form.PortSelector, nullptr);
    EXPECT_FALSE(form.CheckPortSelected());
    EXPECT_EQ(TestPrompt().shown.back().text, "You must choose at least 1 port!");
    form.PortSelector->PortBoxes[63]->setChecked(true); // a hidden box that a read ticked
    EXPECT_EQ(form.PortSelector->CountChecked(), 1);
    EXPECT_TRUE(form.CheckPortSelected());

    TStackingPortUitForm small(nullptr);
    small.AddUnitPage("Unit1", 1, 10, 12, false);
    small.PortBoxes[9]->setChecked(true);
    EXPECT_EQ(small.CountChecked(), 1);
    TStackingPortUitForm none(nullptr);
    EXPECT_EQ(none.CountChecked(), 0);
}

TEST_F(BasicForm, PortBoxGeometry) {
    struct Case {
        int k;
        int columns;
        int left;
        int row;
        int width;
    } cases[] = {
        {0, 12, 20, 0, 32},  {11, 12, 460, 0, 40}, {12, 12, 20, 1, 40}, {63, 12, 140, 5, 40},
        {56, 14, 20, 4, 40}, {63, 14, 300, 4, 40}, {1, 12, 60, 0, 32},
    };
    for (const Case& c : cases) {
        const QRect place = TStackingPortUitForm::PortBoxGeometry(c.k, c.columns, 20);
        EXPECT_EQ(place.left(), c.left) << c.k;
        EXPECT_EQ(place.top(), c.row * 20 + 4) << c.k;
        EXPECT_EQ(place.width(), c.width) << c.k;
    }
    TStackingPortUitForm selector(nullptr);
    selector.AddUnitPage("Unit1", 1, 64, 12, false);
    EXPECT_EQ(selector.PortBoxes[12]->x(), 20);
    EXPECT_EQ(selector.PortBoxes[63]->text(), "64");
}

TEST_F(BasicForm, ModelPortCountsAndShownBoxes) {
    struct Case {
        std::string model;
        const char* stacking;
        int ports;
    } cases[] = {
        {"KMR-6400-28", "disabled", 28},
        {"KMR-6400-28", "enabled", 26},
        {"KMR-6400-28", "other", 28},
        {"KMR-6400-28DC", "enabled", 26},
        {"kmr-6400-52", "disabled", 52},
        {"KMR-6400-52", "enabled", 52},
        {"", "disabled", 0},
        {"KMR-6400-10", "disabled", 0},
        {"KMR-6400-28", "", 28},
    };
    for (const Case& c : cases) {
        StackingMode = c.stacking;
        ModelName = c.model;
        EXPECT_EQ(GetModelPortCount(c.model), c.ports) << c.model << " " << c.stacking;
        QWidget sheet;
        auto* selector = new TStackingPortUitForm(&sheet);
        EmbedPortSelector(selector, &sheet);
        EXPECT_EQ(VisibleBoxes(*selector), c.ports) << c.model << " " << c.stacking;
        EXPECT_EQ(selector->UnitCaption(1), QString::fromStdString("Unit1 " + c.model));
    }
    // The main window's label is the stacking mode, when there is one.
    QLabel label("enabled");
    MainWindow.ST_StackMode = &label;
    StackingMode = "disabled";
    EXPECT_EQ(GetModelPortCount("KMR-6400-28"), 26);
}

TEST_F(BasicForm, ShowUnitPortsIgnoresBadArguments) {
    TStackingPortUitForm selector(nullptr);
    selector.AddUnitPage("Unit1", 1, 64, 12, false);
    selector.AddUnitPage("Unit2", 65, 64, 12, false);
    EXPECT_FALSE(selector.UnitShown(1));
    selector.ShowUnitPorts("x", "KMR-6400-28", 1, 28, 12);
    selector.ShowUnitPorts("3", "KMR-6400-28", 1, 28, 12);
    selector.ShowUnitPorts("", "KMR-6400-28", 1, 28, 12);
    EXPECT_EQ(VisibleBoxes(selector), 0);
    EXPECT_EQ(selector.UnitCaption(1), "Unit1");
    selector.ShowUnitPorts("2", "KMR-6400-52", 1, 52, 12);
    EXPECT_TRUE(selector.UnitShown(2));
    EXPECT_EQ(selector.UnitCaption(2), "Unit2 KMR-6400-52");
    EXPECT_EQ(VisibleBoxes(selector), 52);
    EXPECT_FALSE(selector.PortBoxes[64 + 51]->isHidden());
    EXPECT_TRUE(selector.PortBoxes[64 + 52]->isHidden());
    selector.ShowUnitPorts("1", "KMR-6400-28", 1, 65, 12); // more boxes than the page has
    EXPECT_EQ(VisibleBoxes(selector), 52);
}

TEST_F(BasicForm, FormWideSwitchingAndClearingLeaveTheSelectorAlone) {
    RuleForm form;
    form.vlan->setText("12");
    form.permit->setCurrentIndex(2);
    form.vlanBox->setChecked(true);
    form.PortSelector->PortBoxes[0]->setChecked(true);
    ClearFormControls(&form, true, true, true);
    EXPECT_TRUE(form.vlan->text().isEmpty());
    EXPECT_EQ(form.permit->currentIndex(), 0);
    EXPECT_FALSE(form.vlanBox->isChecked());
    EXPECT_TRUE(form.PortSelector->PortBoxes[0]->isChecked());

    form.vlanBox->setEnabled(false);
    EnableFormControls(&form, true, true, false);
    EXPECT_FALSE(form.vlanBox->isEnabled());
    DisableFormControls(&form, true, true, false);
    EXPECT_FALSE(form.vlan->isEnabled());
    EXPECT_FALSE(form.permit->isEnabled());
    EXPECT_EQ(PaintedColour(form.vlan), SystemColour(ControlColour::ButtonFace));
    EXPECT_TRUE(form.PortSelector->PortBoxes[0]->isEnabled());
    EnableFormControls(&form, true, true, true);
    EXPECT_TRUE(form.vlan->isEnabled());
    EXPECT_TRUE(form.vlanBox->isEnabled());
    EXPECT_EQ(PaintedColour(form.permit), SystemColour(ControlColour::Window));
}

TEST_F(BasicForm, FieldGroupRulesRunTheFirstMatchingRow) {
    RuleForm form;
    SetTag(form.priorityBox, 1);
    SetTag(form.priority, 1);
    auto* vlanGroup = new QCheckBox(&form);
    new FieldGroupRules(&form,
                        {
                            {form.permit, {"deny", "mirror"}, {{FieldAction::DisableTag, {}, 1}}},
                            {form.permit,
                             {},
                             {{FieldAction::EnableTag, {}, 1}, {FieldAction::ApplySource, {}, 0, vlanGroup}}},
                            {vlanGroup, {"checked"}, {{FieldAction::SwitchOn, {form.vlan, form.vlanBox}}}},
                            {vlanGroup, {"unchecked"}, {{FieldAction::SwitchOff, {form.vlan, form.vlanBox}}}},
                        });
    form.priority->setText("3");
    form.vlan->setText("7");
    form.permit->setCurrentIndex(2); // mirror
    EXPECT_FALSE(form.priority->isEnabled());
    EXPECT_TRUE(form.priority->text().isEmpty());
    form.permit->setCurrentIndex(1); // permit: enabled, then the VLAN group's own rule
    EXPECT_TRUE(form.priority->isEnabled());
    EXPECT_FALSE(form.vlan->isEnabled());
    EXPECT_EQ(form.vlan->text(), "7"); // switched off, text kept
    vlanGroup->setChecked(true);
    EXPECT_TRUE(form.vlan->isEnabled());
    EXPECT_TRUE(form.vlanBox->isEnabled());
}

TEST_F(BasicForm, ValidationStopsAtTheFirstFailure) {
    RuleForm form;
    form.access->setEnabled(false);
    int evaluated = 0;
    const std::vector<ValidationRule> rules = {
        {[&] {
             ++evaluated;
             return false;
         },
         "first"},
        {[&] {
             ++evaluated;
             return true;
         },
         "Access ID must be set!", form.access},
        {[&] {
             ++evaluated;
             return true;
         },
         "never"},
    };
    EXPECT_FALSE(PassValidation(rules, &form));
    EXPECT_EQ(evaluated, 2);
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text, "Access ID must be set!");
    EXPECT_FALSE(form.access->hasFocus()); // disabled: no focus
    EXPECT_TRUE(PassValidation({{[] { return false; }, "x"}}, &form));
    // A check that showed its own message: nothing more is shown.
    TestPrompt().shown.clear();
    EXPECT_FALSE(PassValidation({{[] { return true; }, "", form.access}}, &form));
    EXPECT_TRUE(TestPrompt().shown.empty());
}

// A request that counts the reads and writes it is asked for, without a switch.
class CountingRequest : public FeatureRequest {
public:
    explicit CountingRequest(QWidget* owner) : FeatureRequest(owner, kRuleTable, MVT_UMV, 2) {}
    void BeforeGet() override { ++reads; }
    void BeforeSet() override { ++writes; }
    int reads = 0;
    int writes = 0;
};

TEST_F(BasicForm, DeleteAnsweredWithCancelSendsAndReadsNothing) {
    RuleForm form;
    CountingRequest request(&form);
    TestPrompt().answers.push_back(PromptResult::Cancel);
    DeleteSelectedRow(request, 6, "destroy");
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_EQ(TestPrompt().shown[0].text, "Are you sure to delete it?");
    EXPECT_EQ(TestPrompt().shown[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(request.writes, 0);
    EXPECT_EQ(request.reads, 0);
    EXPECT_EQ(request.Asynchronous, 1);
}

} // namespace

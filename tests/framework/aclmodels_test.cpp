// The ACL profile and rule models without a switch: what a create leaves out, the SETs of an Edit in
// each style, the VLAN-based VID box and its ports, the editor's defaults after every change of mode,
// and the check function of an edit that the description names.

#include "framework/aclprofiledialog.h"
#include "framework/aclruledialog.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoptionlist.h"
#include "tests/common/scriptedprompt.h"

#include <gtest/gtest.h>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

const OptionPair kStatusPairs[] = {{1, "active"},
                                   {2, "notInService"},
                                   {3, "notReady"},
                                   {4, "createAndGo"},
                                   {5, "createAndWait"},
                                   {6, "destroy"},
                                   {}};
const OptionPair kStatePairs[] = {{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {}};
const OptionPair kPermitPairs[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {}};
const VkOptionList kStatus(kStatusPairs, 1, 0);
const VkOptionList kState(kStatePairs, 1, 0);
const VkOptionList kPermit(kPermitPairs, 1, 0);

// A profile table: ID, a mask state, a mask, a name, the row status, a read-only owner.
const MibVarDef kProfileTable[] = {
    {"1.3.6.1.4.1.77413.99.2.1", "Profile ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.2.2", "State", VkSyntax::integer, VkAccess::readwrite, &kState},
    {"1.3.6.1.4.1.77413.99.2.3", "Mask", VkSyntax::octetstr, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.2.4", "Name", VkSyntax::displaystr, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.2.5", "Row Status", VkSyntax::integer, VkAccess::readwrite, &kStatus},
    {"1.3.6.1.4.1.77413.99.2.6", "Owner", VkSyntax::integer, VkAccess::readonly},
    {},
};
const MibArray kProfileArray{.key = "profile table", .defs = kProfileTable, .varCount = 6, .indexCount = 1};

// A rule table: two index columns, three governed fields, a mask, the port list, the row status and the
// VLAN-based ID.
const MibVarDef kRuleTable[] = {
    {"1.3.6.1.4.1.77413.99.3.1", "Profile ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.3.2", "Access ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.3.3", "Permit", VkSyntax::integer, VkAccess::readwrite, &kPermit},
    {"1.3.6.1.4.1.77413.99.3.4", "Priority", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.3.5", "Mask", VkSyntax::octetstr, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.3.6", "Ports", VkSyntax::bitlist, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.3.7", "Row Status", VkSyntax::integer, VkAccess::readwrite, &kStatus},
    {"1.3.6.1.4.1.77413.99.3.8", "VLAN-based ID", VkSyntax::integer, VkAccess::readwrite},
    {},
};
const MibArray kRuleArray{.key = "rule table", .defs = kRuleTable, .varCount = 8, .indexCount = 2};

enum RuleVar { Profile, Access, Permit, Priority, Mask, Ports, Status, VlanBased };

bool MacLike(QLineEdit* edit) {
    return edit->text().size() == 12;
}

class ProfileForm : public TAclProfileDialog {
public:
    ProfileForm()
        : TAclProfileDialog(
              nullptr,
              {.Form = {.Name = "ProfileForm"},
               .Array = &kProfileArray,
               .Fields = {{"Profile ID", "id", 0, FieldKind::Edit, "%i{n1x1024l4}"},
                          {"State", "state", 1, FieldKind::Combo},
                          {.Caption = "Mask", .Name = "mask", .Var = 2, .Rule = "%s{Z}", .Check = &MacLike},
                          {"Name", "name", 3, FieldKind::Edit, "%s"},
                          {"Row Status", "status", 4, FieldKind::Combo},
                          {"Owner", "owner", 5, FieldKind::Edit, "%i"}},
               .IdVar = 0,
               .NameVar = 3,
               .StatusVar = 4,
               .DuplicateIdMessage = "same ID",
               .DuplicateNameMessage = "same name",
               .LeaveOutNoneOrOther = true,
               .LeaveOutWhenEmpty = {3},
               .ReadOnlyVars = {5},
               .Defaults = {{1, 2}}}) {}
};

class RuleForm : public TAclRuleDialog {
public:
    explicit RuleForm(AclRuleEditStyle style)
        : TAclRuleDialog(
              nullptr,
              {.Form = {.Name = "RuleForm"},
               .Array = &kRuleArray,
               .Fields = {{"Profile ID", "profile", Profile, FieldKind::Edit, "%i{n1x1024l4}"},
                          {"Access ID", "access", Access, FieldKind::Edit, "%i{n0x1024l4}"},
                          {"Permit", "permit", Permit, FieldKind::Combo, nullptr, "permitBox"},
                          {"Priority", "priority", Priority, FieldKind::Edit, "%i{n0x7l1}", "priorityBox"},
                          {"Mask", "mask", Mask, FieldKind::Edit, "%h{l4}", "maskBox"},
                          {"Row Status", "status", Status, FieldKind::Combo, nullptr, "statusBox"},
                          {"VLAN-based VID", "vlanBased", VlanBased, FieldKind::Edit, "%i{n1x4094l4}",
                           "vlanBasedBox"}},
               .StatusVar = Status,
               .PortsVar = Ports,
               .VlanBasedVar = VlanBased,
               .PermitVar = Permit,
               .EditStyle = style,
               .FollowUps = {{Mask}, {Ports, true}},
               .Defaults = {{Permit, 1}}}) {}
};

class AclModels : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionContext();
        ModelName = std::string(kModel28Name);
        StackingMode = "disabled";
        TestPrompt().shown.clear();
    }
    void TearDown() override { ResetSessionContext(); }
};

std::vector<int> LeaveOuts(const WriteStep& step) {
    return step.LeaveOut;
}

} // namespace

TEST_F(AclModels, ProfileCreateLeavesOutDisabledNoneOrOtherAndEmptyControls) {
    ProfileForm form;
    auto* state = form.Find<QComboBox>("state");
    EXPECT_EQ(state->currentText(), QStringLiteral("dst-addr")); // the editor's default
    EXPECT_EQ(form.Find<QComboBox>("status")->currentText(), QStringLiteral("createAndGo"));
    EXPECT_TRUE(form.Find<QLineEdit>("name")->isEnabled());
    form.Find<QLineEdit>("name")->setText("n");
    EXPECT_EQ(form.LeftOutOfCreate(), std::vector<int>{});
    state->setCurrentIndex(state->findText("other"));
    form.Find<QLineEdit>("mask")->setEnabled(false);
    form.Find<QLineEdit>("name")->clear();
    EXPECT_EQ(form.LeftOutOfCreate(), (std::vector<int>{1, 2, 3}));
}

TEST_F(AclModels, ADescribedCheckFunctionGuardsTheEdit) {
    ProfileForm form;
    form.show(); // the rules guard what the user can change
    auto* mask = form.Find<QLineEdit>("mask");
    mask->setText("00-11");
    EXPECT_FALSE(form.ProfileRequest->CheckInputRules());
    mask->setText("001122334455");
    EXPECT_TRUE(form.ProfileRequest->CheckInputRules());
}

TEST_F(AclModels, TheBusyRuleFailsUntilTheFirstReadHasRun) {
    ProfileForm form;
    form.ProfileRequest->ExpectFirstRead();
    EXPECT_TRUE(form.BusyRule().Fails());
    EXPECT_EQ(form.BusyRule().Message, "Get data not complete");
}

TEST_F(AclModels, RuleEditPlansOfBothStyles) {
    for (const AclRuleEditStyle style : {AclRuleEditStyle::OneSet, AclRuleEditStyle::Sequence}) {
        RuleForm form(style);
        form.Find<QCheckBox>("permitBox")->setChecked(true);
        form.Find<QCheckBox>("maskBox")->setChecked(true);
        form.Find<QLineEdit>("mask")->setText("0FFF");
        auto* status = form.Find<QComboBox>("status");
        status->setCurrentIndex(status->findText("active"));
        const WritePlan plan = form.EditPlan();
        EXPECT_EQ(plan.ReRead, ReReadAfterWrite::Always);
        if (style == AclRuleEditStyle::OneSet) {
            // Everything ticked and the status as shown, in one SET; the VLAN-based ID is not sent.
            ASSERT_EQ(plan.Steps.size(), 1U);
            EXPECT_EQ(LeaveOuts(plan.Steps[0]), (std::vector<int>{Priority, VlanBased}));
        } else {
            // Without the active status and the follow-ups, then the mask and the ports alone.
            ASSERT_EQ(plan.Steps.size(), 3U);
            EXPECT_EQ(LeaveOuts(plan.Steps[0]), (std::vector<int>{Priority, VlanBased, Status, Mask, Ports}));
            EXPECT_EQ(LeaveOuts(plan.Steps[1]),
                      (std::vector<int>{Permit, Priority, Ports, Status, VlanBased}));
            EXPECT_EQ(LeaveOuts(plan.Steps[2]),
                      (std::vector<int>{Permit, Priority, Mask, Status, VlanBased}));
        }
    }
}

TEST_F(AclModels, TheVlanBasedBoxStandsForEveryPort) {
    RuleForm form(AclRuleEditStyle::OneSet);
    auto* box = form.Find<QCheckBox>("vlanBasedBox");
    auto* edit = form.Find<QLineEdit>("vlanBased");
    EXPECT_FALSE(edit->isEnabled());
    box->setChecked(true);
    EXPECT_EQ(form.PortSelector->CountChecked(), 64);
    EXPECT_FALSE(form.PortSelector->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(form.UncheckedWithAlternative(), (std::vector<int>{Permit, Priority, Mask, Ports}));
    form.ClearChecksClick();
    EXPECT_EQ(form.PortSelector->CountChecked(), 0);
    EXPECT_TRUE(form.PortSelector->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
}

TEST_F(AclModels, OnlyAWholeNumberFrom1To4094IsAVlanBasedId) {
    const std::pair<const char*, bool> cases[] = {{"1", true},     {"4094", true}, {"0", false},
                                                  {"4095", false}, {"", false},    {"(NULL)", false},
                                                  {"12ab", false}, {"-3", false}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TAclRuleDialog::IsVlanBasedId(QString::fromLatin1(text)), expected) << text;
    }
}

TEST_F(AclModels, AnEmptiedRuleEditorShowsItsDefaultsAndNoTicks) {
    RuleForm form(AclRuleEditStyle::OneSet);
    auto* permit = form.Find<QComboBox>("permit");
    permit->setCurrentIndex(permit->findText("mirror"));
    form.Find<QCheckBox>("priorityBox")->setChecked(true);
    form.ResetEditor();
    EXPECT_EQ(permit->currentText(), QStringLiteral("deny"));
    EXPECT_FALSE(form.Find<QCheckBox>("priorityBox")->isChecked());
    EXPECT_EQ(form.Find<QComboBox>("status")->currentText(), QStringLiteral("createAndGo"));
}

TEST_F(AclModels, AFlowLabelIsExactlyEightHexDigits) {
    // The edit's input rule keeps a ninth digit out; the check refuses one all the same.
    const std::pair<const char*, bool> cases[] = {
        {"1234567", false}, {"0001abCD", true}, {"123456789", false}, {"1234567g", false}, {"", false}};
    for (const auto& [text, passes] : cases) {
        EXPECT_EQ(CheckFlowLabelHexText(text), passes) << text;
        EXPECT_EQ(TakePromptTexts(),
                  passes ? std::vector<std::string>{} : std::vector<std::string>{"Invalid data!"});
    }
}

// The ACL profile and rule models without a switch: what a create leaves out, the SETs of an Edit in
// each style, the VLAN-based VID box and its ports, the editor's defaults after every change of mode,
// and the check function of an edit that the description names.

#include "framework/aclpermitgroup.h"
#include "framework/aclprofiledialog.h"
#include "framework/aclprofileoptions.h"
#include "framework/aclruledialog.h"
#include "framework/aclruleoptions.h"
#include "framework/featurechecks.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoptionlist.h"
#include "tests/common/scriptedprompt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const OptionPair kAclStatusPairs[] = {{1, "active"},
                                      {2, "notInService"},
                                      {3, "notReady"},
                                      {4, "createAndGo"},
                                      {5, "createAndWait"},
                                      {6, "destroy"},
                                      {}};
const OptionPair kStatePairs[] = {{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {}};
const OptionPair kAclPermitPairs[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {}};
const VkOptionList kStatus(kAclStatusPairs, 1, 0);
const VkOptionList kState(kStatePairs, 1, 0);
const VkOptionList kPermit(kAclPermitPairs, 1, 0);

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
const MibVarDef kAclRuleTable[] = {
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
const MibArray kAclRuleArray{.key = "rule table", .defs = kAclRuleTable, .varCount = 8, .indexCount = 2};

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
               .ShowsStatus = true,
               .DuplicateIdMessage = "same ID",
               .DuplicateNameMessage = "same name",
               .LeaveOutNoneOrOther = true,
               .LeaveOutWhenEmpty = {3},
               .ReadOnlyVars = {5},
               .Defaults = {{1, 2}}}) {}
};

class AclRuleForm : public TAclRuleDialog {
public:
    explicit AclRuleForm(AclRuleEditStyle style)
        : TAclRuleDialog(
              nullptr,
              {.Form = {.Name = "RuleForm"},
               .Array = &kAclRuleArray,
               .Fields = {{"Profile ID", "profile", Profile, FieldKind::Edit, "%i{n1x1024l4}"},
                          {"Access ID", "access", Access, FieldKind::Edit, "%i{n0x1024l4}"},
                          {"Permit", "permit", Permit, FieldKind::Combo, nullptr, "permitBox"},
                          {"Priority", "priority", Priority, FieldKind::Edit, "%i{n0x7l1}", "priorityBox"},
                          {"Mask", "mask", Mask, FieldKind::Edit, "%h{l4}", "maskBox"},
                          {"Row Status", "status", Status, FieldKind::Combo, nullptr, "statusBox"},
                          {"VLAN-based VID", "vlanBased", VlanBased, FieldKind::Edit, "%i{n1x4094l4}",
                           "vlanBasedBox"}},
               .StatusVar = Status,
               .ShowsStatus = true,
               .PortsVar = Ports,
               .VlanBasedVar = VlanBased,
               .Permit = {.Permit = Permit},
               .EditStyle = style,
               .FollowUps = {{Mask}, {Ports, true}},
               .Defaults = {{Permit, 1}}}) {}
};

const OptionPair kSwitchPairs[] = {{1, "enabled"}, {2, "disabled"}, {}};
const VkOptionList kSwitch(kSwitchPairs, 1, 0);

// A rule table of one egress port or one VLAN-based ID, with a permit group that has no replaced
// priority and no ToS.
const MibVarDef kPortRuleTable[] = {
    {"1.3.6.1.4.1.77413.99.4.1", "Profile ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.4.2", "Access ID", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.4.1.77413.99.4.3", "Row Status", VkSyntax::integer, VkAccess::readwrite, &kStatus},
    {"1.3.6.1.4.1.77413.99.4.4", "VLAN-based ID", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.4.5", "Port", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.4.6", "Permit", VkSyntax::integer, VkAccess::readwrite, &kPermit},
    {"1.3.6.1.4.1.77413.99.4.7", "Enable Priority", VkSyntax::integer, VkAccess::readwrite, &kSwitch},
    {"1.3.6.1.4.1.77413.99.4.8", "Priority", VkSyntax::integer, VkAccess::readwrite},
    {"1.3.6.1.4.1.77413.99.4.9", "Enable DSCP", VkSyntax::integer, VkAccess::readwrite, &kSwitch},
    {"1.3.6.1.4.1.77413.99.4.10", "DSCP", VkSyntax::integer, VkAccess::readwrite},
    {},
};
const MibArray kPortRuleArray{
    .key = "port rule table", .defs = kPortRuleTable, .varCount = 10, .indexCount = 2};

enum PortRuleVar {
    PrStatus = 2,
    PrVlanBased,
    PrPort,
    PrPermit,
    PrEnablePriority,
    PrPriority,
    PrEnableDscp,
    PrDscp
};

const PermitGroupVars kPortRulePermit{.Permit = PrPermit,
                                      .EnablePriority = PrEnablePriority,
                                      .Priority = PrPriority,
                                      .EnableReplaceDscp = PrEnableDscp,
                                      .ReplaceDscp = PrDscp};

// Its editor's defaults are the permit group's own, given again here unless `ownDefaults` is false.
class PortRuleForm : public TAclRuleDialog {
public:
    explicit PortRuleForm(bool ownDefaults = true, bool showsStatus = true)
        : TAclRuleDialog(nullptr,
                         {.Form = {.Name = "PortRuleForm"},
                          .Array = &kPortRuleArray,
                          .Fields = WithPermitGroup(
                              {{"Profile ID", "profile", Profile, FieldKind::Edit, "%i{n1x500l3}"},
                               {"Access ID", "access", Access, FieldKind::Edit, "%i{n0x500l3}"},
                               {"Row Status", "status", PrStatus, FieldKind::Combo, nullptr, "statusBox"},
                               {"VLAN-based VID", "vlanBased", PrVlanBased, FieldKind::Edit, "%i{n1x4094l4}",
                                "vlanBasedBox"},
                               {"Port", "port", PrPort, FieldKind::Edit, "%i{n1x384l3}", "portBox"}},
                              kPortRulePermit, {}),
                          .StatusVar = PrStatus,
                          .ShowsStatus = showsStatus,
                          .PortsVar = PrPort,
                          .VlanBasedVar = PrVlanBased,
                          .Permit = kPortRulePermit,
                          .PortPanel = nullptr,
                          .MaxPort = 384,
                          .Defaults = ownDefaults ? std::map<int, int32_t>{{PrPermit, 1},
                                                                           {PrEnablePriority, 2},
                                                                           {PrEnableDscp, 2}}
                                                  : std::map<int, int32_t>{}}) {
        const PermitGroup group = FindPermitGroup(*this);
        SetFieldRules(PermitGroupRules(group), PermitGroupSources(group));
    }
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
        AclRuleForm form(style);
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
    AclRuleForm form(AclRuleEditStyle::OneSet);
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
    AclRuleForm form(AclRuleEditStyle::OneSet);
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

// A table without replaced priority and ToS gets the group's other fields only, and the action still
// switches them.
TEST_F(AclModels, APermitGroupWithoutSomeChangesBuildsAndSwitchesTheOthers) {
    PortRuleForm form;
    EXPECT_EQ(form.findChild<QCheckBox*>("cbxReplacePriority"), nullptr);
    EXPECT_EQ(form.findChild<QCheckBox*>("cbxRepTosState"), nullptr);
    EXPECT_EQ(form.findChild<QLineEdit*>("TosValueEdit"), nullptr);
    const PermitGroup group = FindPermitGroup(form);
    EXPECT_EQ(group.ReplaceTos, nullptr);
    EXPECT_EQ(PermitGroupSources(group).size(), 3U);
    auto* permit = form.Find<QComboBox>("PermitComboBox");
    auto* enablePriority = form.Find<QComboBox>("EnablePriorityComboBox");
    permit->setCurrentIndex(permit->findText("permit"));
    enablePriority->setCurrentIndex(enablePriority->findText("enabled"));
    EXPECT_TRUE(form.Find<QLineEdit>("PriorityEdit")->isEnabled());
    form.Find<QLineEdit>("PriorityEdit")->setText("5");
    permit->setCurrentIndex(permit->findText("deny"));
    EXPECT_FALSE(form.Find<QLineEdit>("PriorityEdit")->isEnabled());
    EXPECT_TRUE(form.Find<QLineEdit>("PriorityEdit")->text().isEmpty());
    EXPECT_FALSE(form.Find<QCheckBox>("cbxEnableReplaceDSCP")->isEnabled());
}

// The description's permit group gives an emptied editor its defaults (the action "deny", every switch
// "disabled"), and the row status is hidden unless the description shows it.
TEST_F(AclModels, ThePermitGroupGivesItsDefaultsAndTheStatusIsHiddenUnlessShown) {
    for (const bool showsStatus : {false, true}) {
        PortRuleForm form(false, showsStatus);
        auto* permit = form.Combo("PermitComboBox");
        auto* enablePriority = form.Combo("EnablePriorityComboBox");
        auto* enableDscp = form.Combo("EnableReplaceDSCPComboBox");
        EXPECT_EQ(permit->currentText(), QStringLiteral("deny"));
        permit->setCurrentIndex(permit->findText("permit"));
        enablePriority->setCurrentIndex(enablePriority->findText("enabled"));
        form.ResetEditor();
        EXPECT_EQ(permit->currentText(), QStringLiteral("deny"));
        EXPECT_EQ(enablePriority->currentText(), QStringLiteral("disabled"));
        EXPECT_EQ(enableDscp->currentText(), QStringLiteral("disabled"));
        EXPECT_EQ(form.FormRows()->isRowVisible(form.Combo("status")), showsStatus);
    }
}

// Without a port selector the one port and the VLAN-based ID exclude each other, and a write leaves out
// the one not ticked.
TEST_F(AclModels, OnePortOrOneVlanBasedIdWithoutASelector) {
    PortRuleForm form;
    EXPECT_EQ(form.PortSelector, nullptr);
    auto* vlanBox = form.Find<QCheckBox>("vlanBasedBox");
    auto* portBox = form.Find<QCheckBox>("portBox");
    auto* vlanEdit = form.Find<QLineEdit>("vlanBased");
    auto* portEdit = form.Find<QLineEdit>("port");
    EXPECT_FALSE(vlanEdit->isEnabled());
    EXPECT_FALSE(portEdit->isEnabled());
    portBox->setChecked(true);
    EXPECT_TRUE(portEdit->isEnabled());
    EXPECT_FALSE(vlanBox->isEnabled());
    portEdit->setText("5");
    EXPECT_EQ(form.UncheckedWithAlternative(),
              (std::vector<int>{PrVlanBased, PrPermit, PrEnablePriority, PrPriority, PrEnableDscp, PrDscp}));
    portBox->setChecked(false);
    EXPECT_FALSE(portEdit->isEnabled());
    EXPECT_EQ(portEdit->text(), "5"); // kept for the next tick
    vlanBox->setChecked(true);
    EXPECT_TRUE(vlanEdit->isEnabled());
    EXPECT_FALSE(portBox->isEnabled());
    EXPECT_TRUE(portEdit->text().isEmpty());
    const std::vector<int> leftOut = form.UncheckedWithAlternative();
    EXPECT_NE(std::find(leftOut.begin(), leftOut.end(), PrPort), leftOut.end());
    EXPECT_EQ(std::find(leftOut.begin(), leftOut.end(), PrVlanBased), leftOut.end());
    form.ClearChecksClick();
    EXPECT_TRUE(portBox->isEnabled());
    EXPECT_TRUE(vlanBox->isEnabled());
}

TEST_F(AclModels, APortNumberIsAWholeNumberWithinItsRange) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"384", true}, {"0", false},  {"385", false},
                                                  {"", false}, {"7x", false}, {"-1", false}, {" 7 ", true}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TAclRuleDialog::IsNumberWithin(QString::fromLatin1(text), 1, 384), expected) << text;
    }
}

// The option groups of the profile dialogs on controls of their own: the IPv4 protocol enables its
// options and the options their masks; the IPv6 protocol its option and the port masks; the mask checks
// in the order asked for.
TEST_F(AclModels, ProfileOptionGroupsFollowTheirCombos) {
    TBasicForm form(nullptr, {.Name = "OptionsForm"});
    auto combo = [&](std::initializer_list<const char*> items) {
        auto* made = new QComboBox(&form);
        for (const char* item : items) {
            made->addItem(QString::fromLatin1(item));
        }
        return made;
    };
    auto edit = [&] { return new QLineEdit(&form); };
    const Ipv4ProtocolControls v4{.Protocol = combo({"none", "icmp", "igmp", "tcp", "udp", "protocolId"}),
                                  .Icmp = combo({"none", "type"}),
                                  .Igmp = combo({"enabled", "disabled"}),
                                  .Tcp = combo({"other", "dst-addr", "src-addr", "dst-src-addr"}),
                                  .FlagBit = combo({"enabled", "disabled"}),
                                  .Udp = combo({"other", "dst-addr", "src-addr", "dst-src-addr"}),
                                  .ProtocolId = combo({"enabled", "disabled"}),
                                  .FlagBitMask = edit(),
                                  .ProtocolIdValue = edit(),
                                  .ProtocolIdMask = edit(),
                                  .SourcePortMask = edit(),
                                  .DestinationPortMask = edit()};
    FieldGroupRules rules(&form, Ipv4ProtocolRules(v4));
    v4.Protocol->setCurrentText("tcp");
    v4.Tcp->setCurrentText("src-addr");
    ApplyIpv4ProtocolOptions(v4);
    EXPECT_TRUE(v4.Tcp->isEnabled() && v4.FlagBit->isEnabled());
    EXPECT_FALSE(v4.Udp->isEnabled() || v4.Icmp->isEnabled() || v4.ProtocolId->isEnabled());
    EXPECT_TRUE(v4.SourcePortMask->isEnabled());
    EXPECT_FALSE(v4.DestinationPortMask->isEnabled());
    EXPECT_TRUE(v4.FlagBitMask->isEnabled()); // the flag bit option reads "enabled"
    v4.Protocol->setCurrentText("protocolId");
    ApplyIpv4ProtocolOptions(v4);
    EXPECT_FALSE(v4.SourcePortMask->isEnabled() || v4.FlagBitMask->isEnabled());
    EXPECT_TRUE(v4.ProtocolIdValue->isEnabled() && v4.ProtocolIdMask->isEnabled());

    const Ipv6PortMaskControls v6{.Protocol = combo({"none", "tcp", "udp"}),
                                  .Tcp = combo({"other", "dst-addr", "src-addr", "dst-src-addr"}),
                                  .Udp = combo({"other", "dst-addr", "src-addr", "dst-src-addr"}),
                                  .SourcePortMask = edit(),
                                  .DestinationPortMask = edit()};
    v6.Protocol->setCurrentText("udp");
    v6.Udp->setCurrentText("dst-src-addr");
    v6.Tcp->setCurrentText("src-addr");
    UpdateIpv6PortMasks(v6);
    EXPECT_FALSE(v6.Tcp->isEnabled());
    EXPECT_TRUE(v6.SourcePortMask->isEnabled() && v6.DestinationPortMask->isEnabled());
    v6.Protocol->setCurrentText("none");
    UpdateIpv6PortMasks(v6);
    EXPECT_FALSE(v6.Udp->isEnabled() || v6.SourcePortMask->isEnabled() ||
                 v6.DestinationPortMask->isEnabled());

    const MaskStateControls masks{.State = combo({"other", "dst", "src", "both"}),
                                  .Source = edit(),
                                  .Destination = edit(),
                                  .DestinationOnly = "dst",
                                  .SourceOnly = "src",
                                  .Both = "both"};
    masks.State->setCurrentText("both");
    auto empty = [](QLineEdit* each) { return each->text().isEmpty(); };
    for (const bool sourceFirst : {true, false}) {
        EXPECT_FALSE(
            PassValidation(MaskStateChecks(masks, empty, "source", "destination", sourceFirst), &form));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{sourceFirst ? "source" : "destination"});
    }
    masks.State->setCurrentText("dst");
    masks.Destination->setText("FF");
    EXPECT_TRUE(PassValidation(MaskStateChecks(masks, empty, "source", "destination", true), &form));
}

namespace {

// A profile table whose mask takes part in the new profile only while its box is ticked.
class BoxedProfileForm : public TAclProfileDialog {
public:
    BoxedProfileForm()
        : TAclProfileDialog(nullptr, {.Form = {.Name = "BoxedProfileForm"},
                                      .Array = &kProfileArray,
                                      .Fields = {{"Profile ID", "id", 0, FieldKind::Edit, "%i{n1x1024l4}"},
                                                 {"Mask", "mask", 2, FieldKind::Edit, "%h{l8}", "maskBox"},
                                                 {"Name", "name", 3, FieldKind::Edit, "%s"},
                                                 {"Row Status", "status", 4, FieldKind::Combo}},
                                      .IdVar = 0,
                                      .NameVar = 3,
                                      .StatusVar = 4,
                                      .ShowsStatus = true}) {}
};

// A rule table of a dialog that blocks, has no Stop button and asks before it deletes.
class AskingRuleForm : public TAclRuleDialog {
public:
    AskingRuleForm()
        : TAclRuleDialog(
              nullptr, {.Form = {.Name = "AskingRuleForm"},
                        .Array = &kAclRuleArray,
                        .Fields = {{"Profile ID", "profile", Profile, FieldKind::Edit, "%i{n1x6}"},
                                   {"Access ID", "access", Access, FieldKind::Edit, "%i{n0x100l3}"},
                                   {"Permit", "permit", Permit, FieldKind::Combo, nullptr, "permitBox"},
                                   {"Row Status", "status", Status, FieldKind::Combo, nullptr, "statusBox"}},
                        .StatusVar = Status,
                        .ShowsStatus = true,
                        .PortsVar = Ports,
                        .Permit = {.Permit = Permit},
                        .StopButton = nullptr,
                        .NotComplete = nullptr,
                        .DeleteQuestion = "Are you sure to delete it?",
                        .Blocking = true}) {}
};

} // namespace

TEST_F(AclModels, AProfileFieldWhoseBoxIsNotTickedIsLeftOutOfTheCreate) {
    BoxedProfileForm form;
    auto* box = form.Find<QCheckBox>("maskBox");
    form.Find<QLineEdit>("name")->setText("n");
    EXPECT_EQ(form.LeftOutOfCreate(), std::vector<int>{2});
    box->setChecked(true);
    EXPECT_EQ(form.LeftOutOfCreate(), std::vector<int>{});
    box->setEnabled(false); // ticked but disabled
    EXPECT_EQ(form.LeftOutOfCreate(), std::vector<int>{2});
}

TEST_F(AclModels, ARuleDialogMayBlockGoWithoutStopAndGateAndAskBeforeItDeletes) {
    AskingRuleForm form;
    EXPECT_EQ(form.RuleRequest->Asynchronous, 0);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("StopButton")), nullptr);
    EXPECT_FALSE(form.RuleRequest->HasGate());
    // A listed rule, selected: Delete asks, and Cancel writes nothing.
    form.RuleRequest->VarList.Item(Profile).value = "1";
    form.RuleRequest->VarList.Item(Access).value = "2";
    form.RuleRequest->AddRow();
    form.RuleRequest->ListView->SelectRow(0);
    TestPrompt().answers.push_back(PromptResult::Cancel);
    form.DeleteClick();
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Are you sure to delete it?"});
    EXPECT_EQ(form.RuleRequest->Busy, 0);
    EXPECT_EQ(form.RuleRequest->ListView->SelectedRow(), 0); // the rule stays selected
}

// A rule table without port masks (the CPU interface filter's IPv4 rules): the protocol switches the
// other fields all the same.
TEST_F(AclModels, TheIpv4ProtocolSwitchesItsFieldsWithoutPortMasks) {
    TBasicForm form(nullptr, {.Name = "ProtocolForm"});
    auto* protocol = new QComboBox(&form);
    protocol->setObjectName(QStringLiteral("ProtocolComboBox"));
    for (const char* item : {"none", "icmp", "igmp", "tcp", "udp", "protocolId"}) {
        protocol->addItem(QString::fromLatin1(item));
    }
    auto pair = [&](const char* box, const char* edit) {
        auto* madeBox = new QCheckBox(&form);
        madeBox->setObjectName(QString::fromLatin1(box));
        auto* madeEdit = new QLineEdit(&form);
        madeEdit->setObjectName(QString::fromLatin1(edit));
        return madeEdit;
    };
    QLineEdit* type = pair("cbxType", "TypeEdit");
    pair("cbxCode", "CodeEdit");
    QLineEdit* source = pair("cbxSourcePort", "SourcePortEdit");
    pair("cbxDestPort", "DestPortEdit");
    QLineEdit* flags = pair("cbxFBs", "FlagEdit");
    QLineEdit* protocolId = pair("cbxProtocolID", "ProtocolIDEdit");
    FieldGroupRules rules(&form, Ipv4RuleProtocolRules(form, {{"cbxProtocolID", "ProtocolIDEdit"}}, false));
    type->setText("8");
    protocol->setCurrentText("tcp");
    EXPECT_TRUE(source->isEnabled() && flags->isEnabled());
    EXPECT_FALSE(type->isEnabled() || protocolId->isEnabled());
    EXPECT_TRUE(type->text().isEmpty());
    protocol->setCurrentText("protocolId");
    EXPECT_TRUE(protocolId->isEnabled());
    EXPECT_FALSE(source->isEnabled() || flags->isEnabled());
}

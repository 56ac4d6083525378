// The egress ACL profile dialogs against the simulated switch: the refusals of a listed ID or name (and
// a name that reads like a listed ID), what a create sends for the options chosen, the checks that send
// nothing, a failure before sending, and a delete.

#include "forms/aclegress/egressethernetprofileform.h"
#include "forms/aclegress/egressipv4profileform.h"
#include "forms/aclegress/egressipv6profileform.h"
#include "framework/featurerequest.h"
#include "platform/appexception.h"
#include "platform/reportlistview.h"
#include "tests/forms_aclegress/aclegresstest.h"

#include <QLabel>
#include <QPushButton>

namespace {

const std::string kEthernetProfile = kAcl + "89.2.1.1";
const std::string kIpv4 = kAcl + "89.2.2.1";
const std::string kIpv6Profile = kAcl + "89.2.3.1";

} // namespace

TEST_F(AclEgressDialogTest, EthernetProfileRefusesAListedIdOrNameButTakesANameThatReadsLikeAnId) {
    WithForm<TEgressEthetnetProfileForm>("EthernetProfile1Click", [&](TEgressEthetnetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("1"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("new"));
        Click(form.Find<QPushButton>("AddBtn"));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("20"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eg-eth-mac"));
        Click(form.Find<QPushButton>("AddBtn"));
        EXPECT_EQ(TakePromptTexts(),
                  (Texts{"There is already a record with the same Profile ID. Please modified it.",
                         "There is already a record with the same Name. Please modified it."}));
        EXPECT_TRUE(NewSets().empty());
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("2"));
        Click(form.Find<QPushButton>("AddBtn"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        // VLAN disabled and MAC state "other": no VLAN mask and no MAC masks.
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kEthernetProfile, 2, "20", "4"), Varbind(kEthernetProfile, 3, "20", "32"),
                         Varbind(kEthernetProfile, 4, "20", "2"), Varbind(kEthernetProfile, 6, "20", "2"),
                         Varbind(kEthernetProfile, 7, "20", "2"), Varbind(kEthernetProfile, 8, "20", "1")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.ProfileRequest->ListView->ItemCount(), 4);
        EXPECT_TRUE(form.Find<QLineEdit>("edtProfileID")->text().isEmpty());
    });
    Destroy(kEthernetProfile, 2, "20");
}

// A failure on the way to the SET (here a conversion that raises) is shown in the status panel, and
// nothing is sent.
TEST_F(AclEgressDialogTest, EthernetProfileShowsAFailureBeforeSending) {
    WithForm<TEgressEthetnetProfileForm>("EthernetProfile1Click", [&](TEgressEthetnetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        form.ProfileRequest->WriteHook = [](VkSNMPVarList&) {
            throw AppException("The mask cannot be converted");
        };
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("21"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("odd"));
        Click(form.Find<QPushButton>("AddBtn"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_TRUE(NewSets().empty());
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.StatusPanel0->text(), QStringLiteral("The mask cannot be converted"));
        EXPECT_EQ(form.ProfileRequest->ListView->ItemCount(), 3);
    });
}

TEST_F(AclEgressDialogTest, EthernetProfileDeleteSendsTheRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet({{kEthernetProfile + ".2.22", VkSyntax::integer, "4"},
                        {kEthernetProfile + ".3.22", VkSyntax::octetstr, "7A"}}));
    MarkSets();
    WithForm<TEgressEthetnetProfileForm>("EthernetProfile1Click", [&](TEgressEthetnetProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        ASSERT_TRUE(ClickRowOf(form.ProfileRequest->ListView, QStringLiteral("22")));
        EXPECT_FALSE(form.Find<QLineEdit>("edtProfileName")->isEnabled());
        Click(form.Find<QPushButton>("BT_Delete"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Varbind(kEthernetProfile, 2, "22", "6")}}));
        EXPECT_EQ(form.ProfileRequest->ListView->ItemCount(), 3);
    });
}

TEST_F(AclEgressDialogTest, Ipv4ProfileAddOfTcpWithTheDestinationPortSendsTheTcpFieldsOnly) {
    WithForm<TEgressIPv4ProfileForm>("IPv4Profile1Click", [&](TEgressIPv4ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("20"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("n"));
        Choose(form.Find<QComboBox>("cbbUseProType"), "tcp");
        for (const char* off : {"cbbICMP", "cbbIGMP", "cbbUDPOption", "cbbProOption"}) {
            EXPECT_FALSE(form.Find<QComboBox>(off)->isEnabled()) << off;
        }
        Choose(form.Find<QComboBox>("cbbTCPOption"), "dst-addr");
        EXPECT_FALSE(form.Find<QLineEdit>("edtTCPUDPSrcMask")->isEnabled());
        Type(form.Find<QLineEdit>("edtTCPUDPDstPortMask"), QStringLiteral("FFFF"));
        Click(form.Find<QPushButton>("BT_Add"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        // The TCP option, the flag bit option (shown disabled) and the destination port mask; no ICMP,
        // IGMP, UDP or protocol ID option and no source port mask.
        EXPECT_EQ(
            SetsOf(NewSets()),
            (Sets{{Varbind(kIpv4, 2, "20", "4"), Varbind(kIpv4, 3, "20", "6E"), Varbind(kIpv4, 4, "20", "2"),
                   Varbind(kIpv4, 9, "20", "2"), Varbind(kIpv4, 10, "20", "4"), Varbind(kIpv4, 13, "20", "2"),
                   Varbind(kIpv4, 16, "20", "FFFF"), Varbind(kIpv4, 17, "20", "2")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
    });
    Destroy(kIpv4, 2, "20");
}

TEST_F(AclEgressDialogTest, Ipv4ProfileChecksComeBeforeTheListedNames) {
    WithForm<TEgressIPv4ProfileForm>("IPv4Profile1Click", [&](TEgressIPv4ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("1")); // listed, but the name is missing
        Click(form.Find<QPushButton>("BT_Add"));
        Type(form.Find<QLineEdit>("edtProfileID"), QStringLiteral("21"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eg-ip-tcp"));
        Click(form.Find<QPushButton>("BT_Add"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("new"));
        Choose(form.Find<QComboBox>("cbbIpAddMaskState"), "dst-src-ip-addr");
        Type(form.Find<QLineEdit>("edtIpAddMaskSrc"), QStringLiteral("255.255.255.0"));
        Click(form.Find<QPushButton>("BT_Add"));
        EXPECT_EQ(TakePromptTexts(),
                  (Texts{"Profile Name must be set.",
                         "There is already a record with the same Profile Name. Please modified it.",
                         "Please enter a valid Destination IPv4 Address Mask."}));
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(AclEgressDialogTest, Ipv6ProfileAddOfUdpWithTheSourcePortAndTheDestinationMask) {
    WithForm<TEgressIPv6ProfileForm>("IPv6Profile1Click", [&](TEgressIPv6ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtMaskID"), QStringLiteral("20"));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("n"));
        Choose(form.Find<QComboBox>("cbxMaskState"), "dst-ipv6-addr");
        EXPECT_FALSE(form.Find<QLineEdit>("edtSrcMask")->isEnabled());
        Type(form.Find<QLineEdit>("edtDstMask"), QStringLiteral("FFFFFFFFFFFFFFFF0000000000000000"));
        Choose(form.Find<QComboBox>("ProtoTypeCombo"), "udp");
        EXPECT_FALSE(form.Find<QComboBox>("TCPOptionCombo")->isEnabled());
        Choose(form.Find<QComboBox>("UDPOptionCombo"), "src-addr");
        EXPECT_FALSE(form.Find<QLineEdit>("DstPortEdit")->isEnabled());
        Type(form.Find<QLineEdit>("SourcePortEdit"), QStringLiteral("FFFF"));
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Varbind(kIpv6Profile, 2, "20", "4"), Varbind(kIpv6Profile, 3, "20", "6E"),
                         Varbind(kIpv6Profile, 5, "20", "2"),
                         Varbind(kIpv6Profile, 7, "20", "FFFFFFFFFFFFFFFF0000000000000000"),
                         Varbind(kIpv6Profile, 8, "20", "3"), Varbind(kIpv6Profile, 11, "20", "3"),
                         Varbind(kIpv6Profile, 12, "20", "FFFF")}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(form.Find<QLabel>("Static")->text(), QStringLiteral("4"));
    });
    Destroy(kIpv6Profile, 2, "20");
}

TEST_F(AclEgressDialogTest, Ipv6ProfileRefusesAMissingIdAndAListedName) {
    WithForm<TEgressIPv6ProfileForm>("IPv6Profile1Click", [&](TEgressIPv6ProfileForm& form) {
        ASSERT_TRUE(WaitIdle(form.ProfileRequest));
        Type(form.Find<QLineEdit>("edtProfileName"), QStringLiteral("eg-v6-tcp"));
        Click(form.Find<QPushButton>("AddButton"));
        Type(form.Find<QLineEdit>("edtMaskID"), QStringLiteral("20"));
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(),
                  (Texts{"IPv6 Profile ID must be set.",
                         "There is already a record with the same Profile Name. Please modify it."}));
        EXPECT_TRUE(NewSets().empty());
    });
}

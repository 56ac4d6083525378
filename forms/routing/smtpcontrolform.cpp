#include "forms/routing/smtpcontrolform.h"

#include "framework/progressformwrite.h"
#include "mib/oid_layer3.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QComboBox>

namespace Smtp = SmtpStatus;

namespace {

constexpr int32_t kSmtpDisabled = 2;
constexpr int32_t kSend = 1;
// Five seconds for every answer: the switch may take its time over the SMTP settings.
constexpr int32_t kTimeout = 500;

} // namespace

TSMTPControlForm::TSMTPControlForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "SMTPControlForm", .Width = 520, .Height = 330}) {
    setWindowTitle(QStringLiteral("SMTP Control Table: ") + ToWidgetText(DeviceAddress));
    SmtpRequest = AddRequest(
        {.Array = &Smtp::Array,
         .Fields =
             {{"SMTP Status", "CB_Status", Smtp::Status, FieldKind::Combo},
              {"Server Address", "Ed_SourceAddress", Smtp::ServerAddress, FieldKind::Edit, "%s"},
              {"Server Port", "Ed_SourcePort", Smtp::ServerPort, FieldKind::Edit, "%i{n0x65535l5a}"},
              {"Self Mail Address", "Ed_SelfMailAddress", Smtp::SelfMailAddress, FieldKind::Edit, "%s{l64}"},
              {"Test Message Subject", "ED_Subject", Smtp::TestMesssageSubject, FieldKind::Edit, "%s{l128}"},
              {"Test Message Content", "Ed_Content", Smtp::TestMessageContent, FieldKind::Edit, "%s{l512}"},
              {"Send Test Message", "CB_SendTest", Smtp::SendTestMessage, FieldKind::Combo},
              {"Send Test Message Status", "CB_SendTestStatus", Smtp::SendTestStatus, FieldKind::Combo}},
         .Buttons = {RefreshButton("Btn_Refresh"),
                     {.Name = "Btn_Set", .Caption = "Set", .Run = [this] { SetClick(); }},
                     CloseButton("Button1")}});
    SmtpRequest->Timeout = kTimeout;
    SmtpRequest->Control(Smtp::SendTestStatus)->setEnabled(false);
}

void TSMTPControlForm::SetClick() {
    if (SmtpRequest->ControlText(Smtp::ServerAddress).isEmpty() ||
        SmtpRequest->ControlText(Smtp::ServerPort).isEmpty()) {
        StatusLine.ShowText("Please Input Value!");
        return;
    }
    if (SmtpRequest->ShownOption(Smtp::SendTestMessage) == kSend) {
        if (!SendTestMail()) {
            return;
        }
    } else {
        // Everything but the test mail's trigger.
        SmtpRequest->Write({.Steps = {{.LeaveOut = {Smtp::SendTestMessage}}}});
    }
    // The values are read again, whatever was written; the test mail's own result is its status.
    SmtpRequest->StartRead();
}

bool TSMTPControlForm::SendTestMail() {
    if (SmtpRequest->ShownOption(Smtp::Status) == kSmtpDisabled) {
        ShowInformation(QStringLiteral("Enable SMTP first if you want send a mail"), this);
        return false;
    }
    if (AskOkCancel(QStringLiteral("To Send the mail may take a long time. Do you want to go on?"), this) ==
        PromptResult::Ok) {
        WriteWithProgress(*SmtpRequest, WriteStep{}, ReReadAfterWrite::Never,
                          {.Caption = "Send the mail Progress", .Prompt = "Send the mail is processing..."});
    }
    return true;
}

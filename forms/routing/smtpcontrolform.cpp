#include "forms/routing/smtpcontrolform.h"

#include "framework/progressformwrite.h"
#include "framework/validationlist.h"
#include "mib/oid_layer3.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QComboBox>

namespace Smtp = SmtpStatus;

namespace {

// Five seconds for every answer: the switch may take its time over the SMTP settings.
constexpr int32_t kSmtpTimeout = 500;

} // namespace

TSMTPControlForm::TSMTPControlForm(QWidget* owner) : TFeatureForm(owner, {.Width = 520, .Height = 330}) {
    setWindowTitle(QStringLiteral("SMTP Control Table: ") + ToWidgetText(DeviceAddress));
    SmtpRequest = AddRequest(
        {.Array = &Smtp::Array,
         .Fields = {{"SMTP Status", "CB_Status", Smtp::Status, FieldKind::Combo},
                    {.Name = "Ed_SourceAddress", .Var = Smtp::ServerAddress, .Rule = "%s"},
                    {.Name = "Ed_SourcePort", .Var = Smtp::ServerPort, .Rule = "%i{n0x65535l5a}"},
                    {.Name = "Ed_SelfMailAddress", .Var = Smtp::SelfMailAddress, .Rule = "%s{l64}"},
                    {"Test Message Subject", "ED_Subject", Smtp::TestMesssageSubject, FieldKind::Edit,
                     "%s{l128}"},
                    {.Name = "Ed_Content", .Var = Smtp::TestMessageContent, .Rule = "%s{l512}"},
                    {.Name = "CB_SendTest", .Var = Smtp::SendTestMessage, .Kind = FieldKind::Combo},
                    {"Send Test Message Status", "CB_SendTestStatus", Smtp::SendTestStatus,
                     FieldKind::Combo}},
         .Buttons = {RefreshButton("Btn_Refresh"),
                     {.Name = "Btn_Set", .Caption = "Set", .Run = [this] { SetClick(); }},
                     CloseButton("Button1")}});
    SmtpRequest->Timeout = kSmtpTimeout;
    SmtpRequest->Control(Smtp::SendTestStatus)->setEnabled(false);
}

void TSMTPControlForm::SetClick() {
    if (SmtpRequest->ControlText(Smtp::ServerAddress).isEmpty() ||
        SmtpRequest->ControlText(Smtp::ServerPort).isEmpty()) {
        StatusLine.ShowText("Please Input Value!");
        FocusFirstEmpty({SmtpRequest->Control(Smtp::ServerAddress), SmtpRequest->Control(Smtp::ServerPort)});
        return;
    }
    WriteOutcome outcome = WriteOutcome::Written;
    if (SmtpRequest->ShownOption(Smtp::SendTestMessage) == SendNoAction::Send) {
        if (!SendTestMail(outcome)) {
            return;
        }
    } else {
        // Everything but the test mail's trigger.
        outcome = SmtpRequest->Write({.Steps = {{.LeaveOut = {Smtp::SendTestMessage}}}});
    }
    // The values are read again, whatever was written (the test mail's own result is its status); a
    // write refused before anything was sent leaves what was typed, to be mended or written again.
    if (!KeepsWhatWasTyped(outcome)) {
        SmtpRequest->StartRead();
    }
}

bool TSMTPControlForm::SendTestMail(WriteOutcome& outcome) {
    if (SmtpRequest->ShownOption(Smtp::Status) == DisabledEnabledFrom2::Disabled) {
        ShowInformation(QStringLiteral("Enable SMTP first if you want send a mail"), this);
        return false;
    }
    if (AskOkCancel(QStringLiteral("To Send the mail may take a long time. Do you want to go on?"), this) ==
        PromptResult::Ok) {
        outcome = WriteWithProgress(
            *SmtpRequest, WriteStep{}, ReReadAfterWrite::Never,
            {.Caption = "Send the mail Progress", .Prompt = "Send the mail is processing..."});
    }
    return true;
}

#include "moc_smtpcontrolform.cpp"

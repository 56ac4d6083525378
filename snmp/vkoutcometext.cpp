#include "snmp/vkoutcometext.h"

std::string DeviceText(std::string_view address, uint16_t port) {
    return std::string(address) + ":" + std::to_string(port);
}

namespace {

std::string SwitchSuffix(std::string_view device) {
    return " (the switch at " + std::string(device) + ")";
}

} // namespace

std::string SwitchFailureMessage(std::string_view failure, std::string_view device) {
    return std::string(failure) + SwitchSuffix(device);
}

std::string FailureWithoutSwitch(std::string_view message, std::string_view device) {
    const std::string suffix = SwitchSuffix(device);
    const std::size_t at = message.find(suffix);
    if (at == std::string_view::npos) {
        return std::string(message);
    }
    return std::string(message.substr(0, at)) + std::string(message.substr(at + suffix.size()));
}

namespace {

// "<dialog> was closed before its write to the switch at <device>", which the closed-write texts go on.
std::string ClosedBeforeWrite(std::string_view dialog, std::string_view device) {
    return std::string(dialog) + " was closed before its write to the switch at " + std::string(device);
}

} // namespace

std::string ClosedDialogWriteMessage(std::string_view dialog, std::string_view device,
                                     std::string_view line) {
    return ClosedBeforeWrite(dialog, device) + " ended: " + FailureWithoutSwitch(line, device);
}

std::string ClosedDialogUnsentWriteMessage(std::string_view dialog, std::string_view device) {
    return ClosedBeforeWrite(dialog, device) + " was sent: nothing was written.";
}

std::string FailureHint(int32_t code) {
    switch (code) {
    case -310:
        return "The switch does not have the SNMPv3 engine ID the request was sent to: its engine ID has "
               "changed (a switch replaced, or reset to its factory settings). The next request learns the "
               "new one.";
    case -311:
        return "The switch's SNMPv3 engine boots and time are not the ones the request was sent with (the "
               "switch restarted). The next request learns them.";
    case -529:
        return "Its host reports that nothing listens at that port: check that the switch is on and its SNMP "
               "agent enabled, and that the address and port are the switch's.";
    default:
        return {};
    }
}

std::string TimeWentBackHint(long knownBoots, long reportedBoots) {
    const std::string what = reportedBoots < knownBoots
                                 ? "its SNMPv3 boot count went back from " + std::to_string(knownBoots) +
                                       " to " + std::to_string(reportedBoots) +
                                       ", as when its counter is reset or another switch carries "
                                       "the same engine ID"
                                 : "its SNMPv3 engine time went back with the same boot count, " +
                                       std::to_string(reportedBoots) +
                                       ", as when another switch carries the same engine ID";
    return "The switch refused the request as outside its time window: " + what +
           "; check that this is the switch meant. The next request learns its boot count and time.";
}

std::string BrokenReplyMessage(std::string_view tableText, std::string_view device, std::string_view reason) {
    std::string text(tableText);
    text += ' ';
    text += device;
    text += ": ";
    text += reason;
    text += '.';
    return text;
}

std::string PossiblyAppliedMessage(std::string_view failure) {
    return std::string(failure) + " The switch may have applied the change all the same.";
}

std::string RefusedWriteMessage(std::string_view failure, int32_t code) {
    std::string why;
    switch (code) {
    case -529:
        why = "the SET reached no SNMP agent";
        break;
    case -311:
        why = "the switch refused the SET as outside its time window";
        break;
    default:
        why = "every copy of the SET went to an engine ID the switch does not have, and it cannot "
              "authenticate such a request";
        break;
    }
    return std::string(failure) + " Nothing was applied: " + why + ".";
}

std::string IncompleteReadMessage(int32_t rows, std::string_view failure) {
    return std::to_string(rows) + (rows == 1 ? " row" : " rows") +
           " read; the rest could not be read: " + std::string(failure);
}

std::string UnansweredWriteMessage(std::string_view said, std::string_view device) {
    // The program knows only that no answer to the write came in time while this read's did: a switch
    // drops a request whose community it does not take, and a slow one answers after the time-out.
    return std::string(said) + " The switch at " + std::string(device) +
           " answered this read, but the write before it got no answer in time: the switch may not take "
           "the write community, or may be slow to answer writes.";
}

std::string UnansweredLaterSetMessage(std::string_view said, std::string_view device) {
    return std::string(said) + " The switch at " + std::string(device) +
           " answered this read, but a SET of the write before it got no answer in time, although the "
           "switch had answered the SETs before it, sent with the same write community: the switch may be "
           "slow to answer writes.";
}

std::string RefusedFieldMessage(std::string_view caption, std::string_view value) {
    return "The switch refused " + std::string(caption) + " (" +
           (value.empty() ? std::string("an empty value") : std::string(value)) + ").";
}

std::string KeptAsTypedMessage(std::string_view device, const std::vector<KeptField>& fields) {
    std::string text = "Kept as typed while the switch at " + std::string(device) + " was read: ";
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const KeptField& field = fields[k];
        text += (k == 0 ? "" : ", ") + field.Caption + " (the switch holds " +
                (field.SwitchValue.empty() ? std::string("an empty value") : field.SwitchValue) + ")";
    }
    return text + ". Refresh shows the switch's values.";
}

std::string InputLeftOutMessage(std::string_view device) {
    return "Not taken while the switch at " + std::string(device) +
           " was read: keys and clicks made before its values were shown. Make the change again on the "
           "values shown.";
}

std::string MissingObjectsMessage(std::string_view device, std::string_view answer) {
    return "The switch at " + std::string(device) + " does not have these objects (it answered " +
           std::string(answer) +
           " for each). Check the address and the port, and that the switch's firmware has this feature.";
}

std::string MissingObjectAnswer(uint8_t version) {
    return version == 0 ? "noSuchName" : "noSuchObject or noSuchInstance";
}

std::string LackingObjectsReason(const std::vector<std::string>& fields, std::string_view answer) {
    std::string names;
    for (const std::string& field : fields) {
        names += names.empty() ? "" : ", ";
        names += field;
    }
    return std::string("the switch does not have the object") + (fields.size() == 1 ? "" : "s") + " of " +
           names + ": its read answered " + std::string(answer) +
           ", and an object it does not have is never written; check that its firmware has this feature";
}

std::string LeftOutMessage(std::string_view device, std::string_view reason) {
    return "Not written to the switch at " + std::string(device) + ": " + std::string(reason) + ".";
}

std::string ResentWriteMessage(std::string_view device) {
    return "No answer came from the switch at " + std::string(device) +
           " in time, so the SET was sent again; it was then answered, and the switch may have applied the "
           "change twice.";
}

std::string ResentCreateMessage(std::string_view device) {
    return "No answer came from the switch at " + std::string(device) +
           " in time, so the SET that creates the row was sent again; it was then answered: the row was "
           "created once, as a copy that finds the row is refused.";
}

std::string CreatedByFirstCopyMessage(std::string_view device) {
    return "No answer came from the switch at " + std::string(device) +
           " in time, so the SET that creates the row was sent again; the switch refused that copy because "
           "the row then existed: the first copy had created it.";
}

std::string StepsTakenMessage(std::string_view device, std::string_view taken, std::string_view step,
                              bool inDoubt) {
    std::string text;
    if (!taken.empty()) {
        text = "Taken by the switch at " + std::string(device) + ": " + std::string(taken) + ".";
    }
    if (!step.empty()) {
        text += (text.empty() ? "" : " ") + std::string(inDoubt ? "In doubt: " : "Not taken: ") +
                std::string(step) + ".";
    }
    return text;
}

std::string NothingWrittenMessage(std::string_view device, std::string_view reason) {
    return "Nothing was written to the switch at " + std::string(device) + ": " + std::string(reason) + ".";
}

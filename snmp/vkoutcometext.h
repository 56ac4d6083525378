#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The texts that tell the user more than a message table can: which switch a failure concerns, which
// device sent a reply that does not fit its request and what was wrong with it, that a write whose
// outcome is unknown may have been applied, and that a table whose read failed part-way is incomplete.
// Each keeps the table's text as it stands and adds to it.

// "address:port".
std::string DeviceText(std::string_view address, uint16_t port);

// The failure of a request to a switch (a refusal, a time-out, an error of the exchange), naming the
// switch: "(SNMPClass) SNMP request timed out! (the switch at 10.90.90.90:161)".
std::string SwitchFailureMessage(std::string_view failure, std::string_view device);

// The failure without the switch SwitchFailureMessage named (what follows that, such as FailureHint's
// sentence, stays): for texts that name the switch themselves. A message that does not name the switch so
// is returned as it is.
std::string FailureWithoutSwitch(std::string_view message, std::string_view device);

// What a failure means and what to check, after its own text: an SNMPv3 report about the switch's engine,
// whose engine ID changed (-310, usmStatsUnknownEngineIDs: a switch replaced, or reset to its factory
// settings) or whose engine boots and time did (-311, usmStatsNotInTimeWindows: a restart); nothing
// listening at the switch's port (-529). Empty for any other code.
std::string FailureHint(int32_t code);

// What an authenticated usmStatsNotInTimeWindows report means whose engine boots (or, with the same boots,
// engine time) went back below those the program knew: "The switch refused the request as outside its
// time window: its SNMPv3 boot count went back from 11 to 2, ..."; said in place of FailureHint(-311).
std::string TimeWentBackHint(long knownBoots, long reportedBoots);

// A reply that does not fit its request: the table's text, then the device and the reason, for example
// "(SNMPClass) Invalid Pdu! 127.0.0.1:161: OID did not increase after 1.3.6.1.2.1.1.5.0.".
std::string BrokenReplyMessage(std::string_view tableText, std::string_view device, std::string_view reason);

// A write that failed in a way that leaves open whether the switch applied it.
std::string PossiblyAppliedMessage(std::string_view failure);

// A write refused before the switch could apply any copy of it, by the failure of the code: it does not
// have the SNMPv3 engine ID the write was sent to (-310), nothing listens at its port (-529), or it
// refused the write as outside its time window (-311).
std::string RefusedWriteMessage(std::string_view failure, int32_t code);

// A table read that failed after it had read rows: "12 rows read; the rest could not be read: ...".
std::string IncompleteReadMessage(int32_t rows, std::string_view failure);

// What a read answered by a switch that gave no answer to the write before it says: the read's own
// text, then that the switch answered this read but not that write in time, and the two causes that
// fit: a write community the switch does not take, or a switch slow to answer writes.
std::string UnansweredWriteMessage(std::string_view said, std::string_view device);

// The same after a write whose SETs before the one that got no answer the switch answered, with the
// same write community: that community is taken, and only a switch slow to answer writes fits.
std::string UnansweredLaterSetMessage(std::string_view said, std::string_view device);

// What the main window tells of a write whose dialog was closed before the write ended: "ARP Aging Time
// was closed before its write to the switch at 10.90.90.90:161 ended: Set: Ok! Receive at 14:03:07."
// `line` is the write's status line; the switch it names again is left out of it.
std::string ClosedDialogWriteMessage(std::string_view dialog, std::string_view device, std::string_view line);

// The same of a write that still waited its turn when its dialog was closed, and so was never sent: "ARP
// Aging Time was closed before its write to the switch at 10.90.90.90:161 was sent: nothing was written."
std::string ClosedDialogUnsentWriteMessage(std::string_view dialog, std::string_view device);

// A write answered only after it had been sent again: "No answer came from the switch at
// 10.90.90.90:161 in time, so the SET was sent again; it was then answered, and the switch may have
// applied the change twice."
std::string ResentWriteMessage(std::string_view device);

// A SET that creates a row, answered only after it had been sent again: one copy created the row, and
// a copy that comes after it finds the row and is refused, so nothing was applied twice.
std::string ResentCreateMessage(std::string_view device);

// A SET that creates a row whose copy sent again the switch refused because the row then existed (a row
// it did not hold before the write): the first copy, whose answer did not come, created it.
std::string CreatedByFirstCopyMessage(std::string_view device);

// Of a write of several steps that stopped at one: the steps the switch took before it, and that step,
// in doubt (the switch may have applied it) or not taken, each named by what it writes: "Taken by the
// switch at 10.90.90.90:161: Global State disabled, Voice VLAN ID 200. In doubt: Global State enabled."
// A part without names is left out; empty when both are.
std::string StepsTakenMessage(std::string_view device, std::string_view taken, std::string_view step,
                              bool inDoubt);

// The field whose binding a refused SET's error index names, with the value written: "The switch refused
// Cache Time Out (0)." (an empty value as "an empty value").
std::string RefusedFieldMessage(std::string_view caption, std::string_view value);

// What a read whose reply left fields as the user typed them while it was out says: "Kept as typed
// while the switch at 10.90.90.90:161 was read: ARP Aging Time (the switch holds 1). Refresh shows the
// switch's values." Each field with the value the switch gave it.
struct KeptField {
    std::string Caption;
    std::string SwitchValue;
};
std::string KeptAsTypedMessage(std::string_view device, const std::vector<KeptField>& fields);

// What a read says of the keys and clicks the user made on its window before it showed the switch's
// values, which were not taken: "Not taken while the switch at 10.90.90.90:161 was read: keys and clicks
// made before its values were shown. Make the change again on the values shown."
std::string InputLeftOutMessage(std::string_view device);

// A write that sent nothing: "Nothing was written to the switch at 10.90.90.90:161: <reason>."
std::string NothingWrittenMessage(std::string_view device, std::string_view reason);

// A read whose every variable the switch answered with noSuchObject or noSuchInstance, or, in SNMPv1,
// noSuchName (`answer` names what the switch answered).
std::string MissingObjectsMessage(std::string_view device, std::string_view answer);

// What the switch answers for an object it does not have, by the SNMP version: "noSuchName" in
// SNMPv1, else "noSuchObject or noSuchInstance".
std::string MissingObjectAnswer(uint8_t version);

// Why a write left out fields: "the switch does not have the object of Poll Interval: its read
// answered noSuchObject or noSuchInstance, and an object it does not have is never written; check that
// its firmware has this feature". The fields are named in order.
std::string LackingObjectsReason(const std::vector<std::string>& fields, std::string_view answer);

// A write that sent the rest but left out what the reason says: "Not written to the switch at
// 10.90.90.90:161: <reason>."
std::string LeftOutMessage(std::string_view device, std::string_view reason);

#pragma once

#include "snmp/netsnmp/session.h"
#include "snmp/snmpsettings.h"
#include "snmp/vksnmperror.h"
#include "snmp/vksnmpvarlist.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Handles the session's pending events directly when the event pump cannot (its timer is off because
// the caller runs inside one of its ticks), unless the pump is held. For loops that wait for completions.
void ProcessSessionEventsWhenPumpIsOff();

// The request engine inside every request object: one agent's target settings and one variable list,
// turned into GET, GET-NEXT and SET requests on the program's session, blocking or with a completion,
// and the replies turned back into the list's value texts.
//
// A table is read by a walk: every step is one GET-NEXT that carries the next OID of every readable
// column, and a step that produced a row hands it to the caller. The engine takes one step per call; the
// caller (the request front door) decides when to take the next one.
//
// A reply is checked against the request it answers before anything is stored: a reply with other
// bindings than were asked for, an OID that goes backwards, a value of the wrong type for its column or
// an exception value from an SNMPv1 agent ends the step with -411 and leaves the list as it was; the
// reply of a SET must answer each binding written, in order. Every step of a walk starts all columns
// from the row delivered last, and a row is the lowest row index that a column still inside its subtree
// returned; a column that returned a later row has no value in this row ("(NOTDONE)") and is asked
// again in the next step. So every step moves strictly forward, and the walk ends when no column
// advanced inside its subtree. A noSuchObject or noSuchInstance at an OID that advanced inside its
// column is the value of that one cell, shown as such; the walk goes on.
//
// An SNMPv1 agent answers a GET-NEXT past the last object of its view with noSuchName for the first
// binding that has no next object. In a walk that column has ended: the step is sent again without it
// (from the same OIDs, so no row is lost or read twice), the column holds no value in the rows that
// follow and is asked no more, and the walk whose every column has ended is complete. A GET of scalars
// or given instances that an SNMPv1 agent answers noSuchName names the one variable it lacks: the GET is
// sent again without it, until the agent answers the rest (or none is left), and the variable reads as
// "(noSuchName)", as noSuchObject and noSuchInstance read in SNMPv2c. noSuchName in SNMPv2c or v3, for
// a SET or a GET-NEXT of given instances, or naming no binding of the request, is a failure.
//
// The message of every failure of a request names the switch it concerns ("address:port").
class VkSNMPRequest {
public:
    using ErrorHookFunction = void (*)(VkSNMPError* error);
    // The caller's completion of an asynchronous send: its data, the outcome and the variable list.
    using Completion = void (*)(void* data, VkSNMPError* error, VkSNMPVarList* list);

    // Longest wait of the destructor for completions still outstanding.
    static constexpr int kDestructorWaitMilliseconds = 6000;

    VkSNMPRequest();
    // Clears Active, waits (processing window messages) while completions are outstanding, at most
    // kDestructorWaitMilliseconds, and cancels the sends still outstanding: their replies are dropped.
    virtual ~VkSNMPRequest();
    VkSNMPRequest(const VkSNMPRequest&) = delete;
    VkSNMPRequest& operator=(const VkSNMPRequest&) = delete;

    // Told of failures found while sending, and while reading in blocking mode.
    ErrorHookFunction ErrorHook = nullptr;
    // With a list of kind MVT_SV: read by GET-NEXT instead of GET.
    uint8_t UseGetNext = 0;
    // Reply time-out in units of 10 ms, and retransmissions.
    int32_t Timeout = 0;
    int32_t Retries = 1;
    VkSNMPDevice Device;
    VkSNMPScope Scope;
    VkSNMPSecurity Security;
    VkSNMPVarList VarList;
    // Condition every walked row must satisfy.
    std::string RowFilter;
    // 0 refuses every send and ends a walk at its next step.
    uint8_t Active = 1;
    // Asynchronous sends whose completion has not run yet.
    int32_t PendingCallbacks = 0;
    uint64_t FailureCount = 0;
    // 1 while a SET is sent after SETs of the same write (one press, through this request or another)
    // that the switch answered, sent with the same write community: should this one get no answer, the
    // read after it does not point to a community the switch does not take.
    uint8_t WriteCommunityAnswered = 0;
    // 1 while a SET is sent that creates a row the switch did not hold when the table was read (its row
    // status createAndGo or createAndWait). A copy sent again after a time-out cannot create the row
    // twice: one the switch refuses with inconsistentValue has found the row the first copy created, and
    // the SET succeeded (LastSetRetryFoundRow).
    uint8_t SetCreatesRow = 0;

    // Copies the session defaults (agent, scope, security, time-out, retransmissions) into the request.
    void LoadDefaults();

    // One blocking read step: `first` builds the first request, otherwise the next walk step. `ok` tells
    // whether the step succeeded; the result whether a walk goes on (a row was read). A step whose
    // column an SNMPv1 agent ends is sent again without it within the call.
    bool Get(bool& ok, bool first);
    // The same request with a completion; returns at once. `ok` tells whether it was sent.
    void GetAsync(bool& ok, Completion completion, void* data, bool first);

    // One blocking SET of every writable variable. `positions` (comma-separated variable positions)
    // limits the SET to those variables; `source`, when given, supplies the value text for each place of
    // that list. The list is as it was before the call afterwards. On failure `record` (when given) gets
    // Code, Message and FailureCount; a reply that does not answer each binding written, in order, is
    // such a failure (-411, its outcome unknown). With parseReply the reply's bindings are read as after
    // a read, and the result is as for Get; else false. A SET that would carry no binding is not sent:
    // the application exception says that nothing was written, and why.
    bool Set(bool& ok, VkSNMPError* record, bool parseReply, std::string_view positions = {},
             const std::vector<std::string>* source = nullptr);
    // The same SET with a completion; `isRead` asks for the reply's bindings to be read.
    void SetAsync(bool& ok, Completion completion, void* data, bool isRead, std::string_view positions = {},
                  const std::vector<std::string>* source = nullptr);

    // Clears Active and cancels the sends still outstanding: their completions never come and their
    // replies are dropped. For a request whose window closes and must not wait for an agent that does
    // not answer.
    void CancelOutstanding();

    bool AcceptRow();
    bool AcceptFilter(std::string_view condition);
    uint64_t GetFailureCount() const { return FailureCount; }
    // The record of the last failure that was counted: of a read (which was told to ErrorHook as well)
    // or of a blocking SET (which its caller reports).
    const VkSNMPError& LastFailure() const { return lastFailure_; }

    // Replaceable conversions: expressions, row-index parts, value texts and row filters.
    virtual std::string ExpandExpression(std::string_view expression, uint8_t quoteStrings,
                                         std::string_view marker);
    virtual std::string ParseIndexPart(int i, std::string_view rest);
    virtual std::string IndexPartToOid(int i);
    virtual void StoreVbValue(int i, const snmpa::Vb& vb);
    virtual void LoadVbValue(int i, snmpa::Vb& vb);
    virtual void NormalizeValue(int i, uint8_t mode);
    virtual bool EvaluateFilter(std::string_view condition);
    // True when a walked column has left its subtree (returned does not lie below base) or did not move
    // (returned equals lastOid). Lists of kinds SVT_SV and MVT_SV have no done columns. The OIDs are
    // compared by their sub-identifiers; a base that is no OID stands as the empty OID.
    virtual bool IsColumnDone(const snmpa::Oid& base, const VkOidText& lastOid, const snmpa::Oid& returned);

    // The target of the request's settings, aimed at the switch's IPv4 address; raises -509 for an
    // address that is no IPv4 address and no resolvable name. A step of a walk after its first
    // (`walkStep`) keeps the address the walk resolved while the address text stays the same: a host
    // name goes to the resolver once per read, not once per row with the window waiting each time.
    snmpa::Target BuildTarget(bool walkStep = false);
    // The PDU of mode 0 (first read), 1 (walk step) or 2 (SET). Raises -510 for a walk step of a scalar
    // list and -515 for a SET of an unknown kind.
    snmpa::Pdu BuildPdu(int mode);
    // Splits a dotted row index into the index variables' values; raises -514 when it is too short.
    void ParseRowIndex(std::string_view text);
    // The dotted row index built from the index variables' values.
    std::string RowIndexText();

    // How a reply went: the read ended (a scalar result, or a walk step in which no column advanced
    // inside its subtree), a walk row is ready, or the reply does not match its request and nothing was
    // stored.
    enum class StepResult { Ended, Row, Mismatch };
    // Checks a reply against the OIDs that a request of the type sent for the variables it asked (in
    // list order: the k-th binding belongs to the k-th of them), and reads it into those variables.
    // What the list's flags say now does not count: a write prepared while the request was out may have
    // marked variables since. Conversion failures are raised (-511, -514, -518).
    StepResult ReadReply(const snmpa::Pdu& reply, const std::vector<snmpa::Oid>& sent,
                         const std::vector<int>& asked, snmpa::PduType type);
    // The same for a request that asked every variable a read asks now.
    StepResult ReadReply(const snmpa::Pdu& reply, const std::vector<snmpa::Oid>& sent, snmpa::PduType type);
    // How many replies were read into the list so far: a caller that holds values across a wait learns
    // whether a read landed meanwhile.
    uint64_t RepliesRead() const { return repliesRead_; }
    // The variables whose values the last reply read into the list set (those it asked, and of scalars
    // those an SNMPv1 agent answered noSuchName for), in list order.
    const std::vector<int>& VariablesRead() const { return variablesRead_; }
    // Why ReadReply refused the last reply it refused ("OID did not increase after ...").
    const std::string& MismatchReason() const { return mismatchReason_; }
    // True when the last reply read for a list of scalars or given instances (kinds SVT_SV and MVT_SV)
    // held noSuchObject or noSuchInstance for every variable asked (or an SNMPv1 agent answered
    // noSuchName for each): the switch has none of them.
    bool NoObjectRead() const { return noObjectRead_; }
    // True when the last read of scalars or given instances that asked variable i found that the switch
    // does not have it (noSuchObject, noSuchInstance, or an SNMPv1 noSuchName). Kept until a read asks
    // it again, whatever the value text shows meanwhile (a user may have typed over it).
    bool SwitchLacks(int i) const;
    // True when the last SET built was not sent because it would have carried no binding.
    bool LastSetCarriedNothing() const { return lastSetCarriedNothing_; }
    // True when the last SET got no answer in time and went out again: whatever answer then came may be
    // either copy's, and the switch may have applied the change twice.
    bool LastSetResent() const { return lastSetResent_; }
    // True when the last SET created a row with its first copy: the copy sent again was refused because
    // the row then existed (SetCreatesRow).
    bool LastSetRetryFoundRow() const { return lastSetRetryFoundRow_; }
    // A binding of the last SET built: its variable and the value text it carried.
    struct SetBinding {
        int Var = -1;
        std::string Value;
    };
    // The binding of the last SET that an agent's error index names (1 for the first), as the refusal of
    // that SET points at it; nothing for index 0 (no binding named) or one past the bindings.
    std::optional<SetBinding> SetBindingAt(int32_t errorIndex) const;

protected:
    // The value text of a column that has no value in the row a walk step delivered.
    static constexpr const char* kNotDone = "(NOTDONE)";

    // Why a SET carries no binding, for the message that says nothing was written: "no variable of the
    // list was given a value to write", or what a subclass knows better.
    virtual std::string NothingToWriteReason() const;

    // What a read says at its end, with what its answer told of the write before it: when this read
    // was answered by the switch at which the SET before it got no answer (SNMPv1 or v2c), that the
    // switch answers reads but dropped the write, and to check the write community. The time-out of a
    // write alone never says so: the switch may be down or slow. Said once; false when nothing was
    // added.
    bool AddDroppedWriteHint(std::string& text);

    // Refuses new sends from here on and waits for the completions still outstanding, processing window
    // messages and the session's events, at most kDestructorWaitMilliseconds. A second call returns at
    // once. Completions that arrive after this call are dropped; the derived destructors call it first,
    // so that no completion reaches a half-destroyed object.
    void BeginClose();
    bool IsClosing() const { return closing_; }
    // A write begins: LastSetCarriedNothing speaks of it, not of an earlier one, also when it fails
    // before its SET is built.
    void ForgetLastSet() {
        lastSetCarriedNothing_ = false;
        lastSetResent_ = false;
        lastSetRetryFoundRow_ = false;
    }

private:
    struct CompletionContext;

    void OnAsyncResponse(const snmpa::Outcome& outcome, uint64_t key);
    void CancelSends();

    snmpa::PduType ReadType() const;
    // For a list of an unknown kind: counts and reports -515, clears ok and returns true.
    bool RefuseUnknownKind(bool& ok);
    // The variables a read asks, in list order, into readable_: the k-th binding of a read belongs to the
    // k-th of them.
    void ListReadableVariables();
    // BuildPdu; a read (mode 0 or 1) asks only the variables among `askOnly` (when given) that the walk
    // has not ended, whatever their flags say now. The variables a read PDU asks go to askedByPdu_.
    snmpa::Pdu BuildPdu(int mode, const std::vector<int>* askOnly);
    bool IsAskedAmong(int i, const std::vector<int>* askOnly) const;
    // The base OID of variable i; the empty OID for a base that is no OID.
    const snmpa::Oid& BaseOrEmpty(int i) const;
    // The OID a read asks for variable i: its base (with ".0" for a scalar) on the first step, its last
    // OID on a walk step.
    snmpa::Oid ReadOid(int i, bool first) const;
    // ParseRowIndex with the row index as sub-identifiers too, when it is an OID.
    void ParseRowIndex(std::string_view text, std::optional<std::span<const uint32_t>> row);
    // Whether variable i is asked in a read: readable, and not a column the current walk has ended.
    bool IsAsked(int i) const;
    // Whether the agent has ended variable i's column (or, of scalars, answered noSuchName for it).
    bool IsEnded(int i) const;
    // Whether any of the variables a request asked is still to be asked (its column not ended).
    bool AnyColumnLeft(const std::vector<int>& asked) const;
    // For an SNMPv1 walk step (or GET of scalars or given instances) that the agent answered
    // noSuchName: marks the column (the variable among those the request asked) of the binding the error
    // index names as ended and returns true. False (nothing marked) for any other failure.
    bool EndColumnNamedBy(int code, int32_t errorIndex, snmpa::PduType type, const std::vector<int>& asked);
    // The read of scalars or given instances whose every variable an SNMPv1 agent answered noSuchName:
    // each reads as "(noSuchName)".
    void ReadNoneLeft(snmpa::PduType type);
    // Keeps whether the switch lacks variable i's object, as a read just found.
    void NoteLacking(int i, bool lacks);
    // A reply was read into the list: counts it and keeps which variables it set.
    void NoteVariablesRead();
    // Sends the step of `context` again without the columns that have ended. False when it could not be
    // sent: `record` then holds the failure.
    bool ResendWithoutEndedColumn(const CompletionContext& context, VkSNMPError& record);
    void Report(VkSNMPError& record);
    // The failure of a reply that does not fit its request, with the device and the reason.
    VkSNMPError MismatchRecord(std::string_view address, uint16_t port) const;
    // A walk that fails after rows were read keeps them; its record counts them and says so.
    void NoteRowsKept(VkSNMPError& record) const;
    // Whether a SET that failed with this code may have been applied all the same.
    static bool IsUnknownSetOutcome(int code, const snmpa::Delivery& delivery);
    static void NoteUnknownOutcome(VkSNMPError& record);
    // Judges the outcome of a SET as it was delivered: whether it was sent again, a copy of a create
    // that found the row its first copy made (a success), an outcome left unknown, and what a read after
    // a SET without an answer may tell (NoteWriteOutcome).
    void JudgeSetOutcome(VkSNMPError& record, const snmpa::Delivery& delivery, std::string_view address,
                         uint16_t port);
    // After a SET that got no answer: a read answered by the same switch shows that the switch answers
    // reads but dropped the write; a read that times out tells nothing, and ends the question.
    void NoteReadAnswer(int statusCode, std::string_view address, uint16_t port);
    // Keeps the switch at which an SNMPv1 or v2c SET got no answer, until a read tells more; any other
    // outcome of a SET ends the question.
    void NoteWriteOutcome(const VkSNMPError& record, std::string_view address, uint16_t port);
    // Counts a failed blocking SET, keeps it as the last failure and copies it into the caller's record.
    void CountSetFailure(const VkSNMPError& outcome, int32_t errorIndex, VkSNMPError* record);
    void ApplyPositions(std::string_view positions, const std::vector<std::string>* source);
    // A SET of no binding is not sent: raises the application exception that says nothing was written
    // to the switch, and why.
    void RefuseEmptySet(const snmpa::Pdu& pdu);
    // Sends with a completion; `asked` are the variables whose values the reply answers (read with it).
    void SendAsync(bool& ok, const snmpa::Target& target, snmpa::PduType type, snmpa::Pdu pdu,
                   Completion completion, void* data, bool isRead, bool first, std::vector<int> asked);

    // Rows the current walk has read so far.
    int32_t rowsRead_ = 0;
    // The switch's address as BuildTarget last resolved it, and the text it was resolved from.
    std::string resolvedFrom_;
    std::string resolvedAddress_;
    std::string mismatchReason_;
    bool noObjectRead_ = false;
    bool lastSetCarriedNothing_ = false;
    bool lastSetResent_ = false;
    bool lastSetRetryFoundRow_ = false;
    // The switch ("address:port") at which the last SET got no answer, until a read tells whether it
    // answers at all; empty otherwise.
    std::string writeUnansweredAt_;
    // The switch that answered a read sent after that SET: it drops writes, not reads. Said once, at the
    // end of that read.
    std::string writeDroppedBy_;
    // That SET followed SETs of its write that the switch answered (WriteCommunityAnswered).
    bool writeUnansweredAfterAnswers_ = false;
    // The asynchronous sends whose completion is still to come.
    std::vector<CompletionContext> outstanding_;
    uint64_t nextContextKey_ = 1;
    VkSNMPError lastFailure_;
    bool closing_ = false;
    // The columns of the current walk that the agent has ended (noSuchName in SNMPv1), by variable; of
    // a read of scalars or given instances, the variables it answered noSuchName for.
    std::vector<uint8_t> columnEnded_;
    // The objects (base OIDs) that the last read asking each found the switch does not have.
    std::vector<std::string> lacking_;
    // The variables the last read PDU built asks, in list order.
    std::vector<int> askedByPdu_;
    // The bindings of the last SET PDU built, in order.
    std::vector<SetBinding> setBindings_;
    uint64_t repliesRead_ = 0;
    std::vector<int> variablesRead_;
    // Buffers of one reply's reading, kept from step to step.
    std::vector<int> readable_;
    std::vector<uint8_t> storeBinding_;
    std::string rowText_;
};

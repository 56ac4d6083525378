#include "snmp/vksnmprequest.h"

#include "platform/appexception.h"
#include "platform/blockingwait.h"
#include "snmp/messagetables.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/netsnmp/udpaddress.h"
#include "snmp/snmpeventprocessor.h"
#include "snmp/snmpsession.h"
#include "snmp/vkbindingfit.h"
#include "snmp/vknametables.h"
#include "snmp/vknumlist.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vkrowindex.h"
#include "snmp/vkvaluetext.h"
#include "snmp/vkvarexpression.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

using snmpa::Oid;
using snmpa::Pdu;
using snmpa::PduType;
using snmpa::SmiType;
using snmpa::Vb;
namespace status = snmpa::status;

namespace {

constexpr int kInvalidAddress = -509;
constexpr int kGetNextOfScalars = -510;
constexpr int kBadItemType = -515;
constexpr int kBrokenReply = -411;
constexpr int kNoSuchName = -102;

Oid ParseOidOrEmpty(std::string_view text) {
    return Oid::Parse(text).value_or(Oid());
}

// True when `a` sorts before `b`, sub-identifier by sub-identifier.
bool IdsBefore(std::span<const uint32_t> a, std::span<const uint32_t> b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

std::vector<Oid> OidsOf(const Pdu& pdu) {
    std::vector<Oid> oids;
    oids.reserve(pdu.Vbs.size());
    for (const Vb& vb : pdu.Vbs) {
        oids.push_back(vb.GetOid());
    }
    return oids;
}

VkSNMPError MappedRecord(int statusCode) {
    VkSNMPError record;
    int code = 0;
    MapSnmpError(statusCode, code, record.Message);
    record.Code = code;
    return record;
}

// The record of a failure to send a request to the switch: the status's text, naming the switch.
VkSNMPError SendFailureRecord(int statusCode, std::string_view address, uint16_t port) {
    VkSNMPError record = MappedRecord(statusCode);
    record.Message = SwitchFailureMessage(record.Message, DeviceText(address, port));
    return record;
}

// The record of a request's outcome status and of how far the request got. A failure names the switch it
// concerns and says what it means; the session reports a datagram it could not decode as -411, which says
// so.
VkSNMPError OutcomeRecord(int statusCode, std::string_view address, uint16_t port,
                          const snmpa::Delivery& delivery) {
    VkSNMPError record = MappedRecord(statusCode);
    if (statusCode == status::InvalidPdu) {
        record.Message =
            BrokenReplyMessage(record.Message, DeviceText(address, port), "the reply could not be decoded");
    } else if (record.Code != 0) {
        record.Message = SwitchFailureMessage(record.Message, DeviceText(address, port));
        const std::string hint = delivery.EngineTimeWentBack
                                     ? TimeWentBackHint(delivery.EngineTimeWentBack->KnownBoots,
                                                        delivery.EngineTimeWentBack->ReportedBoots)
                                     : FailureHint(record.Code);
        if (!hint.empty()) {
            record.Message += " " + hint;
        }
    }
    record.EngineUndiscovered = delivery.EngineUndiscovered ? 1 : 0;
    return record;
}

// Why a value does not fit its variable: "1.3.6.1.2.1.1.3.0: OCTET STRING for syntax timeticks".
std::string WrongTypeReason(const Vb& vb, int32_t syntax) {
    return vb.GetOid().ToString() + ": " + snmpa::SmiTypeName(vb.Type()) + " for syntax " +
           SyntaxNames.ValueToLabel(std::to_string(syntax));
}

// Whether a status is the switch's own answer: a reply without error, or with an agent error status.
bool IsAgentAnswer(int statusCode) {
    return statusCode == status::Success || (statusCode >= 1 && statusCode <= 19);
}

// Why the reply of a SET does not answer the bindings that were written; empty when it answers each of
// them, in order.
std::string SetReplyMismatch(const Pdu& reply, const std::vector<Oid>& sent) {
    if (reply.Vbs.size() != sent.size()) {
        return std::to_string(sent.size()) + (sent.size() == 1 ? " binding" : " bindings") + " written, " +
               std::to_string(reply.Vbs.size()) + " answered";
    }
    for (std::size_t k = 0; k < sent.size(); ++k) {
        if (reply.Vbs[k].GetOid() != sent[k]) {
            return "wrote " + sent[k].ToString() + ", answered " + reply.Vbs[k].GetOid().ToString();
        }
    }
    return std::string();
}

snmpa::Session& RequireSession() {
    if (SnmpSession == nullptr) {
        RaiseLibraryError(VkCode::CannotCreateSession);
    }
    return *SnmpSession;
}

// A blocking send: while it waits, the windows stay painted and answer the window system, and nothing
// else runs: the event pump is held (no other request's completion) and the program's deferred work and
// the user's input wait for the answer (platform/blockingwait.h).
int SendBlocking(PduType type, const snmpa::Target& target, Pdu& pdu, snmpa::Delivery* delivery = nullptr) {
    snmpa::Session& session = RequireSession();
    const SnmpPumpHold pump;
    const BlockingWait::Waiting waiting;
    return session.Send(type, target, pdu, delivery);
}

// Restores a variable list from the copy taken at construction when it goes out of scope, unless it has
// been restored already.
class VarListRestore {
public:
    explicit VarListRestore(VkSNMPVarList& list) : list_(list), saved_(list) {}
    ~VarListRestore() { Restore(); }
    VarListRestore(const VarListRestore&) = delete;
    VarListRestore& operator=(const VarListRestore&) = delete;

    void Restore() {
        if (!restored_) {
            restored_ = true;
            list_ = saved_;
        }
    }

private:
    VkSNMPVarList& list_;
    VkSNMPVarList saved_;
    bool restored_ = false;
};

} // namespace

// What one asynchronous send needs when its completion comes: the caller's completion and data, whether
// the reply is read, and what was sent, so that the reply can be checked against it. Kept by the engine
// under a key of its own, which is all the session's completion carries.
struct VkSNMPRequest::CompletionContext {
    uint64_t Key = 0;
    Completion UserCompletion = nullptr;
    void* UserData = nullptr;
    bool IsRead = false;
    // A read's first step (its columns asked at their base OIDs), not a later step of a walk.
    bool First = false;
    PduType Type = PduType::Get;
    std::vector<Oid> Sent;
    // The variables the reply answers, as they were when the request was sent.
    std::vector<int> Asked;
    snmpa::RequestId Id = 0;
};

VkSNMPRequest::VkSNMPRequest() : Timeout(SnmpDefaults.Timeout) {
    LoadDefaults();
}

VkSNMPRequest::~VkSNMPRequest() {
    BeginClose();
    CancelSends();
}

void VkSNMPRequest::BeginClose() {
    if (closing_) {
        return;
    }
    Active = 0;
    closing_ = true;
    QElapsedTimer clock;
    clock.start();
    while (PendingCallbacks > 0 && clock.elapsed() < kDestructorWaitMilliseconds) {
        const int left = kDestructorWaitMilliseconds - static_cast<int>(clock.elapsed());
        QCoreApplication::processEvents(QEventLoop::AllEvents, std::clamp(left, 1, 20));
        ProcessSessionEventsWhenPumpIsOff();
    }
}

void VkSNMPRequest::CancelSends() {
    if (SnmpSession != nullptr) {
        for (const CompletionContext& context : outstanding_) {
            SnmpSession->Cancel(context.Id);
        }
    }
    outstanding_.clear();
}

void VkSNMPRequest::CancelOutstanding() {
    Active = 0;
    CancelSends();
    PendingCallbacks = 0;
}

void ProcessSessionEventsWhenPumpIsOff() {
    // The pump does not tick while this runs inside one of its ticks (a completion that waits), nor when
    // it was stopped; the session's events are then handled here. A held pump is left alone: a blocking
    // request is running.
    SnmpEventProcessor& pump = SnmpEventProcessor::Instance();
    if (SnmpSession != nullptr && !pump.IsRunning() && !pump.IsHeld()) {
        SnmpSession->ProcessPendingEvents();
    }
}

void VkSNMPRequest::LoadDefaults() {
    Device = SnmpDefaults.Device;
    Scope = SnmpDefaults.Scope;
    Security = SnmpDefaults.Security;
    Timeout = SnmpDefaults.Timeout;
    Retries = SnmpDefaults.Retries;
}

// ----------------------------------------------------------------------------------------------------
// Replaceable conversions

std::string VkSNMPRequest::ExpandExpression(std::string_view expression, uint8_t quoteStrings,
                                            std::string_view marker) {
    return ::ExpandExpression(VarList, expression, quoteStrings != 0, marker);
}

std::string VkSNMPRequest::ParseIndexPart(int i, std::string_view rest) {
    return ::ParseIndexPart(VarList, i, rest);
}

std::string VkSNMPRequest::IndexPartToOid(int i) {
    return ::IndexPartToOid(VarList, i);
}

void VkSNMPRequest::StoreVbValue(int i, const Vb& vb) {
    ::StoreVbValue(VarList, i, vb);
}

void VkSNMPRequest::LoadVbValue(int i, Vb& vb) {
    ::LoadVbValue(VarList, i, vb);
}

void VkSNMPRequest::NormalizeValue(int i, uint8_t mode) {
    ::NormalizeValue(VarList, i, mode);
}

bool VkSNMPRequest::EvaluateFilter(std::string_view condition) {
    return ::EvaluateFilter(VarList, condition);
}

bool VkSNMPRequest::IsColumnDone(const Oid& base, const VkOidText& lastOid, const Oid& returned) {
    if (!IsWalkKind(VarList.Kind)) {
        return false;
    }
    if (returned.Size() <= base.Size() || !returned.StartsWith(base)) {
        return true;
    }
    const Oid* last = lastOid.Ids();
    return last != nullptr && !last->Empty() && returned == *last;
}

bool VkSNMPRequest::AcceptRow() {
    return EvaluateFilter(RowFilter);
}

bool VkSNMPRequest::AcceptFilter(std::string_view condition) {
    return EvaluateFilter(condition);
}

// ----------------------------------------------------------------------------------------------------
// Targets, PDUs and row indexes

snmpa::Target VkSNMPRequest::BuildTarget(bool walkStep) {
    if (!walkStep || resolvedAddress_.empty() || resolvedFrom_ != Device.Address) {
        resolvedAddress_.clear();
        const auto address = snmpa::ResolveIpv4(Device.Address);
        if (!address) {
            throw AppException(SwitchFailureMessage(LibraryMessage(kInvalidAddress),
                                                    DeviceText(Device.Address, Device.Port)),
                               kInvalidAddress);
        }
        resolvedAddress_ = snmpa::UdpEndpoint{*address, 0}.AddressText();
        resolvedFrom_ = Device.Address;
    }
    snmpa::Target target;
    target.Address = resolvedAddress_;
    target.Port = Device.Port;
    target.Version = Security.Version;
    target.Retries = Retries;
    target.Timeout = Timeout;
    if (Security.Version == snmpa::kVersion3) {
        target.SecurityModel = Security.SecurityModel;
        target.SecurityName = Security.SecurityName;
        target.AuthProtocol = Security.AuthProtocol;
        target.PrivProtocol = Security.PrivProtocol;
        target.AuthPassword = Security.AuthPassword;
        target.PrivPassword = Security.PrivPassword;
    } else {
        target.ReadCommunity = Security.ReadCommunity;
        target.WriteCommunity = Security.WriteCommunity;
    }
    return target;
}

Oid VkSNMPRequest::ReadOid(int i, bool first) const {
    const VkSNMPVar& var = VarList.Item(i);
    if (!first) {
        const Oid* last = var.lastOid.Ids();
        return last != nullptr ? *last : Oid();
    }
    const Oid* base = VarList.BaseIds(i);
    if (base == nullptr) {
        // A base that is no OID; with the instance of a scalar it may still read as one.
        return VarList.Kind == SVT_SV ? ParseOidOrEmpty(VarList.BaseOid(i) + ".0") : Oid();
    }
    Oid oid = *base;
    if (VarList.Kind == SVT_SV) {
        oid.Append(0);
    }
    return oid;
}

Pdu VkSNMPRequest::BuildPdu(int mode) {
    return BuildPdu(mode, nullptr);
}

bool VkSNMPRequest::IsAskedAmong(int i, const std::vector<int>* askOnly) const {
    if (askOnly == nullptr) {
        return IsAsked(i);
    }
    return !IsEnded(i) && std::find(askOnly->begin(), askOnly->end(), i) != askOnly->end();
}

Pdu VkSNMPRequest::BuildPdu(int mode, const std::vector<int>* askOnly) {
    Pdu pdu;
    pdu.SecurityLevel = Security.SecurityLevel;
    pdu.ContextName = Scope.ContextName;
    pdu.ContextEngineId = Scope.ContextEngineID;
    pdu.Vbs.reserve(static_cast<std::size_t>(VarList.Count()));
    const uint8_t kind = VarList.Kind;
    if (mode == 0 || mode == 1) {
        askedByPdu_.clear();
    } else {
        setBindings_.clear();
    }
    for (int i = 0; i < VarList.Count(); ++i) {
        if (mode == 0 || mode == 1) {
            if (!IsAskedAmong(i, askOnly)) {
                continue;
            }
            if (mode == 1 && (kind == SVT_SV || kind == MVT_SV)) {
                RaiseLibraryError(kGetNextOfScalars);
            }
            pdu.Vbs.emplace_back(ReadOid(i, mode == 0));
            askedByPdu_.push_back(i);
            if (mode == 0) {
                VarList.Item(i).lastOid.clear();
            }
            continue;
        }
        if (IsWalkKind(kind) && i < VarList.IndexCount) {
            continue; // index columns form the row instance and are never written
        }
        if (!VarList.IsWritable(i)) {
            continue;
        }
        const std::string base = VarList.BaseOid(i);
        std::string oidText;
        switch (kind) {
        case SVT_SV:
            oidText = base + ".0";
            break;
        case MVT_SV:
            oidText = base;
            break;
        case MVT_FMV:
        case MVT_UMV:
            // A list without index columns (scalars walked as one row) names its row by the instance
            // the read delivered, their ".0".
            oidText = base + "." + (VarList.IndexCount == 0 && !rowText_.empty() ? rowText_ : RowIndexText());
            break;
        default:
            RaiseLibraryError(kBadItemType);
        }
        Vb vb(ParseOidOrEmpty(oidText));
        LoadVbValue(i, vb);
        pdu.Vbs.push_back(std::move(vb));
        setBindings_.push_back({.Var = i, .Value = VarList.Item(i).value});
    }
    return pdu;
}

std::optional<VkSNMPRequest::SetBinding> VkSNMPRequest::SetBindingAt(int32_t errorIndex) const {
    if (errorIndex < 1 || static_cast<std::size_t>(errorIndex) > setBindings_.size()) {
        return std::nullopt;
    }
    return setBindings_[static_cast<std::size_t>(errorIndex) - 1];
}

void VkSNMPRequest::ParseRowIndex(std::string_view text) {
    const std::optional<Oid> row = Oid::Parse(text);
    ParseRowIndex(text, row ? row->Ids() : std::optional<std::span<const uint32_t>>());
}

void VkSNMPRequest::ParseRowIndex(std::string_view text, std::optional<std::span<const uint32_t>> row) {
    std::string rest(text);
    for (int i = 0; i < VarList.IndexCount; ++i) {
        if (rest.empty()) {
            RaiseLibraryError(-514);
        }
        if (!VarList.IsReadable(i)) {
            const Oid* base = VarList.BaseIds(i);
            if (base != nullptr && row) {
                VarList.Item(i).lastOid.Assign(*base, *row);
            } else {
                VarList.Item(i).lastOid = VarList.BaseOid(i) + "." + std::string(text);
            }
        }
        rest = ParseIndexPart(i, rest);
    }
}

std::string VkSNMPRequest::RowIndexText() {
    std::string text;
    for (int i = 0; i < VarList.IndexCount; ++i) {
        const std::string part = IndexPartToOid(i);
        if (!text.empty()) {
            text += '.';
        }
        text += part;
    }
    return text;
}

// ----------------------------------------------------------------------------------------------------
// Reading replies

PduType VkSNMPRequest::ReadType() const {
    if (IsWalkKind(VarList.Kind) || (VarList.Kind == MVT_SV && UseGetNext == 1)) {
        return PduType::GetNext;
    }
    return PduType::Get;
}

bool VkSNMPRequest::RefuseUnknownKind(bool& ok) {
    if (VarList.Kind <= MVT_UMV) {
        return false;
    }
    VkSNMPError record;
    record.Code = kBadItemType;
    record.Message = LibraryMessage(kBadItemType);
    Report(record);
    ok = false;
    return true;
}

void VkSNMPRequest::ListReadableVariables() {
    readable_.clear();
    for (int i = 0; i < VarList.Count(); ++i) {
        if (IsAsked(i)) {
            readable_.push_back(i);
        }
    }
}

bool VkSNMPRequest::IsAsked(int i) const {
    return VarList.IsReadable(i) && !IsEnded(i);
}

bool VkSNMPRequest::IsEnded(int i) const {
    return static_cast<std::size_t>(i) < columnEnded_.size() &&
           columnEnded_[static_cast<std::size_t>(i)] != 0;
}

bool VkSNMPRequest::AnyColumnLeft(const std::vector<int>& asked) const {
    return std::any_of(asked.begin(), asked.end(), [this](int i) { return !IsEnded(i); });
}

const Oid& VkSNMPRequest::BaseOrEmpty(int i) const {
    static const Oid kNone{};
    const Oid* base = VarList.BaseIds(i);
    return base != nullptr ? *base : kNone;
}

bool VkSNMPRequest::EndColumnNamedBy(int code, int32_t errorIndex, PduType type,
                                     const std::vector<int>& asked) {
    // Only an SNMPv1 agent ends a column so (RFC 1157: a GET-NEXT with no next object is answered
    // noSuchName), and only in a walk; in SNMPv2c and v3 the end of the view is endOfMibView, and
    // noSuchName there, for a SET, or without a binding of the request named, is a failure. A GET that
    // an SNMPv1 agent answers noSuchName names a variable it does not have, which SNMPv2c answers
    // noSuchObject or noSuchInstance for: the rest is asked again without it.
    const bool walk = IsWalkKind(VarList.Kind);
    if (code != kNoSuchName || Security.Version != snmpa::kVersion1 ||
        type != (walk ? PduType::GetNext : PduType::Get)) {
        return false;
    }
    if (errorIndex < 1 || static_cast<std::size_t>(errorIndex) > asked.size()) {
        return false;
    }
    const auto column = static_cast<std::size_t>(asked[static_cast<std::size_t>(errorIndex) - 1]);
    columnEnded_.resize(static_cast<std::size_t>(VarList.Count()), 0);
    columnEnded_[column] = 1;
    return true;
}

void VkSNMPRequest::ReadNoneLeft(PduType type) {
    // Nothing is left to ask: the reading of an empty reply stores what was learnt of each variable.
    ReadReply(Pdu(), {}, {}, type);
}

void VkSNMPRequest::NoteLacking(int i, bool lacks) {
    // Kept by the object's OID (its instance included), so that it holds for that object alone, whatever
    // list or instance the request reads later.
    const std::string oid = VarList.BaseOid(i);
    const auto found = std::find(lacking_.begin(), lacking_.end(), oid);
    if (lacks && found == lacking_.end()) {
        lacking_.push_back(oid);
    } else if (!lacks && found != lacking_.end()) {
        lacking_.erase(found);
    }
}

bool VkSNMPRequest::SwitchLacks(int i) const {
    return i >= 0 && i < VarList.Count() && !lacking_.empty() &&
           std::find(lacking_.begin(), lacking_.end(), VarList.BaseOid(i)) != lacking_.end();
}

VkSNMPRequest::StepResult VkSNMPRequest::ReadReply(const Pdu& reply, const std::vector<Oid>& sent,
                                                   PduType type) {
    ListReadableVariables();
    const std::vector<int> asked = readable_;
    return ReadReply(reply, sent, asked, type);
}

VkSNMPRequest::StepResult VkSNMPRequest::ReadReply(const Pdu& reply, const std::vector<Oid>& sent,
                                                   const std::vector<int>& asked, PduType type) {
    mismatchReason_.clear();
    noObjectRead_ = false;
    // Says why the reply is refused; nothing has been stored at that point.
    auto refuse = [this](std::string reason) {
        mismatchReason_ = std::move(reason);
        return StepResult::Mismatch;
    };
    // The variables as the request asked them; a variable the list no longer has is no part of it.
    readable_.clear();
    for (int i : asked) {
        if (i >= 0 && i < VarList.Count()) {
            readable_.push_back(i);
        }
    }
    const std::size_t count = readable_.size();
    if (reply.Vbs.size() != count || sent.size() != count) {
        return refuse(std::to_string(sent.size()) + " bindings asked, " + std::to_string(reply.Vbs.size()) +
                      " answered");
    }
    const bool v1 = Security.Version == snmpa::kVersion1;
    const bool walk = IsWalkKind(VarList.Kind);

    // First decide every binding's fate; nothing is stored before the whole reply has passed its checks.
    // The row is the lowest row index (the sub-identifiers after the column's base) that a column still
    // inside its subtree returned.
    storeBinding_.assign(count, 1);
    std::optional<std::span<const uint32_t>> row;
    for (std::size_t k = 0; k < count; ++k) {
        const int i = readable_[k];
        const Vb& vb = reply.Vbs[k];
        const Oid& returned = vb.GetOid();
        if (vb.IsException() && v1) {
            return refuse(std::string(snmpa::SmiTypeName(vb.Type())) + " from an SNMPv1 agent for " +
                          returned.ToString());
        }
        if (type == PduType::GetNext && returned < sent[k]) {
            return refuse("OID did not increase after " + sent[k].ToString());
        }
        if (type != PduType::GetNext && returned != sent[k]) {
            return refuse("asked " + sent[k].ToString() + ", answered " + returned.ToString());
        }
        if (!walk) {
            if (!BindingFitsSyntax(vb, VarList.Item(i).syntax)) {
                return refuse(WrongTypeReason(vb, VarList.Item(i).syntax));
            }
            continue;
        }
        const Oid& base = BaseOrEmpty(i);
        if (vb.Type() == SmiType::EndOfMibView || returned == sent[k] ||
            IsColumnDone(base, VarList.Item(i).lastOid, returned) || returned.Size() <= base.Size() ||
            !returned.StartsWith(base)) {
            storeBinding_[k] = 0;
            continue;
        }
        // noSuchObject or noSuchInstance at an OID that moved on inside its column: the switch lacks
        // that one cell, which shows as such; the rest of the row and the table are read as usual.
        if (!BindingFitsSyntax(vb, VarList.Item(i).syntax)) {
            return refuse(WrongTypeReason(vb, VarList.Item(i).syntax));
        }
        const std::span<const uint32_t> suffix = returned.After(base.Size());
        if (!row || IdsBefore(suffix, *row)) {
            row = suffix;
        }
    }

    if (!walk) {
        const auto missing = [](const Vb& vb) {
            return vb.Type() == SmiType::NoSuchObject || vb.Type() == SmiType::NoSuchInstance;
        };
        bool anyValue = false;
        for (std::size_t k = 0; k < count; ++k) {
            StoreVbValue(readable_[k], reply.Vbs[k]);
            VarList.Item(readable_[k]).lastOid.Assign(reply.Vbs[k].GetOid());
            NoteLacking(readable_[k], missing(reply.Vbs[k]));
            anyValue = anyValue || !missing(reply.Vbs[k]);
        }
        // The variables an SNMPv1 agent answered noSuchName for, which this reply no longer asked.
        bool anyEnded = false;
        for (std::size_t i = 0; i < columnEnded_.size(); ++i) {
            if (columnEnded_[i] != 0) {
                VkSNMPVar& var = VarList.Item(static_cast<int>(i));
                var.value = kNoSuchNameText;
                var.lastOid.Assign(ReadOid(static_cast<int>(i), true));
                NoteLacking(static_cast<int>(i), true);
                anyEnded = true;
            }
        }
        noObjectRead_ = (count > 0 || anyEnded) && !anyValue;
        for (int j = 0; j < VarList.Count(); ++j) {
            NormalizeValue(j, 1);
        }
        NoteVariablesRead();
        return StepResult::Ended;
    }
    if (!row) {
        return StepResult::Ended;
    }

    // A row: the columns that returned it hold its values; every other column has none and is asked
    // again from this row in the next step, except a column the agent has ended.
    for (std::size_t i = 0; i < columnEnded_.size(); ++i) {
        if (columnEnded_[i] != 0) {
            VarList.Item(static_cast<int>(i)).value = kNotDone;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const int i = readable_[k];
        VkSNMPVar& var = VarList.Item(i);
        const Oid& base = BaseOrEmpty(i);
        const Oid& returned = reply.Vbs[k].GetOid();
        if (storeBinding_[k] != 0 && std::ranges::equal(returned.After(base.Size()), *row)) {
            StoreVbValue(i, reply.Vbs[k]);
            var.lastOid.Assign(returned);
        } else {
            var.value = kNotDone;
            var.lastOid.Assign(base, *row);
        }
    }
    rowText_.clear();
    Oid(*row).AppendText(rowText_);
    ParseRowIndex(rowText_, *row);
    for (int j = 0; j < VarList.Count(); ++j) {
        NormalizeValue(j, 1);
    }
    NoteVariablesRead();
    return StepResult::Row;
}

void VkSNMPRequest::NoteVariablesRead() {
    ++repliesRead_;
    variablesRead_.clear();
    for (int i = 0; i < VarList.Count(); ++i) {
        if (IsEnded(i) || std::find(readable_.begin(), readable_.end(), i) != readable_.end()) {
            variablesRead_.push_back(i);
        }
    }
}

void VkSNMPRequest::CountSetFailure(const VkSNMPError& outcome, int32_t errorIndex, VkSNMPError* record) {
    ++FailureCount;
    lastFailure_ = outcome;
    lastFailure_.ErrorIndex = errorIndex;
    lastFailure_.FailureCount = FailureCount;
    if (record != nullptr) {
        record->Code = lastFailure_.Code;
        record->Message = lastFailure_.Message;
        record->ErrorIndex = lastFailure_.ErrorIndex;
        record->FailureCount = lastFailure_.FailureCount;
        record->OutcomeUnknown = lastFailure_.OutcomeUnknown;
    }
}

void VkSNMPRequest::Report(VkSNMPError& record) {
    ++FailureCount;
    record.FailureCount = FailureCount;
    lastFailure_ = record;
    if (ErrorHook != nullptr) {
        ErrorHook(&record);
    }
}

VkSNMPError VkSNMPRequest::MismatchRecord(std::string_view address, uint16_t port) const {
    VkSNMPError record = MappedRecord(status::InvalidPdu);
    record.Message = BrokenReplyMessage(record.Message, DeviceText(address, port), mismatchReason_);
    return record;
}

void VkSNMPRequest::NoteRowsKept(VkSNMPError& record) const {
    if (IsWalkKind(VarList.Kind) && rowsRead_ > 0) {
        record.RowsKept = rowsRead_;
        record.Message = IncompleteReadMessage(rowsRead_, record.Message);
    }
}

bool VkSNMPRequest::IsUnknownSetOutcome(int code, const snmpa::Delivery& delivery) {
    // Nothing to doubt when the request never went out, or when the switch refused every copy. A reply
    // that could not be read may be the agent's answer; any failure after the request went out again may
    // follow a first copy that was applied.
    return code != 0 && delivery.Sent && !delivery.Refused &&
           (code == VkCode::TimedOut || code == kBrokenReply || delivery.Resent);
}

void VkSNMPRequest::NoteUnknownOutcome(VkSNMPError& record) {
    record.OutcomeUnknown = 1;
    record.Message = PossiblyAppliedMessage(record.Message);
}

void VkSNMPRequest::JudgeSetOutcome(VkSNMPError& record, const snmpa::Delivery& delivery,
                                    std::string_view address, uint16_t port) {
    lastSetResent_ = delivery.Sent && delivery.Resent;
    lastSetRetryFoundRow_ = false;
    if (SetCreatesRow != 0 && lastSetResent_ && record.Code == VkCode::InconsistentValue) {
        // A row status that creates a row is refused so only once the row exists; the switch held none
        // before the write, so the copy whose answer did not come created it.
        lastSetRetryFoundRow_ = true;
        record = MappedRecord(status::Success);
    }
    if (IsUnknownSetOutcome(record.Code, delivery)) {
        NoteUnknownOutcome(record);
    } else if (record.Code != 0 && delivery.Refused) {
        // The switch refused every copy: nothing is in doubt, and the message says that none was applied.
        record.Message = RefusedWriteMessage(record.Message, record.Code);
    }
    NoteWriteOutcome(record, address, port);
}

void VkSNMPRequest::NoteReadAnswer(int statusCode, std::string_view address, uint16_t port) {
    if (statusCode == status::Timeout || statusCode == status::PortUnreachable) {
        // A switch that does not answer a read either is down or slow, or nothing listens at its port:
        // nothing tells the write apart.
        writeUnansweredAt_.clear();
        writeDroppedBy_.clear();
        return;
    }
    if (!writeUnansweredAt_.empty() && IsAgentAnswer(statusCode)) {
        const std::string device = DeviceText(address, port);
        if (device == writeUnansweredAt_) {
            writeDroppedBy_ = device;
        }
        writeUnansweredAt_.clear();
    }
}

void VkSNMPRequest::NoteWriteOutcome(const VkSNMPError& record, std::string_view address, uint16_t port) {
    // An SNMPv1 or v2c agent drops a request whose community it does not accept, without a word; so
    // does a switch that is down. Only a read answered afterwards tells the two apart.
    writeDroppedBy_.clear();
    writeUnansweredAt_.clear();
    if (record.Code == VkCode::TimedOut && record.OutcomeUnknown != 0 &&
        Security.Version != snmpa::kVersion3) {
        writeUnansweredAt_ = DeviceText(address, port);
        writeUnansweredAfterAnswers_ = WriteCommunityAnswered != 0;
    }
}

bool VkSNMPRequest::AddDroppedWriteHint(std::string& text) {
    if (writeDroppedBy_.empty()) {
        return false;
    }
    text = writeUnansweredAfterAnswers_ ? UnansweredLaterSetMessage(text, writeDroppedBy_)
                                        : UnansweredWriteMessage(text, writeDroppedBy_);
    writeDroppedBy_.clear();
    return true;
}

// ----------------------------------------------------------------------------------------------------
// Reads

bool VkSNMPRequest::Get(bool& ok, bool first) {
    ok = true;
    if (Active == 0) {
        ok = false;
        return false;
    }
    if (first) {
        columnEnded_.clear();
    }
    const snmpa::Target target = BuildTarget(!first);
    Pdu pdu = BuildPdu(first ? 0 : 1);
    if (RefuseUnknownKind(ok)) {
        return false;
    }
    if (first) {
        rowsRead_ = 0;
    }
    const PduType type = ReadType();
    for (;;) {
        const std::vector<Oid> sent = OidsOf(pdu);
        const std::vector<int> asked = askedByPdu_;
        snmpa::Delivery delivery;
        const int result = SendBlocking(type, target, pdu, &delivery);
        NoteReadAnswer(result, target.Address, target.Port);
        VkSNMPError record = OutcomeRecord(result, Device.Address, Device.Port, delivery);
        if (record.Code == 0) {
            const StepResult step = ReadReply(pdu, sent, asked, type);
            if (step != StepResult::Mismatch) {
                rowsRead_ += step == StepResult::Row ? 1 : 0;
                return step == StepResult::Row;
            }
            record = MismatchRecord(Device.Address, Device.Port);
        } else if (EndColumnNamedBy(record.Code, pdu.ErrorIndex, type, asked)) {
            if (!AnyColumnLeft(asked)) {
                // Every column has ended: the walk is complete; of scalars, the switch has none.
                if (!IsWalkKind(VarList.Kind)) {
                    ReadNoneLeft(type);
                }
                return false;
            }
            // The step again, without the column that has ended.
            pdu = BuildPdu(first ? 0 : 1, &asked);
            continue;
        } else {
            record.ErrorIndex = pdu.ErrorIndex;
        }
        ok = false;
        NoteRowsKept(record);
        AddDroppedWriteHint(record.Message);
        Report(record);
        return false;
    }
}

void VkSNMPRequest::GetAsync(bool& ok, Completion completion, void* data, bool first) {
    ok = true;
    if (Active == 0) {
        ok = false;
        return;
    }
    if (first) {
        columnEnded_.clear();
    }
    const snmpa::Target target = BuildTarget(!first);
    Pdu pdu = BuildPdu(first ? 0 : 1);
    if (RefuseUnknownKind(ok)) {
        return;
    }
    if (first) {
        rowsRead_ = 0;
    }
    SendAsync(ok, target, ReadType(), std::move(pdu), completion, data, true, first, askedByPdu_);
}

void VkSNMPRequest::SendAsync(bool& ok, const snmpa::Target& target, PduType type, Pdu pdu,
                              Completion completion, void* data, bool isRead, bool first,
                              std::vector<int> asked) {
    CompletionContext context;
    context.Key = nextContextKey_++;
    context.UserCompletion = completion;
    context.UserData = data;
    context.IsRead = isRead;
    context.First = first;
    context.Type = type;
    context.Sent = OidsOf(pdu);
    context.Asked = std::move(asked);
    snmpa::RequestId id = 0;
    // The completion carries the engine and the context's key only, so that the session keeps it without
    // an allocation of its own.
    const uint64_t key = context.Key;
    const int sent = RequireSession().SendAsync(
        type, target, std::move(pdu),
        [this, key](const snmpa::Outcome& outcome) { OnAsyncResponse(outcome, key); }, &id);
    if (sent != status::Success) {
        VkSNMPError record = SendFailureRecord(sent, Device.Address, Device.Port);
        if (isRead) {
            NoteRowsKept(record); // the next step of a walk could not be sent
        }
        Report(record);
        ok = false;
        return;
    }
    context.Id = id;
    outstanding_.push_back(std::move(context));
    ++PendingCallbacks;
}

bool VkSNMPRequest::ResendWithoutEndedColumn(const CompletionContext& context, VkSNMPError& record) {
    // The step goes on for the columns left, also when Stop was pressed meanwhile: Stop ends the walk at
    // its next step, and this is still the step the walk had taken.
    try {
        // The variables the step asked, less the one that has ended, whatever the list's flags say now.
        const snmpa::Target target = BuildTarget(true);
        Pdu pdu = BuildPdu(context.First ? 0 : 1, &context.Asked);
        bool ok = true;
        SendAsync(ok, target, context.Type, std::move(pdu), context.UserCompletion, context.UserData, true,
                  context.First, askedByPdu_);
        if (ok) {
            return true;
        }
        record = LastFailure(); // says which rows were kept
    } catch (const AppException& e) {
        record.Code = e.HelpContext;
        record.Message = e.Message;
        NoteRowsKept(record);
    }
    record.EndOfWalk = 1;
    return false;
}

void VkSNMPRequest::OnAsyncResponse(const snmpa::Outcome& outcome, uint64_t key) {
    const auto found = std::find_if(outstanding_.begin(), outstanding_.end(),
                                    [key](const CompletionContext& context) { return context.Key == key; });
    if (found == outstanding_.end()) {
        return; // cancelled
    }
    CompletionContext context = std::move(*found);
    outstanding_.erase(found);
    // The count falls before the completion runs: a completion may destroy the request (a dialog that
    // closes when its read ended), and then nothing may touch it afterwards; a failure raised by the
    // completion cannot leave the count raised either.
    --PendingCallbacks;
    if (outcome.Reason == status::SessionClosing || closing_) {
        return;
    }
    VkSNMPError record =
        OutcomeRecord(outcome.Reason == status::Timeout ? status::Timeout : outcome.Reply.ErrorStatus,
                      outcome.AgentAddress, outcome.AgentPort, outcome.Delivered);
    record.ErrorIndex = outcome.Reply.ErrorIndex;
    record.AgentAddress = outcome.AgentAddress;
    record.AgentPort = outcome.AgentPort;
    record.EndOfWalk = 1;
    bool rowsNoted = false;
    if (context.Type != PduType::Set) {
        NoteReadAnswer(outcome.Reason == status::Timeout ? status::Timeout : outcome.Reply.ErrorStatus,
                       outcome.AgentAddress, outcome.AgentPort);
    } else if (outcome.Reason != status::Timeout && record.Code == 0) {
        // A reply that does not answer what was written tells nothing of what the switch did.
        mismatchReason_ = SetReplyMismatch(outcome.Reply, context.Sent);
        if (!mismatchReason_.empty()) {
            const VkSNMPError mismatch = MismatchRecord(outcome.AgentAddress, outcome.AgentPort);
            record.Code = mismatch.Code;
            record.Message = mismatch.Message;
        }
    }
    if (outcome.Reason != status::Timeout && context.IsRead) {
        if (record.Code == 0) {
            try {
                const StepResult step = ReadReply(outcome.Reply, context.Sent, context.Asked, context.Type);
                if (step == StepResult::Mismatch) {
                    const VkSNMPError mismatch = MismatchRecord(outcome.AgentAddress, outcome.AgentPort);
                    record.Code = mismatch.Code;
                    record.Message = mismatch.Message;
                } else {
                    record.EndOfWalk = step == StepResult::Row ? 0 : 1;
                    rowsRead_ += step == StepResult::Row ? 1 : 0;
                }
            } catch (const AppException& e) {
                // A row index too short for the index columns or a value that cannot be converted ends
                // the read with its code, like any other failure.
                record.Code = e.HelpContext;
                record.Message = e.Message;
            }
        } else if (EndColumnNamedBy(record.Code, outcome.Reply.ErrorIndex, context.Type, context.Asked)) {
            if (!AnyColumnLeft(context.Asked)) {
                // Every column has ended: the walk is complete; of scalars, the switch has none.
                if (!IsWalkKind(VarList.Kind)) {
                    ReadNoneLeft(context.Type);
                }
                const VkSNMPError ok = MappedRecord(status::Success);
                record.Code = ok.Code;
                record.Message = ok.Message;
                record.ErrorIndex = 0;
            } else if (ResendWithoutEndedColumn(context, record)) {
                return; // the reply of the step without that column goes to the completion
            } else {
                rowsNoted = true;
            }
        }
    }
    if (record.Code != 0 && context.IsRead && !rowsNoted) {
        NoteRowsKept(record);
    }
    if (context.Type == PduType::Set) {
        JudgeSetOutcome(record, outcome.Delivered, outcome.AgentAddress, outcome.AgentPort);
    } else if (record.Code != 0) {
        AddDroppedWriteHint(record.Message);
    }
    // Last statement: the completion may destroy this request.
    if (context.UserCompletion != nullptr) {
        context.UserCompletion(context.UserData, &record, &VarList);
    }
}

// ----------------------------------------------------------------------------------------------------
// Writes

void VkSNMPRequest::ApplyPositions(std::string_view positions, const std::vector<std::string>* source) {
    if (positions.empty()) {
        return;
    }
    VkNumList<int> list;
    list.Delimiter = ',';
    list.Parse(positions);
    for (int i = 0; i < VarList.Count(); ++i) {
        VkSNMPVar& var = VarList.Item(i);
        const auto found = std::find(list.Items.begin(), list.Items.end(), i);
        const int place = found == list.Items.end() ? -1 : static_cast<int>(found - list.Items.begin());
        if (place < 0) {
            var.access |= VkAccess::invalid;
            continue;
        }
        var.access &= ~VkAccess::invalid;
        if (source != nullptr && static_cast<std::size_t>(place) < source->size()) {
            var.value = (*source)[static_cast<std::size_t>(place)];
        }
    }
}

std::string VkSNMPRequest::NothingToWriteReason() const {
    return "no variable of the list was given a value to write";
}

void VkSNMPRequest::RefuseEmptySet(const Pdu& pdu) {
    // A SET without a binding changes nothing on the switch; an "Ok!" for it would tell the user that
    // something was written.
    lastSetCarriedNothing_ = pdu.Vbs.empty();
    if (lastSetCarriedNothing_) {
        throw AppException(
            NothingWrittenMessage(DeviceText(Device.Address, Device.Port), NothingToWriteReason()));
    }
}

bool VkSNMPRequest::Set(bool& ok, VkSNMPError* record, bool parseReply, std::string_view positions,
                        const std::vector<std::string>* source) {
    ok = true;
    ForgetLastSet();
    if (Active == 0) {
        ok = false;
        return false;
    }
    VarListRestore restore(VarList);
    ApplyPositions(positions, source);
    for (int i = 0; i < VarList.Count(); ++i) {
        NormalizeValue(i, 0);
    }
    const snmpa::Target target = BuildTarget();
    Pdu pdu = BuildPdu(2);
    RefuseEmptySet(pdu);
    const std::vector<Oid> sent = OidsOf(pdu);
    snmpa::Delivery delivery;
    const int result = SendBlocking(PduType::Set, target, pdu, &delivery);
    restore.Restore();
    VkSNMPError outcome = OutcomeRecord(result, Device.Address, Device.Port, delivery);
    if (outcome.Code == 0) {
        // A reply that does not answer what was written tells nothing of what the switch did.
        mismatchReason_ = SetReplyMismatch(pdu, sent);
        if (!mismatchReason_.empty()) {
            outcome = MismatchRecord(Device.Address, Device.Port);
        }
    }
    JudgeSetOutcome(outcome, delivery, target.Address, target.Port);
    if (outcome.Code != 0) {
        ok = false;
        CountSetFailure(outcome, pdu.ErrorIndex, record);
        return false;
    }
    if (!parseReply) {
        return false;
    }
    // The reply of a SET answers the variables that were written, not the readable ones: only a list
    // whose two sets agree can be read back.
    const StepResult step = ReadReply(pdu, sent, PduType::Get);
    if (step == StepResult::Mismatch) {
        ok = false;
        CountSetFailure(MismatchRecord(Device.Address, Device.Port), 0, record);
        return false;
    }
    return step == StepResult::Row;
}

void VkSNMPRequest::SetAsync(bool& ok, Completion completion, void* data, bool isRead,
                             std::string_view positions, const std::vector<std::string>* source) {
    ok = true;
    ForgetLastSet();
    if (Active == 0) {
        ok = false;
        return;
    }
    snmpa::Target target;
    Pdu pdu;
    {
        VarListRestore restore(VarList);
        ApplyPositions(positions, source);
        for (int i = 0; i < VarList.Count(); ++i) {
            NormalizeValue(i, 0);
        }
        target = BuildTarget();
        pdu = BuildPdu(2);
        RefuseEmptySet(pdu);
    }
    // A reply read as after a read answers the variables a read asks, as the list stands now.
    std::vector<int> asked;
    if (isRead) {
        ListReadableVariables();
        asked = readable_;
    }
    SendAsync(ok, target, PduType::Set, std::move(pdu), completion, data, isRead, false, std::move(asked));
}

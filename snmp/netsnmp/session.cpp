#include "snmp/netsnmp/session.h"

#include "snmp/netsnmp/detail/channel.h"
#include "snmp/netsnmp/detail/exchange.h"
#include "snmp/netsnmp/detail/library.h"
#include "snmp/netsnmp/detail/netsnmp.h"
#include "snmp/netsnmp/detail/usmusers.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace snmpa {

using detail::Channel;
using detail::ChannelKey;
using detail::Exchange;
using detail::NetEvent;
using detail::Next;

namespace {

// How long a blocking send sleeps at most between two looks at its socket and its deadlines.
constexpr int kBlockingPollMilliseconds = 50;

// Marks a blocking send under way for its lifetime, however the send ends.
class BlockingSendMark {
public:
    explicit BlockingSendMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~BlockingSendMark() { mark_ = false; }
    BlockingSendMark(const BlockingSendMark&) = delete;
    BlockingSendMark& operator=(const BlockingSendMark&) = delete;

private:
    bool& mark_;
};

} // namespace

struct Session::Impl {
    bool Closing = false;
    detail::EngineIds Engines;
    detail::UsmUsers Users;

    // Asynchronous requests: their channels (each carries one exchange at a time; an idle one waits for
    // the next request of its key), the events those report, the requests by the adapter's ID and by
    // net-snmp's ID of the PDU in flight, and the requests that ended and await their completion.
    std::vector<std::unique_ptr<Channel>> AsyncChannels;
    std::deque<NetEvent> AsyncEvents;
    std::map<RequestId, Exchange> Exchanges;
    std::map<long, RequestId> ByNetRequest;
    std::deque<RequestId> EndedRequests;
    RequestId NextId = 1;
    std::function<void()> SocketsChanged;
    std::function<void()> RequestSent;

    // Blocking requests run on channels of their own.
    std::vector<std::unique_ptr<Channel>> BlockingChannels;
    std::deque<NetEvent> BlockingEvents;
    // Waits in place of the sleep of a blocking send; the send under way refuses another.
    BlockingWaitHandler BlockingWait;
    bool BlockingSendUnderWay = false;

    std::vector<std::unique_ptr<Channel>>& ChannelsOf(bool blocking) {
        return blocking ? BlockingChannels : AsyncChannels;
    }

    // An idle channel of the key, or a new one; busy from now on.
    Channel* TakeChannel(const ChannelKey& key, bool blocking, int& status) {
        auto& channels = ChannelsOf(blocking);
        for (const std::unique_ptr<Channel>& channel : channels) {
            if (!channel->Busy() && channel->Key() == key) {
                channel->ClearPendingError();
                channel->SetBusy(true);
                status = status::Success;
                return channel.get();
            }
        }
        std::unique_ptr<Channel> channel =
            Channel::Open(key, blocking ? &BlockingEvents : &AsyncEvents, status);
        if (!channel) {
            return nullptr;
        }
        channel->SetBusy(true);
        channels.push_back(std::move(channel));
        if (!blocking && SocketsChanged) {
            SocketsChanged();
        }
        return channels.back().get();
    }

    // An exchange is done with its channel: it ended, or went on past a stage that net-snmp still holds.
    // Closing the channel is the one way net-snmp lets go of a request it holds; else it would send the
    // request again when its time-out fell due, and take a late reply for it. An idle channel serves the
    // next request of its key; one for each key is enough.
    void GiveBack(Channel*& channel, bool blocking) {
        if (channel == nullptr) {
            return;
        }
        channel->SetBusy(false);
        auto& channels = ChannelsOf(blocking);
        const bool spare = std::any_of(channels.begin(), channels.end(), [channel](const auto& other) {
            return other.get() != channel && !other->Busy() && other->Key() == channel->Key();
        });
        if (channel->HoldsRequests() || spare) {
            auto found = std::find_if(channels.begin(), channels.end(),
                                      [channel](const auto& owned) { return owned.get() == channel; });
            const std::unique_ptr<Channel> closing = std::move(*found);
            channels.erase(found);
            // Whoever watches the sockets lets go of this one before it is closed.
            if (!blocking && SocketsChanged) {
                SocketsChanged();
            }
        }
        channel = nullptr;
    }

    // Sends the exchange's current stage on a channel that carries nothing else of it: a channel on
    // which net-snmp still holds an earlier stage (a request refused by a report that net-snmp did not
    // read) is given back and another taken, so that the stage superseded is never sent again. Registers
    // the user of an SNMPv3 request first.
    int SendStage(Exchange& exchange) {
        int status = status::Success;
        if (exchange.Carrier != nullptr && exchange.Carrier->HoldsRequests()) {
            GiveBack(exchange.Carrier, exchange.Blocking);
        }
        if (exchange.Carrier == nullptr) {
            exchange.Carrier = TakeChannel(exchange.Key, exchange.Blocking, status);
            if (exchange.Carrier == nullptr) {
                return status;
            }
        }
        Channel& channel = *exchange.Carrier;
        if (exchange.Step == Exchange::Stage::Discovery) {
            channel.ForgetLearntEngineId();
        } else if (exchange.Destination.Version == kVersion3) {
            auto engine = Engines.find(exchange.Key.Agent);
            if (engine == Engines.end()) {
                return status::UsmUnknownEngineId;
            }
            const int registered = Users.Ensure(engine->second, exchange.Destination);
            if (registered != status::Success) {
                return registered;
            }
        }
        netsnmp_pdu* pdu = detail::BuildStagePdu(exchange, Engines, status);
        if (pdu == nullptr) {
            return status;
        }
        long netRequestId = 0;
        status = channel.Send(pdu, netRequestId);
        if (status != status::Success) {
            return status;
        }
        exchange.NetRequestId = netRequestId;
        if (exchange.Step == Exchange::Stage::Request) {
            exchange.Result.Delivered.Sent = true;
        }
        exchange.PendingSecurityStatus = 0;
        exchange.TimeWindowRetried = false;
        exchange.Deadline = detail::StageDeadline(exchange);
        return status::Success;
    }

    // Applies an event; sends the next stage when one is due. Returns true when the exchange ended.
    bool Advance(Exchange& exchange, NetEvent& event) {
        const Next next = detail::Apply(exchange, event, Engines);
        if (next == Next::SendStage) {
            const int sent = SendStage(exchange);
            if (sent != status::Success) {
                detail::EndWithoutReply(exchange, status::Response, sent);
            }
        }
        return exchange.Ended;
    }

    // Ends the exchanges whose security failure was not followed by a report, and those net-snmp has
    // lost track of.
    void EndStalled(Exchange& exchange) {
        if (exchange.Ended) {
            return;
        }
        if (exchange.PendingSecurityStatus != 0) {
            detail::EndWithoutReply(exchange, status::Response, exchange.PendingSecurityStatus);
        } else if (detail::Clock::now() > exchange.Deadline) {
            detail::EndWithTimeout(exchange, Engines);
        }
    }

    // An asynchronous exchange has ended: it lets go of its channel and of net-snmp's ID of its stage, and
    // its completion is due.
    void Finish(RequestId id, Exchange& exchange) {
        ByNetRequest.erase(exchange.NetRequestId);
        GiveBack(exchange.Carrier, false);
        EndedRequests.push_back(id);
    }

    // Applies what the asynchronous channels have read, ending or advancing the exchanges it belongs to.
    void ApplyAsyncEvents() {
        while (!AsyncEvents.empty()) {
            NetEvent event = std::move(AsyncEvents.front());
            AsyncEvents.pop_front();
            auto byNet = ByNetRequest.find(event.RequestId);
            if (byNet == ByNetRequest.end()) {
                continue; // a late reply of a cancelled or ended request, or a stray datagram
            }
            const RequestId id = byNet->second;
            auto found = Exchanges.find(id);
            if (found == Exchanges.end() || found->second.Ended) {
                ByNetRequest.erase(byNet);
                continue;
            }
            Exchange& exchange = found->second;
            const long previous = exchange.NetRequestId;
            Advance(exchange, event);
            if (exchange.NetRequestId != previous) {
                ByNetRequest.erase(previous);
            }
            if (exchange.Ended) {
                Finish(id, exchange);
            } else {
                ByNetRequest[exchange.NetRequestId] = id;
            }
        }
    }

    // Applies the events, then ends the exchanges that stalled.
    void HandleAsyncEvents() {
        ApplyAsyncEvents();
        for (auto& [id, exchange] : Exchanges) {
            if (!exchange.Ended) {
                EndStalled(exchange);
                if (exchange.Ended) {
                    Finish(id, exchange);
                }
            }
        }
    }

    void DeliverEnded() {
        while (!EndedRequests.empty()) {
            const RequestId id = EndedRequests.front();
            EndedRequests.pop_front();
            auto found = Exchanges.find(id);
            if (found == Exchanges.end()) {
                continue; // cancelled after it ended
            }
            Exchange exchange = std::move(found->second);
            Exchanges.erase(found);
            if (exchange.Done) {
                exchange.Done(exchange.Result);
            }
        }
    }

    // Applies the blocking channels' events of the exchange's current stage, until it ends. Advancing may
    // give its channel back and carry the next stage on another.
    void ApplyBlockingEvents(Exchange& exchange) {
        while (!exchange.Ended && !BlockingEvents.empty()) {
            NetEvent event = std::move(BlockingEvents.front());
            BlockingEvents.pop_front();
            if (event.RequestId == exchange.NetRequestId) {
                Advance(exchange, event);
            }
        }
    }

    int RunBlocking(Exchange& exchange) {
        exchange.Blocking = true;
        BlockingEvents.clear();
        const int status = SendStage(exchange);
        while (status == status::Success && !exchange.Ended) {
            Channel& channel = *exchange.Carrier;
            if (BlockingWait) {
                BlockingWait(channel.Descriptor(), channel.MillisecondsUntilDue(kBlockingPollMilliseconds));
            } else {
                channel.WaitForActivity(kBlockingPollMilliseconds);
            }
            channel.ReadAvailable();
            // What has come in is applied before net-snmp's time-outs run: a stage a report refused while
            // the program was busy is given up with its channel before net-snmp could send it again.
            ApplyBlockingEvents(exchange);
            if (!exchange.Ended) {
                exchange.Carrier->HandleTimeouts();
                ApplyBlockingEvents(exchange);
            }
            EndStalled(exchange);
        }
        GiveBack(exchange.Carrier, true);
        BlockingEvents.clear();
        return status;
    }
};

Session::Session(int& status) : impl_(std::make_unique<Impl>()) {
    status = detail::EnsureLibraryInitialised() ? status::Success : status::GeneralError;
}

Session::Session() : impl_(std::make_unique<Impl>()) {
    detail::EnsureLibraryInitialised();
}

Session::~Session() {
    impl_->Closing = true;
    std::map<RequestId, Exchange> outstanding = std::move(impl_->Exchanges);
    impl_->Exchanges.clear();
    impl_->ByNetRequest.clear();
    impl_->EndedRequests.clear();
    for (auto& [id, exchange] : outstanding) {
        if (!exchange.Done) {
            continue;
        }
        detail::EndWithoutReply(exchange, status::SessionClosing);
        try {
            exchange.Done(exchange.Result);
        } catch (...) {
            // A completion has nobody to report to while the session goes away.
        }
    }
}

int Session::SendAsync(PduType type, const Target& target, Pdu pdu, Completion completion, RequestId* id) {
    if (impl_->Closing) {
        return status::SessionClosing;
    }
    Exchange exchange;
    int status = detail::PrepareExchange(type, target, std::move(pdu), impl_->Engines, exchange);
    if (status == status::Success && target.Version == kVersion3) {
        status = impl_->Users.Prepare(target);
    }
    if (status != status::Success) {
        return status;
    }
    status = impl_->SendStage(exchange);
    if (status != status::Success) {
        impl_->GiveBack(exchange.Carrier, false);
        return status;
    }
    exchange.Done = std::move(completion);
    const RequestId newId = impl_->NextId++;
    impl_->ByNetRequest[exchange.NetRequestId] = newId;
    impl_->Exchanges.emplace(newId, std::move(exchange));
    if (id != nullptr) {
        *id = newId;
    }
    if (impl_->RequestSent) {
        impl_->RequestSent();
    }
    return status::Success;
}

int Session::Send(PduType type, const Target& target, Pdu& pdu, Delivery* delivery) {
    if (delivery != nullptr) {
        *delivery = Delivery();
    }
    auto clearValues = [&pdu] {
        for (Vb& vb : pdu.Vbs) {
            vb.SetNull();
        }
    };
    if (impl_->Closing) {
        clearValues();
        return status::SessionClosing;
    }
    if (impl_->BlockingSendUnderWay) {
        // Asked for from the wait of another blocking send: its channel and events are that send's.
        clearValues();
        return status::ResourceUnavailable;
    }
    Exchange exchange;
    int status = detail::PrepareExchange(type, target, pdu, impl_->Engines, exchange);
    if (status == status::Success && target.Version == kVersion3) {
        status = impl_->Users.Prepare(target);
    }
    if (status == status::Success) {
        const BlockingSendMark mark(impl_->BlockingSendUnderWay);
        status = impl_->RunBlocking(exchange);
    }
    if (status != status::Success) {
        clearValues();
        return status;
    }
    const Outcome& outcome = exchange.Result;
    if (delivery != nullptr) {
        *delivery = outcome.Delivered;
    }
    if (outcome.Reason == status::Response && exchange.AnsweredByResponse &&
        (outcome.Reply.ErrorStatus == status::Success ||
         (outcome.Reply.ErrorStatus >= 1 && outcome.Reply.ErrorStatus <= 19))) {
        pdu.Vbs = outcome.Reply.Vbs;
        pdu.ErrorStatus = outcome.Reply.ErrorStatus;
        pdu.ErrorIndex = outcome.Reply.ErrorIndex;
        return outcome.Reply.ErrorStatus;
    }
    clearValues();
    return outcome.Reason == status::Response ? outcome.Reply.ErrorStatus : outcome.Reason;
}

bool Session::Cancel(RequestId id) {
    auto found = impl_->Exchanges.find(id);
    if (found == impl_->Exchanges.end()) {
        return false;
    }
    impl_->ByNetRequest.erase(found->second.NetRequestId);
    impl_->GiveBack(found->second.Carrier, false);
    impl_->Exchanges.erase(found);
    return true;
}

void Session::ProcessPendingEvents() {
    for (const std::unique_ptr<Channel>& channel : impl_->AsyncChannels) {
        // One datagram a socket: a socket that holds more stays readable and calls for the next round,
        // and the usual round (one reply) needs no second look that would find the socket empty.
        channel->ReadAvailable(1);
    }
    // What has come in is applied before net-snmp's time-outs run: a stage a report refused while the
    // program was busy is given up with its channel before net-snmp could send it again.
    impl_->ApplyAsyncEvents();
    for (const std::unique_ptr<Channel>& channel : impl_->AsyncChannels) {
        channel->HandleTimeouts();
    }
    impl_->HandleAsyncEvents();
    impl_->DeliverEnded();
}

std::vector<int> Session::SocketDescriptors() const {
    std::vector<int> descriptors;
    for (const std::unique_ptr<Channel>& channel : impl_->AsyncChannels) {
        const int descriptor = channel->Descriptor();
        if (descriptor >= 0) {
            descriptors.push_back(descriptor);
        }
    }
    return descriptors;
}

void Session::SetSocketsChangedHandler(std::function<void()> handler) {
    impl_->SocketsChanged = std::move(handler);
}

void Session::SetRequestSentHandler(std::function<void()> handler) {
    impl_->RequestSent = std::move(handler);
}

void Session::SetBlockingWaitHandler(BlockingWaitHandler handler) {
    impl_->BlockingWait = std::move(handler);
}

int Session::PendingCount() const {
    return static_cast<int>(impl_->Exchanges.size());
}

void Session::StartMessageProcessing(const std::string& engineId, int boots) {
    detail::EnsureLibraryInitialised();
    set_exact_engineID(reinterpret_cast<const u_char*>(engineId.data()), engineId.size());
    // net-snmp's engineBoots configuration token takes the boots of the previous start and counts one more.
    std::string previousBoots = std::to_string(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previousBoots.data());
}

long Session::LocalEngineBoots() {
    return static_cast<long>(snmpv3_local_snmpEngineBoots());
}

} // namespace snmpa

#include "snmp/netsnmp/session.h"

#include "snmp/netsnmp/detail/channel.h"
#include "snmp/netsnmp/detail/exchange.h"
#include "snmp/netsnmp/detail/library.h"
#include "snmp/netsnmp/detail/netsnmp.h"
#include "snmp/netsnmp/detail/usmusers.h"
#include "snmp/netsnmp/snmpstatus.h"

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

    // Asynchronous requests: their channels, the events those report, the requests by the adapter's ID
    // and by net-snmp's ID of the PDU in flight, and the requests that ended and await their completion.
    std::map<ChannelKey, std::unique_ptr<Channel>> AsyncChannels;
    std::deque<NetEvent> AsyncEvents;
    std::map<RequestId, Exchange> Exchanges;
    std::map<long, RequestId> ByNetRequest;
    std::deque<RequestId> EndedRequests;
    RequestId NextId = 1;
    std::function<void()> SocketsChanged;
    std::function<void()> RequestSent;

    // Blocking requests run on channels of their own.
    std::map<ChannelKey, std::unique_ptr<Channel>> BlockingChannels;
    std::deque<NetEvent> BlockingEvents;
    // Waits in place of the sleep of a blocking send; the send under way refuses another.
    BlockingWaitHandler BlockingWait;
    bool BlockingSendUnderWay = false;

    Channel* ChannelFor(const ChannelKey& key, bool blocking, int& status) {
        auto& channels = blocking ? BlockingChannels : AsyncChannels;
        auto found = channels.find(key);
        if (found != channels.end()) {
            status = status::Success;
            return found->second.get();
        }
        std::unique_ptr<Channel> channel =
            Channel::Open(key, blocking ? &BlockingEvents : &AsyncEvents, status);
        if (!channel) {
            return nullptr;
        }
        Channel* opened = channels.emplace(key, std::move(channel)).first->second.get();
        if (!blocking && SocketsChanged) {
            SocketsChanged();
        }
        return opened;
    }

    // Sends the exchange's current stage: registers the user of an SNMPv3 request first.
    int SendStage(Exchange& exchange, Channel& channel) {
        if (exchange.Step == Exchange::Stage::Discovery) {
            channel.ForgetLearntEngineId();
        } else if (exchange.Destination.Version == kVersion3) {
            auto engine = Engines.find(exchange.Channel.Agent);
            if (engine == Engines.end()) {
                return status::UsmUnknownEngineId;
            }
            const int registered = Users.Ensure(engine->second, exchange.Destination);
            if (registered != status::Success) {
                return registered;
            }
        }
        int status = status::Success;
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
    bool Advance(Exchange& exchange, NetEvent& event, Channel* channel) {
        const Next next = detail::Apply(exchange, event, Engines);
        if (next == Next::SendStage) {
            const int sent = channel != nullptr ? SendStage(exchange, *channel) : status::InternalError;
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

    void HandleAsyncEvents() {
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
            auto channel = AsyncChannels.find(exchange.Channel);
            Advance(exchange, event, channel != AsyncChannels.end() ? channel->second.get() : nullptr);
            if (exchange.Ended || exchange.NetRequestId != previous) {
                ByNetRequest.erase(previous);
            }
            if (exchange.Ended) {
                EndedRequests.push_back(id);
            } else {
                ByNetRequest[exchange.NetRequestId] = id;
            }
        }
        for (auto& [id, exchange] : Exchanges) {
            if (!exchange.Ended) {
                EndStalled(exchange);
                if (exchange.Ended) {
                    ByNetRequest.erase(exchange.NetRequestId);
                    EndedRequests.push_back(id);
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

    int RunBlocking(Exchange& exchange) {
        int status = status::Success;
        Channel* channel = ChannelFor(exchange.Channel, true, status);
        if (channel == nullptr) {
            return status;
        }
        BlockingEvents.clear();
        status = SendStage(exchange, *channel);
        if (status != status::Success) {
            return status;
        }
        while (!exchange.Ended) {
            if (BlockingWait) {
                BlockingWait(channel->Descriptor(), channel->MillisecondsUntilDue(kBlockingPollMilliseconds));
            } else {
                channel->WaitForActivity(kBlockingPollMilliseconds);
            }
            channel->ReadAvailable();
            channel->HandleTimeouts();
            while (!exchange.Ended && !BlockingEvents.empty()) {
                NetEvent event = std::move(BlockingEvents.front());
                BlockingEvents.pop_front();
                if (event.RequestId == exchange.NetRequestId) {
                    Advance(exchange, event, channel);
                }
            }
            EndStalled(exchange);
        }
        BlockingEvents.clear();
        return status::Success;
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
    Channel* channel = impl_->ChannelFor(exchange.Channel, false, status);
    if (channel == nullptr) {
        return status;
    }
    status = impl_->SendStage(exchange, *channel);
    if (status != status::Success) {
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
    impl_->Exchanges.erase(found);
    return true;
}

void Session::ProcessPendingEvents() {
    for (auto& [key, channel] : impl_->AsyncChannels) {
        // One datagram a socket: a socket that holds more stays readable and calls for the next round,
        // and the usual round (one reply) needs no second look that would find the socket empty.
        channel->ReadAvailable(1);
        channel->HandleTimeouts();
    }
    impl_->HandleAsyncEvents();
    impl_->DeliverEnded();
}

std::vector<int> Session::SocketDescriptors() const {
    std::vector<int> descriptors;
    for (const auto& [key, channel] : impl_->AsyncChannels) {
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

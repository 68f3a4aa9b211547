#include "services/protocol/realtime/enet_transport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <span>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <enet/enet.h>

#include "base/crypto.h"
#include "base/error.h"

namespace fizzwick::services {
namespace {

using Kind = TransportEvent::Kind;

// Two channels, so that match inputs never queue behind a lost reliable message.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr size_t kChannelCount = 2;
constexpr int kServerSocketBufferSize = 4 * 1024 * 1024;
// A round reads up to 256 datagrams. Stopping after a few lets the relay keep time under any flood.
constexpr int kReceiveRounds = 8;
// Anybody can make a round fail, with a datagram that is too large. That must not hold up the ones behind it.
constexpr int kReceiveErrors = 64;

// The server answers a CONNECT that lacks its cookie with this, and keeps nothing. It begins as no datagram of ENet's
// does, with the highest peer id and every flag, the compressor's too, which neither end uses.
constexpr std::array<uint8_t, 4> kChallengeTag{0xFF, 0xFF, 0x46, 0x43};
constexpr size_t kChallengeSize = kChallengeTag.size() + sizeof(enet_uint32);
// A cookie is good for a window of this and the next.
constexpr auto kCookieWindow = std::chrono::seconds(10);
// A game that keeps being sent new cookies gives up, rather than dial for ever.
constexpr int kMostChallenges = 8;

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostPointer = std::unique_ptr<ENetHost, HostDeleter>;

std::optional<ENetAddress> Resolve(const std::string& host, uint16_t port) {
    static const bool initialized = enet_initialize() == 0;
    ENetAddress address{.host = 0, .port = port};
    if (!initialized || enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return address;
}

bool IsLoopback(const ENetAddress& address) {
    return ENET_NET_TO_HOST_32(address.host) >> 24 == 127;
}

void SetTimeout(ENetPeer* peer, std::chrono::milliseconds timeout) {
    const auto milliseconds = static_cast<enet_uint32>(timeout.count());
    enet_peer_timeout(peer, 0, milliseconds, milliseconds);
}

void Configure(ENetPeer* peer, const EnetOptions& options) {
    SetTimeout(peer, options.timeout);
    // Left alone, ENet throws unreliable packets away whenever the round trip varies.
    peer->packetThrottleDeceleration = 0;
}

/// `backlog`, if given, counts the message until ENet is done with it.
void SendTo(ENetPeer* peer, ByteView message, Delivery delivery, size_t* backlog = nullptr) {
    const bool reliable = delivery == Delivery::Reliable;
    const enet_uint32 flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    if (!packet) throw std::bad_alloc();
    if (backlog) {
        *backlog += message.size();
        packet->userData = backlog;
        packet->freeCallback = [](ENetPacket* done) { *static_cast<size_t*>(done->userData) -= done->dataLength; };
    }
    if (enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
        enet_packet_destroy(packet);
}

Bytes TakeMessage(const ENetEvent& event) {
    Bytes message(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return message;
}

/// The cookie of a challenge.
std::optional<enet_uint32> ChallengeIn(ByteView datagram) {
    if (datagram.size() != kChallengeSize || !std::ranges::equal(datagram.first(kChallengeTag.size()), kChallengeTag)) {
        return std::nullopt;
    }
    return ByteReader(datagram.subspan(kChallengeTag.size())).Read<enet_uint32>();
}

Bytes ChallengeWith(enet_uint32 cookie) {
    ByteWriter challenge;
    challenge.WriteRaw(kChallengeTag);
    challenge.Write<enet_uint32>(cookie);
    return challenge.Take();
}

class EnetConnection final : public Connection {
public:
    EnetConnection(const std::optional<ENetAddress>& address, const EnetOptions& options) : options_(options) {
        if (address) host_.reset(enet_host_create(nullptr, 1, kChannelCount, 0, 0));
        if (!host_) return;
        address_ = *address;
        host_->intercept = &Intercept;
        Connect();
    }

    ~EnetConnection() override {
        // ENet's own disconnect would overtake the last messages, so an empty message says goodbye.
        if (phase_ == Phase::Open) Send({}, Delivery::Reliable);
    }

    std::optional<TransportEvent> Poll() override {
        if (phase_ == Phase::Closed) return std::nullopt;
        if (!peer_) return Closed(DisconnectReason::Unreachable);

        ENetEvent event;
        receiving_ = this;
        // A socket error may pass, as when the network blinks. If it does not, the timeout ends the connection.
        const int result = enet_host_service(host_.get(), &event, 0);
        receiving_ = nullptr;
        if (result <= 0) {
            if (challenge_) AnswerChallenge();
            return std::nullopt;
        }
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                phase_ = Phase::Open;
                Configure(peer_, options_);
                return TransportEvent{.kind = Kind::Opened};
            case ENET_EVENT_TYPE_RECEIVE: return TransportEvent{.message = TakeMessage(event)};
            default: return Closed(event.data == 0 ? SilenceReason() : static_cast<DisconnectReason>(event.data));
        }
    }

    void Send(ByteView message, Delivery delivery) override {
        if (phase_ != Phase::Open) return;
        SendTo(peer_, message, delivery);
        enet_host_flush(host_.get());
    }

private:
    enum class Phase { Opening, Open, Closed };

    void Connect() {
        peer_ = enet_host_connect(host_.get(), &address_, kChannelCount, cookie_);
        if (!peer_) return;
        SetTimeout(peer_, options_.connectTimeout);
        enet_host_flush(host_.get());
    }

    /// The server keeps nothing of a CONNECT until it carries the cookie that the server sent back: the handshake
    /// begins again with it.
    void AnswerChallenge() {
        const enet_uint32 cookie = *std::exchange(challenge_, std::nullopt);
        if (phase_ != Phase::Opening || cookie == cookie_ || ++challenges_ > kMostChallenges) return;
        cookie_ = cookie;
        enet_peer_reset(peer_);
        Connect();
    }

    /// Keeps a challenge from the server, and nothing that anybody else sends.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
        const std::optional<enet_uint32> cookie = ChallengeIn({host->receivedData, host->receivedDataLength});
        if (!cookie) return 0;
        const ENetAddress& from = host->receivedAddress;
        if (receiving_ && from.host == receiving_->address_.host && from.port == receiving_->address_.port) {
            receiving_->challenge_ = cookie;
        }
        return 1;
    }

    DisconnectReason SilenceReason() const {
        return phase_ == Phase::Open ? DisconnectReason::LinkLost : DisconnectReason::Unreachable;
    }

    TransportEvent Closed(DisconnectReason reason) {
        phase_ = Phase::Closed;
        return {.kind = Kind::Closed, .reason = reason};
    }

    static thread_local EnetConnection* receiving_;

    EnetOptions options_;
    HostPointer host_;
    ENetAddress address_{};
    ENetPeer* peer_ = nullptr;
    Phase phase_ = Phase::Opening;
    enet_uint32 cookie_ = 0;
    std::optional<enet_uint32> challenge_;
    int challenges_ = 0;
};

thread_local EnetConnection* EnetConnection::receiving_ = nullptr;

bool IsHalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
}

/// The command of a datagram that is a CONNECT, in network order.
std::optional<ENetProtocolConnect> ConnectIn(ByteView datagram) {
    if (datagram.size() < sizeof(enet_uint16)) return std::nullopt;
    const auto peerId = static_cast<enet_uint16>(datagram[0] << 8 | datagram[1]);
    if ((peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) !=
            ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        (peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) {
        return std::nullopt;
    }
    const size_t headerSize = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader)
                                                                             : offsetof(ENetProtocolHeader, sentTime);
    ENetProtocolConnect connect;
    if (datagram.size() < headerSize + sizeof connect) return std::nullopt;
    std::memcpy(&connect, datagram.data() + headerSize, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    return connect;
}

}  // namespace

struct EnetListener::State {
    using Time = std::chrono::steady_clock::time_point;

    /// What we know of one of ENet's peers.
    struct Slot {
        ConnectionId id = 0;
        size_t backlog = 0;
        /// Set while its handshake is under way.
        std::optional<Time> halfOpenSince;
        enet_uint32 halfOpenId = 0;
    };

    /// A CONNECT that ENet took: the address, the port and the id that the game chose.
    struct HandshakeKey {
        enet_uint32 host;
        enet_uint16 port;
        enet_uint32 connectId;

        bool operator==(const HandshakeKey&) const = default;
    };

    struct KeyHash {
        size_t operator()(const HandshakeKey& key) const {
            return std::hash<uint64_t>()(uint64_t{key.host} << 32 | key.connectId) ^ key.port;
        }
    };

    struct Handshake {
        ENetPeer* peer;
        enet_uint32 connectId;
        Time since;
    };

    /// The handshakes under way from one address: how many, those that were seen at the last sweep, oldest first, and
    /// how many places it has taken over since.
    struct HalfOpen {
        size_t count = 0;
        std::deque<Handshake> oldestFirst;
        size_t takenOver = 0;
    };

    Slot& SlotOf(const ENetPeer* peer) { return slots[peer->incomingPeerID]; }

    /// Notes when a handshake was first seen. The peer's id tells a new one in the same place.
    Slot& Track(const ENetPeer& peer, Time now) {
        Slot& slot = SlotOf(&peer);
        if (!slot.halfOpenSince || slot.halfOpenId != peer.connectID) {
            slot.halfOpenSince = now;
            slot.halfOpenId = peer.connectID;
        }
        return slot;
    }

    void Abandon(ENetPeer* peer) {
        SlotOf(peer).halfOpenSince.reset();
        enet_peer_reset(peer);
    }

    /// Gives up the handshakes that have taken too long, and counts the others afresh: between sweeps a CONNECT only
    /// looks at the counts, which a handshake that ENet gives up by itself leaves a little high until the next.
    void Sweep(Time now) {
        if (now - lastSweep < std::chrono::milliseconds(100)) return;
        lastSweep = now;
        std::vector<Handshake> underWay;
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            if (!IsHalfOpen(peer)) {
                SlotOf(&peer).halfOpenSince.reset();
                continue;
            }
            const Time since = *Track(peer, now).halfOpenSince;
            if (now - since > options.halfOpenTimeout) {
                Abandon(&peer);
            } else {
                underWay.push_back({&peer, peer.connectID, since});
            }
        }
        std::ranges::sort(underWay, {}, &Handshake::since);
        halfOpen.clear();
        handshakes.clear();
        halfOpenCount = 0;
        for (const Handshake& handshake : underWay) {
            Count(handshake.peer->address, handshake.connectId).oldestFirst.push_back(handshake);
        }
    }

    /// Before ENet reads a CONNECT: makes room for the handshake that it begins, at the expense of the oldest from the
    /// same address, or beyond the limit for all, of the oldest from the address that has most under way. The peer is
    /// dropped without a word: a game whose handshake is not done sends its CONNECT again. False when there is no room,
    /// as when the handshakes that fill it all began since the last sweep, or when the address has taken over its
    /// share of places since; then so is the CONNECT.
    bool BeforeConnect(const ENetAddress& from, enet_uint32 connectId) {
        if (handshakes.contains({from.host, from.port, connectId})) return true;  // Sent again.
        HalfOpen& there = halfOpen[from.host];
        const bool ownFull = there.count >= options.maxHalfOpenPerAddress;
        if (ownFull || halfOpenCount >= options.maxHalfOpen) {
            if (there.takenOver >= options.maxTakeOversPerSweep) return false;
            if (!(ownFull ? GiveUpOldest(there) : MakeRoomFor(there))) return false;
            ++there.takenOver;
        }
        Count(from, connectId);
        return true;
    }

    /// At the expense of the address with most under way. One with nothing under way takes the place of its newest if
    /// need be, so that it always finds one.
    bool MakeRoomFor(const HalfOpen& newcomer) {
        const auto most = std::ranges::max_element(halfOpen, {}, [](const auto& entry) { return entry.second.count; });
        if (most == halfOpen.end() || most->second.count == 0) return false;
        return GiveUpOldest(most->second) || (newcomer.count == 0 && GiveUpAnyFrom(most->first));
    }

    HalfOpen& Count(const ENetAddress& from, enet_uint32 connectId) {
        handshakes.insert({from.host, from.port, connectId});
        ++halfOpenCount;
        HalfOpen& there = halfOpen[from.host];
        ++there.count;
        return there;
    }

    /// A handshake that has finished, or that was given up.
    void Uncount(const ENetAddress& from, enet_uint32 connectId) {
        if (handshakes.erase({from.host, from.port, connectId}) == 0) return;
        --halfOpenCount;
        --halfOpen[from.host].count;
    }

    /// Those that have finished or gone since the sweep are passed over.
    bool GiveUpOldest(HalfOpen& there) {
        while (!there.oldestFirst.empty()) {
            const Handshake oldest = there.oldestFirst.front();
            there.oldestFirst.pop_front();
            if (!IsHalfOpen(*oldest.peer) || oldest.peer->connectID != oldest.connectId) continue;
            Uncount(oldest.peer->address, oldest.connectId);
            Abandon(oldest.peer);
            return true;
        }
        return false;
    }

    /// Any one that ENet took from the address, those that began since the sweep too.
    bool GiveUpAnyFrom(enet_uint32 address) {
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            if (!IsHalfOpen(peer) || peer.address.host != address) continue;
            if (!handshakes.contains({peer.address.host, peer.address.port, peer.connectID})) continue;
            Uncount(peer.address, peer.connectID);
            Abandon(&peer);
            return true;
        }
        return false;
    }

    /// What a CONNECT from the address must carry, in the window given: only one who receives at that address knows
    /// it, so that a datagram with a forged source begins nothing.
    enet_uint32 CookieFor(const ENetAddress& address, int64_t window) const {
        ByteWriter fields;
        fields.Write<enet_uint32>(address.host);
        fields.Write<enet_uint16>(address.port);
        fields.Write<int64_t>(window);
        return ByteReader(cookies.Of(fields.View())).Read<enet_uint32>();
    }

    static int64_t WindowAt(Time now) { return now.time_since_epoch() / kCookieWindow; }

    /// The current cookie is `current`, and the last window's is good too.
    bool CarriesCookie(const ENetAddress& from, const ENetProtocolConnect& connect, enet_uint32 current,
                       Time now) const {
        const enet_uint32 cookie = ENET_NET_TO_HOST_32(connect.data);
        return cookie == current || cookie == CookieFor(from, WindowAt(now) - 1);
    }

    /// No larger than the CONNECT, so that a forged one makes nobody else receive more than was sent.
    void Challenge(const ENetAddress& to, enet_uint32 cookie) const {
        const Bytes challenge = ChallengeWith(cookie);
        ENetBuffer buffer{.data = const_cast<uint8_t*>(challenge.data()), .dataLength = challenge.size()};
        enet_socket_send(host->socket, &to, &buffer, 1);
    }

    /// ENet's way to show us each datagram before it reads it. It has no room for our state, but it reads only within
    /// Receive, which tells it. A CONNECT without its cookie is answered with a challenge, and ENet never sees it.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
        const std::optional<ENetProtocolConnect> connect = ConnectIn({host->receivedData, host->receivedDataLength});
        if (!connect) return 0;
        const Time now = std::chrono::steady_clock::now();
        const enet_uint32 cookie = receiving->CookieFor(host->receivedAddress, WindowAt(now));
        if (!receiving->CarriesCookie(host->receivedAddress, *connect, cookie, now)) {
            receiving->Challenge(host->receivedAddress, cookie);
            return 1;
        }
        return receiving->BeforeConnect(host->receivedAddress, connect->connectID) ? 0 : 1;
    }

    static thread_local State* receiving;

    ENetPeer* Find(ConnectionId connection) const {
        const auto found = peers.find(connection);
        return found == peers.end() ? nullptr : found->second;
    }

    TransportEvent Translate(const ENetEvent& event) {
        Slot& slot = SlotOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Configure(event.peer, options);
            slot.id = ++lastId;
            slot.halfOpenSince.reset();
            Uncount(event.peer->address, event.peer->connectID);
            peers.emplace(slot.id, event.peer);
            std::array<char, 16> from{};
            enet_address_get_host_ip(&event.peer->address, from.data(), from.size());
            return {.kind = Kind::Opened, .connection = slot.id, .from = from.data()};
        }
        auto reason = DisconnectReason::LinkLost;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Bytes message = TakeMessage(event);
            if (!message.empty()) return {.connection = slot.id, .message = std::move(message)};
            reason = DisconnectReason::ClosedByClient;
            enet_peer_reset(event.peer);
        }
        peers.erase(slot.id);
        return {.kind = Kind::Closed, .connection = slot.id, .reason = reason};
    }

    EnetOptions options;
    /// Under a secret of this run.
    const HmacSha256 cookies{RandomBytes(32)};
    // Before the host, whose queued packets point here.
    std::vector<Slot> slots;
    std::unordered_map<ConnectionId, ENetPeer*> peers;
    ConnectionId lastId = 0;
    Time lastSweep{};
    std::unordered_map<enet_uint32, HalfOpen> halfOpen;
    std::unordered_set<HandshakeKey, KeyHash> handshakes;
    size_t halfOpenCount = 0;
    HostPointer host;
};

thread_local EnetListener::State* EnetListener::State::receiving = nullptr;

EnetListener::EnetListener(const std::string& host, uint16_t port, const EnetOptions& options)
    : state_(std::make_unique<State>()) {
    const auto address = Resolve(host, port);
    if (!address) throw Error("Cannot listen on \"{}\": it is no IPv4 address or known host name", host);
    state_->options = options;
    state_->slots.resize(options.maxConnections);
    state_->host.reset(enet_host_create(&*address, options.maxConnections, kChannelCount, 0, 0));
    if (!state_->host) {
        throw Error("Cannot listen on {}:{} (UDP): {}", host, port, std::generic_category().message(errno));
    }

    ENetHost& enet = *state_->host;
    // Room for one message over the limit, so that its sender is told why it is dropped.
    enet.maximumPacketSize = 2 * kMaxClientMessageSize;
    enet.maximumWaitingData = 8 * kMaxClientMessageSize;
    enet.intercept = &State::Intercept;
    if (!IsLoopback(*address)) enet.duplicatePeers = options.maxConnectionsPerAddress;
    enet_socket_set_option(enet.socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferSize);
    enet_socket_set_option(enet.socket, ENET_SOCKOPT_SNDBUF, kServerSocketBufferSize);
}

EnetListener::~EnetListener() {
    while (!state_->peers.empty()) Close(state_->peers.begin()->first, DisconnectReason::ServerStopped);
}

uint16_t EnetListener::Port() const {
    return state_->host->address.port;
}

std::vector<TransportEvent> EnetListener::Receive() {
    std::vector<TransportEvent> events;
    ENetHost* host = state_->host.get();
    State::receiving = state_.get();
    state_->Sweep(std::chrono::steady_clock::now());
    ENetEvent event;
    for (int rounds = 0, errors = 0; rounds < kReceiveRounds && errors < kReceiveErrors;) {
        const int result = enet_host_service(host, &event, 0);
        if (result == 0) break;
        if (result < 0) {
            ++errors;
            continue;
        }
        ++rounds;
        do {
            events.push_back(state_->Translate(event));
        } while (enet_host_check_events(host, &event) > 0);
    }
    return events;
}

void EnetListener::Send(ConnectionId connection, ByteView message, Delivery delivery) {
    if (ENetPeer* peer = state_->Find(connection)) SendTo(peer, message, delivery, &state_->SlotOf(peer).backlog);
}

void EnetListener::Flush() {
    enet_host_flush(state_->host.get());
}

void EnetListener::Close(ConnectionId connection, DisconnectReason reason) {
    const auto closed = state_->peers.extract(connection);
    if (closed) enet_peer_disconnect_now(closed.mapped(), static_cast<enet_uint32>(reason));
}

size_t EnetListener::Backlog(ConnectionId connection) const {
    const ENetPeer* peer = state_->Find(connection);
    return peer ? state_->SlotOf(peer).backlog : 0;
}

std::unique_ptr<Connection> EnetDialer::Dial() {
    return std::make_unique<EnetConnection>(Resolve(host_, port_), options_);
}

}  // namespace fizzwick::services

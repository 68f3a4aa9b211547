/*
 * Admits realtime connections and hands their messages to rooms or chat, all on one thread. An
 * update takes in the transport's events, moves the rooms on, removes the dropped peers and then
 * flushes. A connection begins as a stranger that may say nothing but hello, and the hello decides
 * which service gives it a session. Misbehaviour only marks a peer; its entry is erased later in
 * the update, so code that still holds a reference to the peer can finish.
 */
#include "server/gateway/realtime_server.h"

#include <map>
#include <thread>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/log.h"
#include "server/chat/chat_service.h"
#include "server/gateway/allowance.h"
#include "server/gateway/peer.h"
#include "server/rooms/room_service.h"

namespace fizzwick::server {

using namespace services;
using namespace std::chrono_literals;

namespace {

constexpr size_t kKiB = 1024;

// A burst must take a master's snapshots for several returning players, and stay well under Peer::kMaxBacklog, or a
// sender could stall those it sends to.
constexpr Allowance::Rate kRoomsRate{.perSecond = 192 * kKiB, .most = 2048 * kKiB};
// A spent chat allowance is full again after 384 / 16 = 24 seconds.
constexpr Allowance::Rate kChatRate{.perSecond = 16 * kKiB, .most = 384 * kKiB};

/// In bytes: the message's size and something for handling it, more where a small question gets a large answer.
size_t CostOf(const ClientMessage& message, size_t size) {
    // A message of 40 bytes costs 168, but a JoinRoom of the same size costs 8232.
    const bool largeAnswer =
        std::holds_alternative<to_server::JoinRoom>(message) || std::holds_alternative<to_server::LookUpRoom>(message);
    return size + (largeAnswer ? 8 * kKiB : 128);
}

bool WithinLimits(const to_server::Hello& hello) {
    if (hello.gameVersion.size() > kMaxNameSize) return false;
    if (const auto* rooms = std::get_if<to_server::ForRooms>(&hello.service)) {
        // Sizes may reach their limit exactly, and a region value beyond the last one accepted
        // here is refused before a service sees it.
        return rooms->nickname.size() <= kMaxNameSize && rooms->region <= Region::hk;
    }
    return std::get<to_server::ForChat>(hello.service).statusMessage.size() <= kMaxStatusMessageSize;
}

}  // namespace

class RealtimeServer::Gateway {
public:
    Gateway(Listener& listener, const Clock& clock, TokenCheck checkToken, RealtimeLimits limits,
            MatchEntered matchEntered, const FriendCheck& areFriends, RelayLogs relayLogs)
        : listener_(listener),
          clock_(clock),
          checkToken_(std::move(checkToken)),
          limits_(limits),
          rooms_(limits, std::move(matchEntered), areFriends, std::move(relayLogs)),
          chat_(areFriends, [this](const PrivateMessage& message) { rooms_.Hear(message); }) {}

    ~Gateway() {
        // Peers that were already dropped keep their earlier reason. The others are closed and
        // logged in the same way as in an update.
        for (auto& [id, client] : clients_) client.peer.Drop(DisconnectReason::ServerStopped);
        RemoveDropped();
    }

    void Update() {
        // One time serves the whole batch of events, for allowances and for the hello timeout
        // alike. The rooms get a fresh reading, as handling the events took time.
        now_ = clock_.Elapsed();
        for (const TransportEvent& event : listener_.Receive()) Handle(event);
        rooms_.Update(clock_.Elapsed());
        // Follows the rooms, whose update may drop peers too, and precedes the flush, so that what
        // is sent because of a removal still goes out in this update.
        RemoveDropped();
        listener_.Flush();
    }

    bool Idle() const { return clients_.empty(); }

private:
    struct Client {
        // The peer is declared before `from`, so it takes its copy of the address before the
        // string is moved. The rooms' rate applies until a hello asks for chat.
        Client(Listener& listener, ConnectionId id, Duration now, std::string address)
            : peer(listener, id, address), opened(now), from(std::move(address)), allowance(kRoomsRate, now) {}

        // A dropped client stays in the map until RemoveDropped but no longer counts, so several
        // arrivals in one batch each push out a different stranger.
        bool Stranger() const { return !session && !peer.Dropped(); }

        // Declared before the session, and so destroyed after it: the session was given this peer
        // and may still use it while it leaves its service.
        Peer peer;
        Duration opened;
        std::string from;
        Allowance allowance;
        /// Null until the hello.
        std::unique_ptr<PeerSession> session;
    };

    void Handle(const TransportEvent& event) {
        switch (event.kind) {
            case TransportEvent::Kind::Opened:
                // Done before the new entry exists, so the newcomer is not counted and cannot be
                // the one dropped.
                MakeRoomForStranger(event.from);
                clients_.try_emplace(event.connection, listener_, event.connection, now_, event.from);
                break;
            case TransportEvent::Kind::Message: Read(clients_.at(event.connection), event.message); break;
            // Erasing the entry destroys its session, which takes the peer out of its service.
            case TransportEvent::Kind::Closed: clients_.erase(event.connection); break;
        }
    }

    void Read(Client& client, ByteView bytes) {
        Peer& peer = client.peer;
        // More messages may follow in the same batch as the one that got the peer dropped.
        if (peer.Dropped()) return;
        // Comes before decoding, so that a game with another protocol learns that its version is
        // the trouble, and not that its message was bad.
        if (IsHelloOfAnotherProtocol(bytes)) return peer.Drop(DisconnectReason::IncompatibleVersion);
        auto message = Decode(bytes);
        if (!message) return peer.Drop(DisconnectReason::BadMessage);
        // The cost depends on the kind of message, so it is charged after decoding, but before any
        // service does work for it.
        if (!client.allowance.Spend(CostOf(*message, bytes.size()), now_)) return peer.Drop(DisconnectReason::Flooding);

        // Once there is a session, even a second hello goes to it like any other message.
        if (client.session) {
            if (!client.session->Handle(*message)) peer.Drop(DisconnectReason::BadMessage);
        } else if (const auto* hello = std::get_if<to_server::Hello>(&*message)) {
            Admit(client, *hello);
        } else {
            peer.Drop(DisconnectReason::NotAuthorized);
        }
    }

    static std::optional<ClientMessage> Decode(ByteView bytes) {
        // The size is checked first, so that nothing oversized is decoded. Only a FormatError
        // counts as a bad message; other exceptions pass through.
        if (bytes.size() > kMaxClientMessageSize) return std::nullopt;
        try {
            return DecodeClientMessage(bytes);
        } catch (const FormatError&) {
            return std::nullopt;
        }
    }

    void Admit(Client& client, const to_server::Hello& hello) {
        if (!WithinLimits(hello)) return client.peer.Drop(DisconnectReason::BadMessage);
        const auto userId = checkToken_(hello.token);
        // An empty optional equals no string, so this refuses a bad token as well as a good one
        // shown under another player's id. Past this line the id is there to be read.
        if (userId != hello.userId) return client.peer.Drop(DisconnectReason::NotAuthorized);
        // The new peer has no user id yet and so is not counted. With a limit of 8 and eight open,
        // the oldest goes and this one becomes the eighth.
        MakeRoomFor(*userId);
        client.peer.Admit(*userId);

        if (const auto* rooms = std::get_if<to_server::ForRooms>(&hello.service)) {
            client.session = rooms_.Admit(client.peer, hello.gameVersion, *rooms);
        } else {
            // Starts chat with a full allowance at its own rate, whatever the hello cost.
            client.allowance = Allowance(kChatRate, now_);
            client.session = chat_.Admit(client.peer, hello.gameVersion, std::get<to_server::ForChat>(hello.service));
        }
    }

    /// The map is in the order of arrival, so the first found is the oldest.
    void MakeRoomForStranger(const std::string& from) {
        Client* oldest = nullptr;
        Client* oldestThere = nullptr;
        size_t count = 0;
        size_t countThere = 0;
        for (auto& [id, client] : clients_) {
            if (!client.Stranger()) continue;
            if (!oldest) oldest = &client;
            ++count;
            if (client.from != from) continue;
            if (!oldestThere) oldestThere = &client;
            ++countThere;
        }
        // The address is judged first, so a crowded address loses its own oldest stranger and not
        // somebody else's, even when the total is reached too.
        if (countThere >= limits_.strangersPerAddress) {
            oldestThere->peer.Drop(DisconnectReason::NotAuthorized);
        } else if (count >= limits_.strangers) {
            oldest->peer.Drop(DisconnectReason::NotAuthorized);
        }
    }

    void MakeRoomFor(const std::string& userId) {
        std::vector<Peer*> oldestFirst;
        for (auto& [id, client] : clients_) {
            if (client.peer.UserId() == userId && !client.peer.Dropped()) oldestFirst.push_back(&client.peer);
        }
        if (oldestFirst.size() >= limits_.connectionsPerUser) oldestFirst.front()->Drop(DisconnectReason::Replaced);
    }

    /// Telling the others of one who leaves may show another to have stalled; that one goes with the next update.
    void RemoveDropped() {
        for (auto entry = clients_.begin(); entry != clients_.end();) {
            auto& [id, client] = *entry;
            // A peer that was dropped earlier in the update keeps that reason, as Drop ignores a
            // second one.
            if (!client.session && now_ - client.opened > limits_.helloTimeout) {
                client.peer.Drop(DisconnectReason::NotAuthorized);
            }
            if (const auto reason = client.peer.Dropped()) {
                LogInfo("Dropped connection {} of player \"{}\": {}", id, client.peer.UserId(), EnumName(*reason));
                listener_.Close(id, *reason);
                // The entry is gone after this, so the loop goes on from the iterator that erase
                // returns.
                entry = clients_.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    Listener& listener_;
    const Clock& clock_;
    TokenCheck checkToken_;
    RealtimeLimits limits_;
    Duration now_{};
    RoomService rooms_;
    ChatService chat_;
    // Declared after both services and so destroyed before them, as the sessions in it leave their
    // service when they are destroyed.
    std::map<ConnectionId, Client> clients_;
};

RealtimeServer::RealtimeServer(Listener& listener, const Clock& clock, TokenCheck checkToken, RealtimeLimits limits,
                               MatchEntered matchEntered, FriendCheck areFriends, RelayLogs relayLogs)
    : gateway_(std::make_unique<Gateway>(
          listener, clock, std::move(checkToken), limits, std::move(matchEntered),
          areFriends ? std::move(areFriends) : [](std::string_view, std::string_view) { return false; },
          std::move(relayLogs))) {}

RealtimeServer::~RealtimeServer() = default;

void RealtimeServer::Update() {
    gateway_->Update();
}

void RealtimeServer::Serve() {
    // An idle server may thus notice its first connection up to 20 ms late.
    gateway_->Update();
    // Waking for each datagram would cost a core under load, and gain a player half a millisecond.
    std::this_thread::sleep_for(gateway_->Idle() ? 20ms : 1ms);
}

}  // namespace fizzwick::server

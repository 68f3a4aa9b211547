// Feeds the realtime server, relay included, whatever its peers might send, and the clients whatever a server might.
// An input is a series of steps: one byte for what happens and to whom, then for a message its length and its bytes.

#include <array>
#include <cstdlib>
#include <functional>

#include "base/log.h"
#include "lockstep/net/messages.h"
#include "server/gateway/realtime_server.h"
#include "services/chat/chat_client.h"
#include "services/protocol/realtime/in_process_transport.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick::services {
namespace {

TokenSource TokenIs(const std::string& userId) {
    return [userId](const auto& answer) { answer(userId); };
}

struct Game {
    Game(Dialer& dialer, const std::string& userId) : rooms(dialer, TokenIs(userId)), chat(dialer, TokenIs(userId)) {
        rooms.Connect({.userId = userId});
        chat.Connect({.userId = userId});
    }

    RealtimeClient rooms;
    ChatClient chat;
};

class World {
public:
    World() {
        for (auto& peer : peers_) peer = dialer_.Dial();
        Run();
        for (Game* game : {&deceived_, &bystander_}) game->rooms.JoinOrCreateRoom("r", {.leader = "b"});
        Run();

        // The last peer is left to say its own hello.
        Greet(0, "a", to_server::ForRooms{});
        Greet(1, "b", to_server::ForRooms{});
        Greet(2, "a", to_server::ForRooms{});
        Greet(3, "a", to_server::ForChat{});
        Greet(4, "b", to_server::ForChat{});
        const lockstep::JoinMessage join{.config = {.PlayerCount = 3}};
        for (const size_t peer : {0, 1}) {
            Send(peer, EncodeClientMessage(to_server::JoinRoom{.name = "r"}));
            SendToRelay(peer, lockstep::EncodeMessage(0, lockstep::ClientMessage(join)));
        }
        Run();
    }

    void Step(ByteReader& input) {
        const auto step = input.Read<uint8_t>();
        const size_t peer = step / 8 % peers_.size();
        switch (step % 8) {
            case 0: clock_.Advance(std::chrono::milliseconds(4 * step)); break;
            case 1: peers_[peer] = dialer_.Dial(); break;
            case 2: SendToRelay(peer, NextMessage(input)); break;
            case 3: listener_.Send(kDeceivedFirstConnection + peer % 2, NextMessage(input), Delivery::Reliable); break;
            default: Send(peer, NextMessage(input));
        }
        Run();
    }

    /// Whatever the others did, an honest game is still there and has understood all it was sent.
    bool BystanderIsUnharmed() const {
        return bystander_.rooms.InRoom() && bystander_.chat.State() == ChatState::Connected;
    }

private:
    static constexpr ConnectionId kDeceivedFirstConnection = 1;

    static ByteView NextMessage(ByteReader& input) {
        const size_t size = input.AtEnd() ? 0 : input.Read<uint8_t>();
        return input.ReadRaw(std::min(size, input.Remaining()));
    }

    /// A token is its user's id. The bystander's is good for its own two connections only.
    std::optional<std::string> CheckToken(std::string_view token) {
        if (token == "bystander" && ++bystanderSignIns_ > 2) return std::nullopt;
        return std::string(token);
    }

    void Greet(size_t peer, const std::string& userId, decltype(to_server::Hello::service) service) {
        Send(peer, EncodeClientMessage(to_server::Hello{.token = userId, .userId = userId, .service = service}));
    }

    void Send(size_t peer, ByteView message) { peers_[peer]->Send(message, Delivery::Reliable); }

    void SendToRelay(size_t peer, ByteView packet) { Send(peer, EncodeClientMessage(MatchPacket{1, ToBytes(packet)})); }

    void Run() {
        for (int pass = 0; pass < 2; ++pass) {
            server_.Update();
            for (Game* game : {&deceived_, &bystander_}) {
                game->rooms.Service();
                game->chat.Service();
            }
            for (const auto& peer : peers_) {
                while (peer->Poll()) continue;
            }
        }
    }

    int bystanderSignIns_ = 0;
    ManualClock clock_;
    InProcessListener listener_{clock_};
    server::RealtimeServer server_{listener_, clock_, std::bind_front(&World::CheckToken, this)};
    InProcessDialer dialer_{listener_};
    Game deceived_{dialer_, "deceived"};
    Game bystander_{dialer_, "bystander"};
    std::array<std::unique_ptr<Connection>, 6> peers_;
};

}  // namespace
}  // namespace fizzwick::services

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fizzwick;
    SetConsoleLogLevel(LogLevel::Off);
    services::World world;
    for (ByteReader input({data, size}); !input.AtEnd();) world.Step(input);
    if (!world.BystanderIsUnharmed()) std::abort();
    return 0;
}

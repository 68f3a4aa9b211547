// fizzwick-online-peer URL NAME PLAYERS: signs in to a shared server, meets the other players in a room, trades
// properties, calls and chat with them and plays the tiny game. It prints what it has learnt, and fails on a time-out.

#include <iostream>
#include <set>
#include <thread>

#include "base/clock.h"
#include "base/text.h"
#include "online_rig/online_player.h"
#include "online_rig/tiny_peer.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

constexpr int kLastTick = 240;

class Script : public Owner {
public:
    Script(std::string_view url, std::string name, int playerCount)
        : name_(name), playerCount_(playerCount), player_(ServerAddress::FromUrl(url), std::move(name)) {}

    void Run() {
        Listen();
        Meet();
        Talk();
        Play();
        for (const std::string& line : heard_) std::cout << line << '\n';
    }

private:
    RealtimeClient& Rooms() { return player_.Rooms(); }

    void Listen() {
        Rooms().OnCall.Subscribe(this, [this](const RoomPlayer& sender, const std::string& method, const Bytes& data) {
            if (method == "Done") ++othersDone_;
            if (method == "Wave") heard_.insert(fmt::format("{} waves {} bytes", sender.nickname, data.size()));
        });
        player_.Chat().OnPrivateMessage.Subscribe(this, [this](const PrivateMessage& message) {
            if (message.sender == player_.Chat().UserId()) return;
            // The room's word on who this is may still be on its way.
            letters_.push_back(message);
        });
    }

    void Meet() {
        Await("the lobby", [&] { return Rooms().InLobby(); });
        player_.Chat().Connect({.userId = Rooms().LocalPlayer().userId});
        Await("chat", [&] { return player_.Chat().State() == ChatState::Connected; });

        Rooms().SetPlayerProperties({{"ROBOT", name_ + "'s robot"}});
        Rooms().JoinOrCreateRoom("meeting", {.maxPlayers = playerCount_});
        Await("the others", [&] { return Rooms().InRoom() && Rooms().CurrentRoom()->PlayerCount() == playerCount_; });
        if (Rooms().IsMaster()) Rooms().SetRoomProperties({{"RULES", name_ + "'s rules"}});
        Await("the rules", [&] { return Rooms().CurrentRoom()->properties.Contains("RULES"); });
    }

    void Talk() {
        const Room& room = *Rooms().CurrentRoom();
        Rooms().Call(CallTarget::Others(), "Wave", Bytes(kMaxCallSize));
        for (const RoomPlayer& other : room.Others()) player_.Chat().SendPrivateMessage(other.userId, "Text", "hello");
        Await("answers", [&] { return std::ssize(heard_) + std::ssize(letters_) == 2 * (playerCount_ - 1); });

        for (const RoomPlayer& other : room.Others()) {
            heard_.insert(fmt::format("{} has {}", other.nickname, other.properties.Get<std::string>("ROBOT").value()));
            for (const PrivateMessage& letter : letters_) {
                if (letter.sender == other.userId)
                    heard_.insert(fmt::format("{} writes {}", other.nickname, letter.body));
            }
        }
    }

    void Play() {
        match_.emplace(Rooms(), playerCount_, Rooms().CurrentRoom()->properties.Get<std::string>("RULES").value());
        Await("everybody's inputs",
              [&] { return match_->VerifiedTick() > 0 && match_->PlayersPresent() == playerCount_; });
        Await("the last tick", [&] { return match_->VerifiedTick() >= kLastTick; });
        heard_.insert(fmt::format("~ {}: {:x}", AsText(match_->State().Rules), match_->ChecksumAt(kLastTick)));
        Rooms().Call(CallTarget::Others(), "Done");
        Await("the others to finish", [&] { return othersDone_ == playerCount_ - 1; });
    }

    void Await(std::string_view what, const std::function<bool()>& done) {
        const Duration deadline = clock_.Elapsed() + 30s;
        while (!done()) {
            std::this_thread::sleep_for(2ms);
            const Duration now = clock_.Elapsed();
            if (now > deadline) throw Error("waited in vain for {}", what);
            player_.Service();
            const Duration elapsed = now - std::exchange(lastFrame_, now);
            if (match_) match_->Session().Update(elapsed);
        }
    }

    std::string name_;
    int playerCount_;
    SystemClock clock_;
    Duration lastFrame_{};
    OnlinePlayer player_;
    std::optional<TinyPeer> match_;
    std::set<std::string> heard_;
    std::vector<PrivateMessage> letters_;
    int othersDone_ = 0;
};

}  // namespace
}  // namespace fizzwick::services

int main(int argc, char** argv) {
    using namespace fizzwick;
    try {
        if (argc != 4) throw Error("usage: fizzwick-online-peer URL NAME PLAYERS");
        services::Script(argv[1], argv[2], ParseNumber<int>(argv[3]).value()).Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

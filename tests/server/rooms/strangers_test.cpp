#include <chrono>
#include <functional>
#include <list>
#include <thread>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/error.h"
#include "services/protocol/backend/data_requests.h"
#include "services/protocol/backend/social_records.h"
#include "services/service_clients.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

// A stranger who knows a player's id, as anybody does from the leaderboards, tries what a hostile game would on a
// shared server: the player's friend does the same and gets everywhere.

namespace fizzwick::services {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class Game : public Owner {
public:
    Game(const ServerProcess& server, std::list<Game*>& all)
        : clients_(ServerAddress::FromUrl(server.Url())), all_(all) {
        all_.push_back(this);
        Realtime().OnJoinRoomFailed.Subscribe(this, [this](RoomError error) { refusals.push_back(error); });
        Realtime().OnCreateRoomFailed.Subscribe(this, [this](RoomError error) { refusals.push_back(error); });
        Realtime().OnFriendsFound.Subscribe(this, [this] { found = Realtime().Friends(); });
        clients_.chat.OnPresence.Subscribe(this, [this](const Presence& presence) { heard.push_back(presence); });
        id = Call(LoginWithCustomID{clients_.backend.TitleId(), NewGuid(), true}).PlayFabId;
        Realtime().Connect({.userId = id, .nickname = id.substr(0, 6)});
        Until([this] { return Realtime().InLobby(); });
        clients_.chat.Connect({.userId = id, .statusMessage = "{\"message\":\"at home\"}"});
        Until([this] { return clients_.chat.State() == ChatState::Connected; });
    }

    ~Game() { all_.remove(this); }

    RealtimeClient& Realtime() { return clients_.realtime; }
    ChatClient& Chat() { return clients_.chat; }

    template <class Request>
    typename Request::Result Call(const Request& request) {
        std::optional<typename Request::Result> result;
        std::optional<BackendError> error;
        clients_.backend.Send(request, {this, [&](const typename Request::Result& answer) { result = answer; }},
                              {this, [&](const BackendError& failure) { error = failure; }});
        Until([&] { return result || error; });
        if (!result) throw Error("{} failed: {}", Request::kName, error->Report());
        return *result;
    }

    void Run(const std::string& function, const Json& parameter) {
        const ExecuteCloudScriptResult result = Call(ExecuteCloudScript{function, parameter});
        if (result.Error) throw Error("{} was refused: {}", function, result.Error->Message);
    }

    void Befriend(Game& other) {
        const std::string request = WriteJson(std::vector<FriendRequestUser>{{.userId = other.id}});
        Run("AddToSentFriendRequests", Json::Object({{"friendRequests", request}}));
        other.Run("AcceptFriendRequest", Json::Object({{"friendRequest", WriteJson(FriendRequestUser{.userId = id})}}));
    }

    /// Services every game on real time until `done`, for at most a few seconds.
    void Until(const std::function<bool()>& done, Duration most = 10s) {
        const auto end = std::chrono::steady_clock::now() + most;
        while (!done() && std::chrono::steady_clock::now() < end) {
            for (Game* game : all_) game->Service();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Lets the server answer whatever is on its way.
    void Settle() {
        Until([] { return false; }, 500ms);
    }

    std::optional<FriendLocation> Locate(const std::string& userId) {
        found.clear();
        Realtime().FindFriends({userId});
        Until([this] { return !found.empty(); });
        return found.empty() ? std::nullopt : std::optional(found.front());
    }

    /// Whether the lookup came back with a listing.
    bool LooksUp(const std::string& room) {
        std::optional<std::optional<RoomListing>> answer;
        Realtime().LookUpRoom(room, {this, [&](const std::optional<RoomListing>& listing) { answer = listing; }});
        Until([&] { return answer.has_value(); });
        return answer && answer->has_value();
    }

    /// In the room, or refused with the reason.
    std::optional<RoomError> Join(const std::string& room, std::vector<std::string> expectedUsers = {}) {
        refusals.clear();
        if (Realtime().InRoom()) {
            Realtime().LeaveRoom();
            Until([this] { return Realtime().InLobby(); });
        }
        Realtime().JoinRoom(room, std::move(expectedUsers));
        Until([this] { return Realtime().InRoom() || !refusals.empty(); });
        return refusals.empty() ? std::nullopt : std::optional(refusals.front());
    }

    void Create(const std::string& room, RoomOptions options) {
        Realtime().JoinOrCreateRoom(room, std::move(options));
        Until([this] { return Realtime().InRoom(); });
        ASSERT_TRUE(Realtime().InRoom());
    }

    bool HeardStatusOf(const std::string& userId) const {
        return std::ranges::any_of(heard, [&](const Presence& presence) {
            return presence.userId == userId && presence.status != kStatusOffline && !presence.message.empty();
        });
    }

    std::string id;
    std::vector<RoomError> refusals;
    std::vector<FriendLocation> found;
    std::vector<Presence> heard;

private:
    void Service() {
        clients_.backend.Service();
        clients_.realtime.Service();
        clients_.chat.Service();
    }

    ServiceClients clients_;
    std::list<Game*>& all_;
};

// Keys as the game makes them the master's alone.
const std::vector<std::string> kMasterKeys{"RUNTIMECONFIG", "SLOTSLEFT", "ROOMCLOSED", "STARTGAME"};

class Strangers : public Test {
protected:
    void SetUp() override { host.Befriend(buddy); }

    const TempFolder folder;
    ServerProcess server{folder.Path()};
    std::list<Game*> all;
    Game host{server, all};
    Game buddy{server, all};
    Game stranger{server, all};
};

TEST_F(Strangers, NeitherFindNorEnterAHiddenRoomThatAFriendFindsAndEnters) {
    const std::string room = NewGuid();
    host.Create(room, {.maxPlayers = 4, .visible = false, .masterKeys = kMasterKeys});

    const std::optional<FriendLocation> seen = stranger.Locate(host.id);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->online);
    EXPECT_EQ(seen->room, "");
    EXPECT_FALSE(stranger.LooksUp(room));
    EXPECT_EQ(stranger.Join(room), RoomError::RoomNotFound);
    // Nor does asking to make it, now that the name is known, lead anywhere.
    stranger.Realtime().JoinOrCreateRoom(room, {.maxPlayers = 4});
    stranger.Until([&] { return !stranger.refusals.empty() || stranger.Realtime().InRoom(); });
    EXPECT_FALSE(stranger.Realtime().InRoom());

    const std::optional<FriendLocation> located = buddy.Locate(host.id);
    ASSERT_TRUE(located);
    EXPECT_TRUE(located->online);
    EXPECT_EQ(located->room, room);
    EXPECT_TRUE(buddy.LooksUp(room));
    EXPECT_EQ(buddy.Join(room), std::nullopt);

    // Closed, the room takes nobody new, however often the stranger comes back.
    host.Realtime().ChangeRoomSettings({.open = false});
    host.Settle();
    EXPECT_NE(stranger.Join(room), std::nullopt);
    EXPECT_NE(stranger.Join(room), std::nullopt);
    EXPECT_EQ(host.Realtime().CurrentRoom()->PlayerCount(), 2);
}

TEST_F(Strangers, HoldNoPlacesForMadeUpPlayersAndWriteNoneOfTheMastersKeys) {
    const std::string room = NewGuid();
    host.Create(room, {.maxPlayers = 3, .masterKeys = kMasterKeys});
    ASSERT_EQ(stranger.Join(room, {"made-up"}), std::nullopt);
    stranger.Settle();
    EXPECT_THAT(host.Realtime().CurrentRoom()->settings.expectedUsers, IsEmpty());
    EXPECT_EQ(buddy.Join(room), std::nullopt) << "the friend found the room full";

    for (const std::string& key : kMasterKeys) stranger.Realtime().SetRoomProperties({{key, true}});
    stranger.Realtime().SetRoomProperties({{"NOTE", true}});
    stranger.Settle();
    const Properties& properties = host.Realtime().CurrentRoom()->properties;
    for (const std::string& key : kMasterKeys) EXPECT_FALSE(properties.Contains(key)) << key;
    EXPECT_TRUE(properties.Contains("NOTE")) << "a key of anybody's";
}

TEST_F(Strangers, HoldPlacesOnlyForFriendsAndThoseTheyHavePlayedWith) {
    const std::string party = NewGuid();
    host.Create(party, {.maxPlayers = 4});
    ASSERT_EQ(stranger.Join(party), std::nullopt);
    host.Realtime().LeaveRoom();
    host.Until([&] { return host.Realtime().InLobby(); });

    // The stranger met the host in that room, and the buddy is a friend; the made-up player is neither.
    const std::string match = NewGuid();
    host.Realtime().JoinOrCreateRoom(match, {.maxPlayers = 4}, {stranger.id, buddy.id, "made-up"});
    host.Until([&] { return host.Realtime().InRoom(); });
    ASSERT_TRUE(host.Realtime().InRoom());
    EXPECT_THAT(host.Realtime().CurrentRoom()->settings.expectedUsers, UnorderedElementsAre(stranger.id, buddy.id));
}

TEST_F(Strangers, DoNotHearAPlayersPresenceThatAFriendHears) {
    stranger.Chat().AddFriends({host.id});
    buddy.Chat().AddFriends({host.id});
    host.Chat().Connect({.userId = host.id, .statusMessage = "{\"message\":\"in a party\"}"});
    host.Until([&] { return host.Chat().State() == ChatState::Connected; });
    host.Settle();
    EXPECT_TRUE(buddy.HeardStatusOf(host.id));
    EXPECT_FALSE(stranger.HeardStatusOf(host.id));
    EXPECT_THAT(stranger.heard, Each(Field(&Presence::userId, Ne(host.id))));
}

}  // namespace
}  // namespace fizzwick::services

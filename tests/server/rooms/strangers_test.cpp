#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/error.h"
#include "base/json_record.h"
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
    /// Of a new account, or of the one with that custom id. Without chat it makes one connection.
    Game(const ServerProcess& server, std::list<Game*>& all, const std::string& account = NewGuid(), bool chat = true)
        : clients_(ServerAddress::FromUrl(server.Url())), all_(all) {
        all_.push_back(this);
        Realtime().OnJoinRoomFailed.Subscribe(this, [this](RoomError error) { refusals.push_back(error); });
        Realtime().OnCreateRoomFailed.Subscribe(this, [this](RoomError error) { refusals.push_back(error); });
        Realtime().OnFriendsFound.Subscribe(this, [this] { found = Realtime().Friends(); });
        clients_.chat.OnPresence.Subscribe(this, [this](const Presence& presence) { heard.push_back(presence); });
        id = Call(LoginWithCustomID{clients_.backend.TitleId(), account, true}).PlayFabId;
        Realtime().Connect({.userId = id, .nickname = id.substr(0, 6)});
        Until([this] { return Realtime().InLobby(); });
        if (!chat) return;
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

    /// In the room, or refused with the reason, having offered the pass code.
    std::optional<RoomError> JoinWithPasscode(const std::string& room, const std::string& passcode) {
        Realtime().SetPlayerProperties({{"PASSCODE", passcode}});
        const std::optional<RoomError> refusal = Join(room);
        Realtime().ForgetPlayerProperty("PASSCODE");
        return refusal;
    }

    void Leave() {
        Realtime().LeaveRoom();
        Until([this] { return Realtime().InLobby(); });
    }

    /// In a new room of that name, or refused with the reason.
    std::optional<RoomError> Make(const std::string& room) {
        refusals.clear();
        Realtime().JoinOrCreateRoom(room, {.maxPlayers = 4});
        Until([this] { return Realtime().InRoom() || !refusals.empty(); });
        return refusals.empty() ? std::nullopt : std::optional(refusals.front());
    }

    void Create(const std::string& room, RoomOptions options) {
        if (Realtime().InRoom()) Leave();
        Realtime().JoinOrCreateRoom(room, std::move(options));
        Until([this] { return Realtime().InRoom(); });
        ASSERT_TRUE(Realtime().InRoom());
    }

    // A party's messages, as the game sends them.
    void Invite(const std::string& userId, const std::string& room) {
        Chat().SendPrivateMessage(userId, "InviteRequest", WriteJson(Fields{{"SenderId", id}, {"RoomName", room}}));
        Settle();
    }
    void TakeInvitationBack(const std::string& userId, const std::string& room) {
        Chat().SendPrivateMessage(userId, "InviteCancelled",
                                  WriteJson(Fields{{"SenderId", id}, {"CancelledFromRoom", room}}));
        Settle();
    }
    void TurnDown(const std::string& inviterId) {
        Chat().SendPrivateMessage(inviterId, "DeclineInvite", WriteJson(Fields{{"SenderId", id}}));
        Settle();
    }

    const std::vector<std::string>& ExpectedUsers() { return Realtime().CurrentRoom()->settings.expectedUsers; }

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
    using Fields = std::map<std::string, std::string>;

    void Service() {
        clients_.backend.Service();
        clients_.realtime.Service();
        clients_.chat.Service();
    }

    ServiceClients clients_;
    std::list<Game*>& all_;
};

// Keys as the game makes them the master's alone.
const std::vector<std::string> kMasterKeys{"RUNTIMECONFIG", "SLOTSLEFT", "ROOMCLOSED", "STARTGAME", "PASSCODE"};

/// A party's room, as the game makes it.
RoomOptions Party(int32_t places = 4) {
    return {.maxPlayers = places,
            .visible = false,
            .properties = {{"USINGFRIENDFEATURE", true}},
            .masterKeys = kMasterKeys};
}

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

TEST_F(Strangers, EnterAPartyOnlyWhileItsHostInvitesThem) {
    Game guest{server, all};
    const std::string party = NewGuid();
    host.Create(party, Party(2));
    // Nobody but the room's master invites anybody into it.
    stranger.Invite(stranger.id, party);
    buddy.Invite(stranger.id, party);
    EXPECT_EQ(stranger.Join(party), RoomError::RoomNotFound);

    host.Invite(guest.id, party);
    EXPECT_TRUE(guest.LooksUp(party));
    EXPECT_EQ(buddy.Join(party), RoomError::RoomFull) << "the invitation holds the guest's place";
    host.TakeInvitationBack(guest.id, party);
    EXPECT_FALSE(guest.LooksUp(party));
    ASSERT_EQ(buddy.Join(party), std::nullopt);
    buddy.Leave();

    host.Invite(guest.id, party);
    guest.TurnDown(host.id);
    EXPECT_EQ(guest.Join(party), RoomError::RoomNotFound);
    host.Invite(guest.id, party);
    EXPECT_EQ(guest.Join(party), std::nullopt);
    host.Until([&] { return host.Realtime().CurrentRoom()->PlayerCount() == 2; });
    EXPECT_EQ(host.Realtime().CurrentRoom()->PlayerCount(), 2);
}

TEST_F(Strangers, HoldPlacesOnlyForFriendsAndTheirParty) {
    // The stranger meets the host in a custom match that anybody may enter, the guest in the host's party.
    Game guest{server, all};
    const std::string again = NewGuid();
    host.Create(NewGuid(), {.maxPlayers = 4, .properties = {{"CUSTOM", true}, {"CUSTOMREMATCHROOM", again}}});
    ASSERT_EQ(stranger.Join(host.Realtime().CurrentRoom()->name), std::nullopt);
    const std::string party = NewGuid();
    host.Create(party, Party());
    host.Invite(guest.id, party);
    ASSERT_EQ(guest.Join(party), std::nullopt);

    // Into another's match the host brings its friends and its party.
    Game other{server, all};
    const std::string match = NewGuid();
    other.Create(match, {.maxPlayers = 8});
    ASSERT_EQ(host.Join(match, {stranger.id, buddy.id, guest.id, "made-up"}), std::nullopt);
    EXPECT_THAT(host.ExpectedUsers(), UnorderedElementsAre(buddy.id, guest.id));

    // After the custom match, its players are held places in the room that it named, and only there.
    for (const auto& [room, held] : {std::pair(NewGuid(), false), std::pair(again, true)}) {
        host.Leave();
        host.Realtime().JoinOrCreateRoom(room, {.maxPlayers = 4}, {stranger.id, "made-up"});
        host.Until([&] { return host.Realtime().InRoom(); });
        ASSERT_TRUE(host.Realtime().InRoom());
        EXPECT_EQ(host.ExpectedUsers(), held ? std::vector{stranger.id} : std::vector<std::string>{}) << room;
    }
}

// Invitations to a player who is not online, or who goes, and those into a room that anybody may enter, keep nobody
// out for long; but they still let their players in.
TEST_F(Strangers, FindNoPlaceHeldForLongButInAHiddenRoomForAPlayerOnline) {
    Game pal{server, all};
    host.Befriend(pal);
    const std::string awayAccount = NewGuid();
    std::optional<Game> away(std::in_place, server, all, awayAccount);
    std::optional<Game> leaving(std::in_place, server, all);
    const std::string awayId = away->id;
    away.reset();
    const std::string custom = NewGuid();
    buddy.Create(custom, {.maxPlayers = 2, .properties = {{"CUSTOM", true}}, .masterKeys = kMasterKeys});
    buddy.Invite(leaving->id, custom);
    EXPECT_EQ(stranger.Join(custom), std::nullopt) << "a custom match holds no place for one invited";

    const std::string party = NewGuid();
    host.Create(party, Party(3));
    host.Invite(awayId, party);
    host.Invite(leaving->id, party);
    EXPECT_EQ(pal.Join(party), RoomError::RoomFull) << "while an invitation is new, the place waits";
    leaving.reset();
    host.Until([] { return false; }, 21s);
    EXPECT_EQ(pal.Join(party), std::nullopt);
    Game back{server, all, awayAccount};
    EXPECT_EQ(back.Join(party), std::nullopt) << "invited, if no longer awaited";
}

TEST_F(Strangers, BringNoPlayersOfTheirOwnIntoAPartyThatInvitedThem) {
    Game alt{server, all};
    const std::string own = NewGuid();
    stranger.Create(own, Party());
    stranger.Invite(alt.id, own);
    ASSERT_EQ(alt.Join(own), std::nullopt);

    const std::string party = NewGuid();
    host.Create(party, Party(3));
    host.Invite(stranger.id, party);
    ASSERT_EQ(stranger.Join(party, {alt.id}), std::nullopt);
    stranger.Settle();
    EXPECT_THAT(host.ExpectedUsers(), IsEmpty());
    EXPECT_EQ(alt.Join(party), RoomError::RoomNotFound) << "in a party with one of its players only";
    EXPECT_EQ(buddy.Join(party), std::nullopt);
}

TEST_F(Strangers, DoNotFollowAPartyThatMeetsAgainAfterItsMatch) {
    Game guest{server, all};
    const std::string party = NewGuid();
    host.Create(party, Party());
    host.Invite(guest.id, party);
    ASSERT_EQ(guest.Join(party), std::nullopt);
    ASSERT_EQ(buddy.Join(party), std::nullopt);
    guest.Leave();

    // Whoever is back first makes the room, which nobody invites to.
    const std::string again = guest.id + "_" + buddy.id;
    guest.Create(again, Party());
    EXPECT_EQ(buddy.Join(again), std::nullopt);
    EXPECT_EQ(host.Join(again), std::nullopt);
    EXPECT_EQ(stranger.Join(again), RoomError::RoomNotFound);

    // Put out of the party, the guest does not come back to it.
    host.TakeInvitationBack(guest.id, again);
    guest.Leave();
    host.Create(NewGuid(), Party());
    EXPECT_EQ(guest.Join(host.Realtime().CurrentRoom()->name), RoomError::RoomNotFound);
}

TEST_F(Strangers, NeitherReadNorGuessAPrivateRoomsPasscode) {
    const std::string room = NewGuid();
    host.Create(room, {.maxPlayers = 8,
                       .properties = {{"CUSTOM", true}, {"PASSCODE", "1234"}},
                       .listedKeys = {"CUSTOM", "PASSCODE"},
                       .masterKeys = kMasterKeys});
    stranger.Until([&] { return !stranger.Realtime().RoomList().empty(); });
    for (const RoomListing& listed : stranger.Realtime().RoomList()) {
        EXPECT_TRUE(listed.properties.Contains("PASSCODE")) << "the room list shows a lock";
        EXPECT_EQ(listed.properties.Get<std::string>("PASSCODE"), std::nullopt);
    }

    EXPECT_EQ(stranger.Join(room), RoomError::RoomClosed);
    EXPECT_EQ(stranger.JoinWithPasscode(room, "4321"), RoomError::RoomClosed);
    ASSERT_EQ(stranger.JoinWithPasscode(room, "1234"), std::nullopt);
    EXPECT_FALSE(stranger.Realtime().CurrentRoom()->FindUser(stranger.id)->properties.Contains("PASSCODE"));
    EXPECT_EQ(buddy.Join(room), std::nullopt) << "a friend of a player needs no code";

    Game guesser{server, all};
    for (int code = 0; code < 20; ++code) guesser.JoinWithPasscode(room, std::to_string(code));
    EXPECT_EQ(guesser.JoinWithPasscode(room, "1234"), RoomError::RoomClosed);
    // Nor do the guesses keep out for good those whom the master gives a new code.
    Game given{server, all};
    host.Realtime().SetRoomProperties({{"PASSCODE", "8642"}});
    host.Settle();
    EXPECT_EQ(given.JoinWithPasscode(room, "8642"), std::nullopt);
    Game guest{server, all};
    host.Invite(guest.id, room);
    EXPECT_EQ(guest.Join(room), std::nullopt) << "one whom the master invites needs no code";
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

// One account on many connections, then many accounts at one address, make rooms and stay in them. Each has its share
// of the open rooms and no more, and a room that empties is no longer counted.
TEST(RoomMakers, OneAccountAndOneAddressMakeOnlyTheirShareOfTheOpenRooms) {
    const TempFolder folder;
    const ServerProcess server{folder.Path()};
    std::list<Game*> all;
    std::list<Game> games;
    const std::string eve = NewGuid();
    std::vector<std::optional<RoomError>> made;
    for (int connection = 0; connection < 5; ++connection) {
        made.push_back(games.emplace_back(server, all, eve, false).Make(NewGuid()));
    }
    EXPECT_THAT(made, ElementsAre(std::nullopt, std::nullopt, std::nullopt, std::nullopt, RoomError::TooManyOwnRooms));
    games.front().Leave();
    EXPECT_EQ(games.back().Make(NewGuid()), std::nullopt);
    const std::string evesRoom = games.back().Realtime().CurrentRoom()->name;

    int madeHere = 4;
    std::optional<RoomError> refused;
    for (int account = 0; account < 25 && !refused; ++account) {
        const std::string other = NewGuid();
        for (int connection = 0; connection < 4 && !refused; ++connection) {
            refused = games.emplace_back(server, all, other, false).Make(NewGuid());
            if (!refused) ++madeHere;
        }
    }
    EXPECT_EQ(refused, RoomError::TooManyOwnRooms);
    // Enough for a few friends behind one router, and far too few for six hosts to take all thousand.
    EXPECT_THAT(madeHere, AllOf(Gt(16), Lt(1000 / 6)));
    EXPECT_EQ(games.back().Join(evesRoom), std::nullopt) << "whoever may not make a room may still join one";
}

}  // namespace
}  // namespace fizzwick::services

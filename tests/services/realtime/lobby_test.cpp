/*
 * Checks what the lobby shows of rooms and whom the server lets into them: listings, places held
 * for expected users, hidden and closed rooms, rejoining, and look-ups by friends. Games are
 * brought to a lobby or a room by the fixture, act, and are then judged by their diaries and by
 * the room as another player sees it. TryJoin is the usual probe, and it aims at the room named
 * "room". Since reading a diary empties it, each check covers what came after the one before.
 */
#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public RealtimeFixture {
protected:
    static std::vector<std::string> ListedRooms(const Game& game) {
        std::vector<std::string> names;
        for (const RoomListing& room : game.rooms.RoomList()) names.push_back(room.name);
        return names;
    }

    // Clears the diary first, so the result holds this attempt alone. JoinRoom returning true
    // means just that the client took the request; the server's verdict is in the reports.
    std::vector<std::string> TryJoin(Game& game, std::vector<std::string> expectedUsers = {}) {
        game.Reports();
        EXPECT_TRUE(game.rooms.JoinRoom("room", std::move(expectedUsers)));
        Run();
        return game.Reports();
    }
};

// No "created" here: the game must have entered a room that was already there.
const auto kJoined = ElementsAre("left lobby", "joined");
const auto kFull = ElementsAre("join failed 32765");
const auto kClosed = ElementsAre("join failed 32764");

TEST_F(Lobby, ListsVisibleRoomsOldestFirstWithTheirListedKeysOnly) {
    Game& watcher = InLobby("watcher");
    // Two properties but one listed key, so the watcher may see TAG and must not see LATER.
    Game& ann =
        InRoom("ann", {.maxPlayers = 4, .properties = {{"TAG", "AB"}, {"LATER", 1}}, .listedKeys = {"TAG"}}, "z");
    Game& bob = InRoom("bob", {.visible = false}, "hidden");
    Game& cy = InRoom("cy", {}, "a");
    Run(200ms);
    ASSERT_THAT(ListedRooms(watcher), ElementsAre("z", "a"));
    EXPECT_EQ(watcher.rooms.RoomList()[0].properties, (Properties{{"TAG", "AB"}}));

    // The second player in "z" is what makes the later player count 2.
    InRoom("dee", {}, "z");
    ann.rooms.ChangeRoomSettings({.open = false, .listedKeys = {{"LATER"}}});
    bob.rooms.ChangeRoomSettings({.visible = true});
    // cy was alone in "a", so leaving ends the room and its listing.
    cy.rooms.LeaveRoom();
    Run(300ms);
    ASSERT_THAT(ListedRooms(watcher), ElementsAre("z", "hidden"));
    const RoomListing listing = watcher.rooms.RoomList()[0];
    // The new listed keys replace the old ones: LATER appears and TAG is gone, though both are
    // still properties of the room.
    EXPECT_EQ(listing.properties, (Properties{{"LATER", 1}}));
    EXPECT_EQ(std::tuple(listing.playerCount, listing.maxPlayers, listing.open), std::tuple(2, 4, false));

    ann.rooms.ChangeRoomSettings({.visible = false});
    Run(300ms);
    EXPECT_THAT(ListedRooms(watcher), ElementsAre("hidden"));
}

TEST_F(Lobby, ListsKeepComingWhenNothingChanges) {
    Game& ann = InLobby("ann");
    for (int second = 0; second < 3; ++second) {
        ann.roomLists = 0;
        Run(1s);
        EXPECT_GE(ann.roomLists, 1);
    }
}

TEST_F(Lobby, AHugeListComesInPiecesAndStallsNobody) {
    constexpr size_t kRooms = 20;
    for (size_t i = 0; i < kRooms; ++i) {
        const std::string name = std::to_string(i);
        // 20 rooms with 30000 bytes each make some 600000 bytes of listings. The lobby is entered
        // with a part of them in hand, and the rest must follow within the second.
        InRoom(name, {.properties = {{"BIG", Bytes(30000)}}, .listedKeys = {"BIG"}}, name);
    }
    Game& ann = NewGame("ann");
    size_t first = 0;
    ann.rooms.OnJoinedLobby.Subscribe(this, [&] { first = ann.rooms.RoomList().size(); });
    ann.Connect();
    Run(1s);
    EXPECT_LT(first, kRooms);
    EXPECT_EQ(ann.rooms.RoomList().size(), kRooms);
}

TEST_F(Lobby, OtherRegionsAndVersionsAreOtherWorlds) {
    InRoom("ann");
    // bob differs from ann by region, cy by game version alone; either is enough to keep the room
    // out of sight and out of reach.
    for (Game* stranger : {&InLobby("bob", Region::us), &InLobby("cy", Region::eu, "2")}) {
        EXPECT_THAT(ListedRooms(*stranger), IsEmpty());
        EXPECT_THAT(TryJoin(*stranger), ElementsAre("not found", "join failed 32758"));
        // InLobby is false while a join is pending. After a refusal it holds again, with neither
        // "left lobby" nor "lobby" in the diary.
        EXPECT_TRUE(stranger->rooms.InLobby());
    }
}

TEST_F(Lobby, OfTwoWhoAskForOneNewRoomOneCreatesItAndTheOtherJoins) {
    Game& ann = InLobby("ann");
    Game& bob = InLobby("bob");
    EXPECT_TRUE(ann.rooms.JoinOrCreateRoom("room", {.maxPlayers = 2}));
    // Both requests go out before the server runs. ann's comes first and makes the room, so bob's
    // limit of 8 has no effect and the room is full with two.
    EXPECT_TRUE(bob.rooms.JoinOrCreateRoom("room", {.maxPlayers = 8}));
    EXPECT_FALSE(ann.rooms.InLobby());
    EXPECT_FALSE(ann.rooms.JoinRoom("another")) << "a second join";

    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("left lobby", "created", "joined", "came bob"));
    EXPECT_THAT(bob.Reports(), kJoined);
    EXPECT_EQ(bob.CurrentRoom().settings.maxPlayers, 2);
    EXPECT_EQ(bob.CurrentRoom().Master()->nickname, "Dear ann");
    EXPECT_THAT(TryJoin(InLobby("cy")), kFull);
}

TEST_F(Lobby, ExpectedUsersHoldPlacesWhoeverAnnouncedThem) {
    Befriend("ann", "bob");
    Befriend("cy", "dee");
    Befriend("cy", "eve");
    Game& ann = InLobby("ann");
    // ann counts once though she names herself, bob gets a place as her friend, and "made-up" gets
    // none: 2 of 4 are taken.
    ann.rooms.JoinOrCreateRoom("room", {.maxPlayers = 4}, {"ann", "bob", "made-up"});
    Game& cy = InLobby("cy");
    // cy, dee and eve would make 5 of 4. With dee alone it is exactly 4, so the next try succeeds.
    EXPECT_THAT(TryJoin(cy, {"dee", "eve"}), kFull) << "a party is admitted whole or not at all";
    EXPECT_THAT(TryJoin(cy, {"dee", "made-up"}), kJoined) << "nobody holds a place for a stranger";
    EXPECT_THAT(ann.CurrentRoom().settings.expectedUsers, ElementsAre("ann", "bob", "dee"));

    Game& stranger = InLobby("stranger");
    EXPECT_THAT(TryJoin(stranger), kFull);
    // dee fills the place held for her, so the total stays at 4. A stranger gets in once bob's
    // place is given up.
    EXPECT_THAT(TryJoin(InLobby("dee")), kJoined);
    ann.rooms.ChangeRoomSettings({.noLongerExpected = "bob"});
    EXPECT_THAT(TryJoin(stranger), kJoined);
}

TEST_F(Lobby, AnInvitationIntoAHiddenRoomLapses) {
    Game& ann = InRoom("ann", {.visible = false});
    // Chat gets connected during the Run calls inside InLobby below, before the invitations are
    // sent.
    ann.ConnectChat();
    Game& bob = InLobby("bob");
    Game& cy = InLobby("cy");
    for (const char* invited : {"bob", "cy"})
        ann.chat.SendPrivateMessage(invited, "InviteRequest", R"({"RoomName":"room"})");
    // bob joins after 14 minutes and cy is refused after 16, so the invitation ends between the
    // two. Neither is a friend of ann, so nothing else would let them find the hidden room.
    Run(14min);
    EXPECT_THAT(TryJoin(bob), kJoined);
    Run(2min);
    EXPECT_THAT(TryJoin(cy), ElementsAre("not found", "join failed 32758"));
}

TEST_F(Lobby, ARoomThatCannotBeMadeIsRefusedAndLeavesNoTrace) {
    struct Case {
        std::string name;
        RoomOptions options;
        std::vector<std::string> expectedUsers;
        const char* report;
    };
    // The last case needs these friendships: places are held for friends, so ann, bob and cy come
    // to 3 in a room for 2.
    Befriend("ann", "bob");
    Befriend("ann", "cy");
    Game& ann = InLobby("ann");
    for (const Case& test : {Case{"", {}, {}, "create failed -2"},
                             Case{std::string(kMaxRoomNameSize + 1, 'x'), {}, {}, "create failed -2"},
                             Case{"room", {.maxPlayers = kMaxRoomPlayers + 1}, {}, "create failed -2"},
                             Case{"room", {.properties = {{"BIG", Bytes(kMaxPropertiesSize)}}}, {}, "create failed -2"},
                             Case{"room", {.maxPlayers = 2}, {"bob", "cy"}, "create failed 32765"}}) {
        ann.rooms.JoinOrCreateRoom(test.name, test.options, test.expectedUsers);
        Run(300ms);
        EXPECT_THAT(ann.Reports(), ElementsAre(test.report));
        EXPECT_THAT(ListedRooms(ann), IsEmpty());
    }
}

TEST_F(Lobby, AJoinStraightAfterALeaveCarriesWhatTheLeaveHandlersLeft) {
    Game& ann = InRoom("ann", {}, "old");
    Game& bob = InRoom("bob");
    ann.rooms.SetPlayerProperties({{"SCENEREADY", true}, {"KEPT", 1}});
    // The handler runs from Service, after JoinRoom has been called. bob sees KEPT alone, so the
    // join must carry the properties as they are after the handler.
    ann.rooms.OnLeftRoom.Subscribe(this, [&] { ann.rooms.ForgetPlayerProperty("SCENEREADY"); });

    ann.rooms.LeaveRoom();
    EXPECT_EQ(ann.rooms.CurrentRoom(), nullptr);
    EXPECT_TRUE(ann.rooms.JoinRoom("room"));
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("left", "joined"));
    EXPECT_EQ(bob.CurrentRoom().FindUser("ann")->properties, (Properties{{"KEPT", 1}}));

    ann.rooms.LeaveRoom();
    // ann was alone in "old", so it is gone. The lobby is reported at last, because the failed
    // join leaves her there.
    ann.rooms.JoinRoom("old");
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("left", "not found", "join failed 32758", "lobby"));
}

TEST_F(Lobby, AClosedRoomReadmitsOnlyThoseWhoLeftItClosed) {
    // A friend, to whom the room stays known once hidden.
    Befriend("ann", "early");
    Game& ann = InRoom("ann", {.maxPlayers = 3});
    Game& early = InRoom("early");
    Game& bob = InRoom("bob");
    // early leaves while the room is open, which also frees the third place for cy.
    early.rooms.LeaveRoom();
    Game& cy = InRoom("cy");
    ann.rooms.ChangeRoomSettings({.open = false, .visible = false});
    Run();

    // Noted before the link is cut, to show that a readmitted player gets the same actor number
    // back.
    const int32_t bobsActor = bob.rooms.LocalPlayer().actor;
    bob.link->Cut();
    cy.rooms.LeaveRoom();
    Run();
    bob.link->Restore();
    bob.Connect();
    Run();

    EXPECT_THAT(TryJoin(early), kClosed);
    EXPECT_THAT(TryJoin(bob), kJoined);
    EXPECT_THAT(TryJoin(cy), kJoined);
    EXPECT_EQ(bob.rooms.LocalPlayer().actor, bobsActor);
}

TEST_F(Lobby, AnOpenRoomKeepsThePlaceOfWhoWasInItsMatch) {
    InRoom("ann", {.maxPlayers = 2});
    Game& bob = InRoom("bob");
    // One message on the match link is enough to count as having been in the match; without it
    // bob's place would go to cy.
    bob.rooms.MatchLink()->Send(Bytes{0}, Delivery::Reliable);
    bob.rooms.LeaveRoom();
    EXPECT_THAT(TryJoin(InLobby("cy")), kFull);
    EXPECT_THAT(TryJoin(bob), kJoined);
}

TEST_F(Lobby, ARejoinReplacesTheConnectionThatTheServerStillBelievesIn) {
    Game& ann = InRoom("ann", {.maxPlayers = 2});
    Game& bob = InRoom("bob");
    ann.rooms.ChangeRoomSettings({.open = false});
    Run();
    ann.link->Cut(10s);
    Run();
    ann.link->Restore();
    ann.Connect();
    Run();

    EXPECT_THAT(TryJoin(ann), kJoined);
    // Outlasts the 10s given to Cut. The late end of the old connection must not remove ann again,
    // so there is no second "went ann" and the count stays 2.
    Run(11s);
    EXPECT_THAT(bob.Reports(), ElementsAre("master bob", "went ann", "came ann"));
    EXPECT_EQ(ann.CurrentRoom().PlayerCount(), 2);
}

TEST_F(Lobby, HiddenRoomsCanBeLookedUpAndFriendsFoundFromInsideAnotherRoomByFriendsAlone) {
    for (const char* other : {"bob", "cy", "dee"}) Befriend("ann", other);
    InRoom("bob", {.visible = false, .properties = {{"STARTGAME", true}}, .listedKeys = {"STARTGAME"}}, "hidden");
    InLobby("cy");
    InLobby("dee", Region::us);
    Game& ann = InRoom("ann");
    Game& eve = InRoom("eve", {}, "eve's");

    std::vector<std::optional<RoomListing>> answers;
    for (Game* asker : {&ann, &eve}) {
        for (const char* name : {"missing", "hidden"}) {
            asker->rooms.LookUpRoom(name, {this, [&](const auto& listing) { answers.push_back(listing); }});
        }
        asker->rooms.FindFriends({"bob", "cy", "dee"});
    }
    Run();

    // Two answers for ann, then two for eve, each pair in the order "missing", "hidden".
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[0]);
    EXPECT_TRUE(answers[1].value().properties.Contains("STARTGAME"));
    EXPECT_FALSE(answers[3]) << "a stranger's look-up";
    EXPECT_THAT(ann.Reports(), ElementsAre("friends"));
    using testing::FieldsAre;
    // cy is online but in no room, so the name is empty. dee counts as offline, being in another
    // region.
    EXPECT_THAT(ann.rooms.Friends(),
                ElementsAre(FieldsAre("bob", true, "hidden"), FieldsAre("cy", true, ""), FieldsAre("dee", false, "")));
    EXPECT_THAT(eve.rooms.Friends(),
                ElementsAre(FieldsAre("bob", false, ""), FieldsAre("cy", false, ""), FieldsAre("dee", false, "")));
}

}  // namespace
}  // namespace fizzwick::services

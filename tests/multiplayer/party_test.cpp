#include "framework/config/config.h"
#include "framework/core/events.h"
#include "framework/records/friend.h"
#include "framework/session/match_game.h"
#include "match/session/session_runner.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "services/service_clients.h"

namespace fizzwick {
namespace {

using namespace testing;
using services::Region;

Friend AsFriend(OnlineGame& game) {
    return {{game.UserId(), NameOf(game)}};
}

struct Party : TestWithParam<Duration> {
    /// From the friend list, so the two are friends on the server too.
    void Invite(OnlineGame& inviter, OnlineGame& invited) {
        games.Befriend(inviter, invited);
        const Friend entry = AsFriend(invited);
        inviter.Get<Events>().Chat.FireOnSendPartyInvite(entry);
        invited.Expect(NameOf(inviter));
    }

    void Gather(OnlineGame& inviter, OnlineGame& invited) {
        Invite(inviter, invited);
        invited.Click("\"Accept\"");
        invited.Expect("Get ready", 5);
        invited.Run(0.5);
    }

    static void GetReady(std::initializer_list<OnlineGame*> members) {
        for (OnlineGame* member : members) member->Click("Start/Play");
    }

    /// Into the lobby together, and back out of it.
    static void Regroup(std::initializer_list<OnlineGame*> members) {
        GetReady(members);
        for (OnlineGame* member : members) member->Expect("Searching for opponents", 10);
        for (OnlineGame* member : members) member->Click("Lobby/Container/Back");
        (*members.begin())->Run(1.5);
    }

    OnlineGames games{GetParam()};
    OnlineGame& host = games.AddPlayer();
    OnlineGame& guest = games.AddPlayer();
};

TEST_P(Party, GathersAcrossRegionsPlaysTogetherAndRegroups) {
    host.Get<PhotonInitManager>().ChangeRegion(Region::us);
    host.Run(2);
    const Region home = guest.Realtime().CurrentRegion();
    ChooseMode(host, "Rumble");
    Gather(host, guest);
    EXPECT_THAT(NamesOnPodiums(host), ElementsAre(NameOf(guest)));
    guest.Expect("Rumble");

    GetReady({&guest});
    host.Run(1);
    GetReady({&host});
    guest.Expect("Starting in 2");
    ExpectInStep(host, guest);

    for (OnlineGame* member : {&guest, &host}) {
        member->PressKey(Key::Escape);
        member->Click("LeaveButton");
        member->Wait("Main");
        member->Run(1.5);
        if (member == &guest) guest.Expect("Waiting");
    }
    EXPECT_EQ(RoomOf(guest), host.UserId() + "_" + guest.UserId());
    EXPECT_TRUE(host.Realtime().IsMaster());
    guest.Expect("Get ready");

    guest.Click("LeaveParty");
    host.Run(2);
    EXPECT_EQ(RoomOf(host), "");
    EXPECT_THAT(NamesOnPodiums(host), IsEmpty());
    EXPECT_EQ(guest.Realtime().CurrentRegion(), home);
    guest.Click("Start/Play");
    guest.Expect("Starting in");
}

TEST_P(Party, StrangersNeitherSeeNorEnterItWhileThoseInvitedByNameComeIn) {
    OnlineGame& stranger = games.AddPlayer();
    Gather(host, guest);
    const std::string party = RoomOf(host);
    stranger.Run(1);
    EXPECT_THAT(stranger.Realtime().RoomList(), Not(Contains(testing::Field(&services::RoomListing::name, party))));
    stranger.Realtime().JoinRoom(party);
    stranger.Run(1);
    EXPECT_EQ(RoomOf(stranger), "");

    // A player who is nobody's friend, invited by its id, as a player of the party's last match is.
    OnlineGame& third = games.AddPlayer();
    const std::string id = third.UserId();
    host.Get<FriendInviteHandler>().StartSendingInvite(id);
    third.Expect(NameOf(host));
    third.Click("\"Accept\"");
    third.Expect("Get ready", 5);
    EXPECT_EQ(RoomOf(third), party);
}

TEST_P(Party, InvitationsAreDeclinedRevokedOrOutdated) {
    host.Realtime().SetBestRegion(Region::us);
    host.Get<PhotonInitManager>().ChangeRegion(Region::us);
    host.Run(2);
    const Region home = guest.Realtime().CurrentRegion();
    Invite(host, guest);
    guest.Click("\"Decline\"");
    host.Run(1);
    EXPECT_THAT(NamesOnPodiums(host), IsEmpty());

    // An invite that cannot be taken up any more is turned down as well.
    Invite(host, guest);
    guest.Get<FriendInviteHandler>().currentInviteRequest->RoomName = "closed meanwhile";
    guest.Click("\"Accept\"");
    guest.Expect("That didn't work");
    guest.Click("\"Okay\"");
    host.Run(1);
    EXPECT_THAT(NamesOnPodiums(host), IsEmpty());

    // So is one whose room refuses the join.
    Invite(host, guest);
    host.Realtime().ChangeRoomSettings({.open = false});
    host.Run(0.5);
    guest.Click("\"Accept\"");
    host.Run(2);
    EXPECT_THAT(NamesOnPodiums(host), IsEmpty());
    EXPECT_EQ(guest.Realtime().CurrentRegion(), home);
    host.Realtime().ChangeRoomSettings({.open = true});
    guest.Run(1);

    Invite(host, guest);
    host.Click("Slot1/Cancel");
    guest.Gone("InfoBox");
    EXPECT_FALSE(guest.Get<FriendInviteHandler>().currentInviteRequest);

    host.Run(1);
    Invite(host, guest);
    host.Click("LeaveParty");
    host.Run(1);
    guest.Click("\"Accept\"");
    guest.Expect("That didn't work");
    // It went to the host's region for nothing, and comes back.
    guest.Run(2);
    EXPECT_EQ(guest.Realtime().CurrentRegion(), home);
}

TEST_P(Party, AnInviteIntoAStartedMatchStaysToBeTakenUpLater) {
    Invite(host, guest);
    host.Get<RoomManager>().SetStartGameProperty();
    host.Run(0.5);
    guest.Click("\"Accept\"");
    guest.Expect("That match has already started");
    guest.Click("\"Okay\"");
    host.Run(1);
    EXPECT_TRUE(guest.Get<FriendInviteHandler>().currentInviteRequest);
    // Nobody turned it down: the host still waits for the guest, and may take the invite back.
    host.Click("Slot1/Cancel");
    guest.Run(1);
    EXPECT_FALSE(guest.Get<FriendInviteHandler>().currentInviteRequest);
}

TEST_P(Party, AMemberChangesPartiesAndIsKickedOnlyByItsHost) {
    OnlineGame& rival = games.AddPlayer();
    Gather(rival, guest);
    Gather(host, guest);
    guest.Run(1);
    EXPECT_EQ(RoomOf(guest), RoomOf(host));
    EXPECT_EQ(RoomOf(rival), "");

    const std::string forged[][2] = {
        {"InviteCancelled", WriteJson(CancelInviteRequest{{rival.UserId()}, RoomOf(host)})},
        {"InviteCancelled", WriteJson(CancelInviteRequest{{host.UserId()}, RoomOf(host)})},
        {"StartMatchmaking", WriteJson(StartMatchmakingRequest{{rival.UserId()}})},
        {"InviteRequest", "[1]"},
        {"11", "{}"},
    };
    for (const auto& [type, body] : forged) {
        rival.GetApp().Get<services::ServiceClients>().chat.SendPrivateMessage(guest.UserId(), type, body);
    }
    guest.Run(1);
    EXPECT_EQ(RoomOf(guest), RoomOf(host));
    EXPECT_FALSE(guest.IsShown("InfoBox"));

    host.Click("Slot1/Cancel");
    guest.Wait("InfoBox");
    EXPECT_EQ(RoomOf(guest), "");
}

TEST_P(Party, GoesOnWithoutALeaderWhoDropsOut) {
    OnlineGame& third = games.AddPlayer();
    Gather(host, guest);
    Gather(host, third);
    GetReady({&host, &guest, &third});
    ASSERT_TRUE(guest.RunUntil([&] { return !guest.Realtime().InRoom(); }, 6));
    host.Link().Cut();

    guest.Run(3);
    EXPECT_EQ(RoomOf(third), guest.UserId() + "_" + third.UserId());
    EXPECT_TRUE(guest.Realtime().IsMaster());
    Regroup({&guest, &third});
    EXPECT_EQ(RoomOf(third), RoomOf(guest));
    third.Expect("Get ready");
}

TEST_P(Party, ForgetsALeaderWhoDropsOutInTheCountdown) {
    OnlineGame& third = games.AddPlayer();
    Gather(host, guest);
    Gather(host, third);
    GetReady({&guest, &third, &host});
    guest.Expect("Starting in", 3);
    host.Link().Cut();

    guest.Run(17);
    EXPECT_THAT(NamesOnPodiums(guest), ElementsAre(NameOf(third)));
    EXPECT_THAT(NamesOnPodiums(third), ElementsAre(NameOf(guest)));
    EXPECT_EQ(RoomOf(third), RoomOf(guest));
    Regroup({&guest, &third});
}

TEST_P(Party, ARematchComesBeforeTheParty) {
    Gather(host, guest);
    GetReady({&guest, &host});
    host.Expect("Searching for opponents", 10);
    // A single round for the two of them.
    Config& config = host.Get<Config>();
    config.CurrentPlayerCount = 2;
    config.CurrentRuntimeConfig->WinsRequired = 1;
    host.Get<RoomManager>().UpdateRuntimeConfig();
    guest.AwaitRound();
    guest.PressKey(Key::Space, 0.2);

    for (OnlineGame* member : {&host, &guest}) {
        member->Wait("MatchOverScreen");
        member->Click("Buttons/Rematch");
    }
    for (OnlineGame* member : {&host, &guest}) member->Expect("Starting in", 5);
    EXPECT_THAT(RoomOf(guest), EndsWith("[*R*]"));
    EXPECT_EQ(RoomOf(guest), RoomOf(host));
}

TEST_P(Party, PlaysACustomMatchAndInvitesIntoIt) {
    Gather(host, guest);
    host.Click("ModeButton");
    host.Click("Custom/Face/Create");
    for (int i = 0; i < 3; ++i) host.Click("Players/Choice/Left");
    host.Wait("ToastNotifications");
    host.Click("Players/Choice/Right");
    host.Click("Options/Create");
    GetReady({&host, &guest});
    guest.Expect("Players [2/3]", 10);

    OnlineGame& third = games.AddPlayer();
    Invite(host, third);
    third.Click("\"Accept\"");
    third.Expect("Players [3/3]");
}

INSTANTIATE_TEST_SUITE_P(RoundTrip, Party, Values(Duration{}, kSlowLink), RoundTripName);

}  // namespace
}  // namespace fizzwick

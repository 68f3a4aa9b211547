/*
 * Runs two whole games, Ada's and Bob's, through the friend list: asking, accepting, refusing,
 * removing, inviting to a party and kicking. The players act mainly through the screens, by node
 * path, and the checks compare what a view shows with what that player's PlayFabManager holds.
 * News crosses between the games over a slow link, so after a step by one player the other is run
 * for a while, or until a condition holds, before its state is read. Several scenarios start from
 * SendRequest or Befriend, which leave the friend list open for the clicks that follow.
 */
#include "backend/notifications/notification_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "framework/layers/layer_manager.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/social/chat/messages.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/friends/friend_list_view.h"

namespace fizzwick {
namespace {

using namespace testing;

// Both players have their display names before a test body starts, since requests are addressed by
// name. They are strangers at that point; a test that needs a friendship calls Befriend.
struct Friends : Test {
    Friends() {
        Name(ada, "Ada");
        Name(bob, "Bob");
    }

    static void Name(OnlineGame& game, const std::string& name) {
        game.Get<PlayFabManager>().SetDisplayName(name);
        game.Run(1);
    }

    // False both for a node that is hidden, itself or through a parent, and for one that does not
    // exist, so a mistyped path passes any check that expects false.
    static bool IsActive(OnlineGame& game, std::string_view path) {
        // FindNode takes no game, so the game in question has to be named first; the result of
        // this call is not needed.
        game.GetApp();
        const Ref<Node> node = FindNode("UI")->FindBelow(path);
        return node && node->ActiveInHierarchy();
    }

    static PlayFabManager& Gateway(OnlineGame& game) { return game.Get<PlayFabManager>(); }

    // What the player's own manager holds, read without running the game. Shown is the counterpart
    // for what the screen lists, and the two can differ until the view has caught up.
    static std::vector<std::string> FriendsOf(OnlineGame& game) {
        std::vector<std::string> names;
        for (const Friend& entry : Gateway(game).friends) names.push_back(entry.Name());
        return names;
    }

    // Needs the friend list to be open. The short run lets the view take in the latest change, and
    // as GetView names no game either, it is also what ties the answer to this player.
    static std::vector<std::string> Shown(OnlineGame& game) {
        game.Run(0.5);
        return GetView<FriendListView>(Layer::FriendList)->ShownNames();
    }

    static void OpenFriendList(OnlineGame& game) {
        game.Click("Places/Friends");
        game.Wait("FriendList");
    }

    // Starts where the Friends place can be clicked, and ends with the list open and the add panel
    // closed again. The panel closes some time after the notice, so the wait for it keeps a later
    // click on OpenAddPanel from meeting a panel still on its way out.
    static void SendRequest(OnlineGame& from, std::string_view to) {
        OpenFriendList(from);
        from.Click("OpenAddPanel");
        from.Type(to);
        from.Click("AddPanel/Box/Buttons/Send");
        from.Expect("Friend request sent", 5);
        EXPECT_TRUE(from.RunUntil([&] { return !IsActive(from, "AddPanel"); }, 5));
    }

    /// Both show each other, online: chat tells a player's presence to its friends alone, so it comes once the
    /// friendship has.
    void ExpectFriends() {
        for (auto [game, other] : {std::pair{&ada, "Bob"}, std::pair{&bob, "Ada"}}) {
            // An ASSERT in a helper returns from the helper alone: the test that called
            // ExpectFriends goes on after the failure.
            ASSERT_TRUE(game->RunUntil(
                [&] {
                    // The comparison comes first so that front() is reached only when the list
                    // holds exactly the other player; with an empty list the condition is simply
                    // not met yet.
                    return FriendsOf(*game) == std::vector<std::string>{other} &&
                           Gateway(*game).friends.front().userStatus.status == 2;
                },
                5));
            // The player who asked or accepted has the list open already, and its place button is
            // clicked only when it has not. Afterwards both lists are open, which the tests use.
            if (!game->IsShown("FriendList")) OpenFriendList(*game);
            EXPECT_THAT(Shown(*game), ElementsAre(other));
            EXPECT_TRUE(IsActive(*game, "Friend(Clone)/Presence"));
        }
    }

    // The shortest way to a friendship through the screens: Ada asks, Bob is run long enough for
    // the request to arrive, then accepts.
    void Befriend() {
        SendRequest(ada, "Bob");
        bob.Run(2);
        OpenFriendList(bob);
        bob.Click("Request(Clone)/Accept");
        ExpectFriends();
    }

    // Needs at least one friend, and speaks of the first; with two players there is no other.
    static InvitationStatus InvitationOf(OnlineGame& game) { return Gateway(game).friends.front().invitationStatus; }

    // Comes before the two references because members are initialised in the order of declaration,
    // and both players are made by this object.
    OnlineGames games{kSlowLink};
    OnlineGame& ada = games.AddPlayer();
    OnlineGame& bob = games.AddPlayer();
};

TEST_F(Friends, ARequestToAPlayerOnlineArrivesWithABadgeAndIsAccepted) {
    SendRequest(ada, "Bob");
    bob.Run(2);
    EXPECT_TRUE(IsActive(bob, "Places/Friends/Badge"));
    EXPECT_TRUE(bob.Get<NotificationManager>().FriendRequestHasNotificationActive("Ada"));

    OpenFriendList(bob);
    EXPECT_THAT(Shown(bob), ElementsAre("Ada"));
    bob.ExpectFocus("OpenAddPanel");
    // The request's row lies above the add button, so one step up from where the focus starts
    // reaches Accept. The whole answer is given by keyboard.
    bob.PressKey(Key::UpArrow);
    bob.ExpectFocus("Request(Clone)/Accept");
    bob.PressKey(Key::Return);
    bob.Expect("You have a new friend", 5);
    ExpectFriends();
    bob.ExpectFocus("Friend(Clone)/Party/Invite");
    EXPECT_THAT(Gateway(ada).sentFriendRequestUsers, IsEmpty());
    // Accepting also clears the notification that the request raised, which was checked as active
    // above.
    EXPECT_FALSE(bob.Get<NotificationManager>().FriendRequestHasNotificationActive("Ada"));

    // A friend is no one to ask again, and removing one asks first.
    ada.Click("OpenAddPanel");
    ada.Type("Bob");
    ada.Click("AddPanel/Box/Buttons/Send");
    ada.Expect("That player is already your friend");
    ada.Click("AddPanel/Box/Buttons/Close");
    ada.Click("Friend(Clone)/Remove");
    ada.Expect("Remove Bob from your friends?");
    ada.Click("\"No\"");
    // Time in which a removal sent in spite of the "No" would show, before the list is checked.
    ada.Run(1);
    EXPECT_THAT(FriendsOf(ada), ElementsAre("Bob"));
    ada.Click("Friend(Clone)/Remove");
    ada.Click("\"Yes\"");
    ada.Expect("Friend removed", 5);
    EXPECT_THAT(Shown(ada), IsEmpty());
    // Bob asks for his list anew, so the check is on what the backend now holds for him and does
    // not depend on news of the removal.
    Gateway(bob).GetFriends();
    bob.Run(1);
    EXPECT_THAT(FriendsOf(bob), IsEmpty());
}

TEST_F(Friends, AMessageIsBelievedOnlyAsFarAsTheBackendListsItsSender) {
    SendRequest(ada, "Bob");
    ASSERT_TRUE(bob.RunUntil([&] { return Gateway(bob).receivedFriendRequestUsers.size() == 1; }, 5));
    // The real request has raised its own notification. Cleared here, one that is active later can
    // only come from the messages sent below.
    Gateway(bob).AllNotifications.friendRequestsWithNotification.clear();

    // Another name for the same sender takes the name that the backend knows; no sender at all is not read.
    const std::string adaId = ada.UserId();
    const std::string bobId = bob.UserId();
    PhotonChatManager& adaChat = ada.Get<PhotonChatManager>();
    // The inner braces fill the sender's id and the second value is the nickname. The id is true
    // and the name is not, so the receiver has to look the name up by the id.
    adaChat.SendPrivateMessage(bobId, MessageType::SentFriendRequest,
                               WriteJson(FriendRequest{{adaId}, "Somebody else"}));
    // Carries a nickname and no id. The logged line shows that the message came in and was
    // dropped, where silence could also mean that it had not arrived.
    adaChat.SendPrivateMessage(bobId, MessageType::SentFriendRequest, R"({"senderNickName":"Nobody"})");
    bob.ExpectLogged("names no sender");
    ASSERT_TRUE(
        bob.RunUntil([&] { return bob.Get<NotificationManager>().FriendRequestHasNotificationActive("Ada"); }, 5));
    EXPECT_THAT(Gateway(bob).AllNotifications.friendRequestsWithNotification, ElementsAre("Ada"));
    // Still one entry: a further message from a sender already listed adds no second request.
    EXPECT_THAT(Gateway(bob).receivedFriendRequestUsers, ElementsAre(services::FriendRequestUser{"Ada", adaId}));
}

// In the acceptance test above, a new friend's row takes the focus. Here the add panel is open,
// and the same news must not pull the focus out of the text field.
TEST_F(Friends, ANewFriendLeavesTheFocusInTheNameBeingTyped) {
    SendRequest(ada, "Bob");
    ada.Click("OpenAddPanel");
    ada.ExpectFocus("AddPanel/Box/FriendName");
    bob.Run(2);
    OpenFriendList(bob);
    bob.Click("Request(Clone)/Accept");
    ASSERT_TRUE(ada.RunUntil([&] { return FriendsOf(ada) == std::vector<std::string>{"Bob"}; }, 5));
    // The manager knows the friend before the view has drawn the row, and a stolen focus would
    // show only after that.
    ada.Run(0.5);
    ada.ExpectFocus("AddPanel/Box/FriendName");
    ada.Click("AddPanel/Box/Buttons/Close");
    ada.ExpectFocus("OpenAddPanel");
}

TEST_F(Friends, ARequestToAPlayerOfflineWaitsForItsNextStart) {
    // Stopped before the request goes out, so no chat message can reach Bob and the request has to
    // come from the backend when he signs in.
    bob.Stop();
    SendRequest(ada, "Bob");
    EXPECT_THAT(Gateway(ada).sentFriendRequestUsers,
                ElementsAre(testing::Field(&services::FriendRequestUser::userName, "Bob")));

    bob.SignIn();
    bob.Wait("Main");
    bob.Run(2);
    OpenFriendList(bob);
    EXPECT_THAT(Shown(bob), ElementsAre("Ada"));
    bob.Click("Request(Clone)/Accept");
    bob.Expect("You have a new friend", 5);
    ExpectFriends();
}

TEST_F(Friends, AddingAPlayerMetInAMatchSendsTheSameRequest) {
    const std::string adaId = ada.UserId();
    // Goes by name straight to the chat manager, with no friend list open; the notice and Bob's
    // received entry are the same as from the add panel.
    ada.Get<PhotonChatManager>().AddFriend("Bob");
    ada.Expect("Friend request sent", 5);
    ASSERT_TRUE(bob.RunUntil([&] { return !Gateway(bob).receivedFriendRequestUsers.empty(); }, 5));
    // The parentheses are needed: the preprocessor does not group by braces and would split the
    // macro's arguments at the comma.
    EXPECT_EQ(Gateway(bob).receivedFriendRequestUsers.front(), (services::FriendRequestUser{"Ada", adaId}));
}

TEST_F(Friends, ARequestThatTheBackendRefusesIsNotSaidToBeSent) {
    Befriend();
    // A list that has missed the news lets the request through; the backend knows better.
    Gateway(ada).friends.clear();
    // Set before the click, because the refusal logs this error while the request is being
    // answered.
    for (OnlineGame* game : {&ada, &bob}) game->Allow("Error adding SentFriendRequests");
    ada.Click("OpenAddPanel");
    ada.Type("Bob");
    ada.Click("AddPanel/Box/Buttons/Send");
    ada.Expect("The friend request could not be sent", 5);
    // Runs the whole span and is meant to end without the text, so a late notice of success would
    // be caught as well.
    EXPECT_FALSE(ada.RunUntil([&] { return ada.Shows("Friend request sent"); }, 3));
    // After a request that went through, SendRequest sees the panel close; after a refusal it
    // stays.
    EXPECT_TRUE(IsActive(ada, "AddPanel"));
    EXPECT_THAT(Gateway(bob).receivedFriendRequestUsers, IsEmpty());
}

// Asking back is turned away while the other's request is open, so two requests never cross. The
// player's own name is turned away by the same panel.
TEST_F(Friends, ARequestIsAnsweredNotCrossedAndARejectionLeavesBothListsEmpty) {
    SendRequest(ada, "Bob");
    bob.Run(2);
    OpenFriendList(bob);
    bob.Click("OpenAddPanel");
    bob.Type("Ada");
    bob.Click("AddPanel/Box/Buttons/Send");
    bob.Expect("That player has already sent you a request");
    bob.Click("AddPanel/Box/Buttons/Close");
    bob.Click("OpenAddPanel");
    bob.Type("Bob");
    bob.Click("AddPanel/Box/Buttons/Send");
    bob.Expect("That is your own name");
    bob.Click("AddPanel/Box/Buttons/Close");
    bob.Click("Request(Clone)/Refuse");
    bob.Run(2);
    EXPECT_THAT(Shown(bob), IsEmpty());
    // Ada did nothing here: Bob's refusal alone empties her list of sent requests.
    EXPECT_THAT(Gateway(ada).sentFriendRequestUsers, IsEmpty());
    EXPECT_THAT(FriendsOf(ada), IsEmpty());
}

// As when the answer to the refusal was lost: the request is gone from the backend and still listed here.
TEST_F(Friends, AnAnswerToARequestThatIsGoneShowsTheListsThatTheBackendHolds) {
    SendRequest(ada, "Bob");
    bob.Run(2);
    OpenFriendList(bob);
    // A copy, taken while the request is still listed; the refusal below empties the manager's own
    // list.
    const std::vector<services::FriendRequestUser> stale = Gateway(bob).receivedFriendRequestUsers;
    bob.Click("Request(Clone)/Refuse");
    bob.Run(2);
    // Puts the answered request back on Bob's side only. The check that follows makes sure the row
    // is there to be clicked.
    Gateway(bob).UpdateReceivedFriendRequests(stale);
    ASSERT_THAT(Shown(bob), ElementsAre("Ada"));

    for (OnlineGame* game : {&ada, &bob}) game->Allow("That player has sent you no friend request");
    bob.Click("Request(Clone)/Accept");
    bob.Run(2);
    EXPECT_THAT(Shown(bob), IsEmpty());
    EXPECT_THAT(Gateway(bob).receivedFriendRequestUsers, IsEmpty());
    EXPECT_THAT(FriendsOf(bob), IsEmpty());
}

// The row's party button follows the invitation's status: Invitable shows Invite, Invited shows
// Cancel, Kickable shows Kick, and a kick leads back to Invitable.
TEST_F(Friends, AFriendInvitedFromTheListJoinsCanBeKickedAndGoesOffline) {
    Befriend();
    ada.Run(0.5);
    ada.ExpectFocus("Friend(Clone)/Party/Invite");
    ada.Click("Friend(Clone)/Party/Invite");
    EXPECT_EQ(InvitationOf(ada), InvitationStatus::Invited);
    EXPECT_TRUE(IsActive(ada, "Friend(Clone)/Party/Cancel"));
    ada.ExpectFocus("Friend(Clone)/Party/Cancel");
    bob.Expect("Ada", 5);
    bob.Click("\"Accept\"");
    bob.Expect("Get ready", 5);
    ASSERT_TRUE(ada.RunUntil([&] { return InvitationOf(ada) == InvitationStatus::Kickable; }, 5));
    EXPECT_TRUE(IsActive(ada, "Friend(Clone)/Party/Kick"));
    EXPECT_EQ(RoomOf(bob), RoomOf(ada));

    ada.Click("Friend(Clone)/Party/Kick");
    // The kick has to travel to Bob first; his box is the sign that he has been put out, and only
    // then are the rooms compared.
    bob.Wait("InfoBox");
    EXPECT_EQ(RoomOf(bob), "");
    EXPECT_EQ(InvitationOf(ada), InvitationStatus::Invitable);
    EXPECT_TRUE(IsActive(ada, "Friend(Clone)/Party/Invite"));

    bob.Stop();
    // Ada learns that Bob is gone from his presence, which takes a while to change, hence the
    // longer limit.
    ASSERT_TRUE(ada.RunUntil([&] { return !Gateway(ada).friends.front().userStatus.IsOnline(); }, 10));
    ada.Click("Friend(Clone)/Party/Invite");
    ada.Expect("That friend is offline");
}

TEST_F(Friends, AFriendInTheCustomLobbyKeepsTheFocusOnItsRow) {
    Befriend();
    for (OnlineGame* game : {&ada, &bob}) {
        game->Click("Header/Close");
        game->Gone("FriendList");
    }
    // The argument is evaluated first: Ada makes the room, and its tag is what Bob joins by.
    JoinByTag(bob, CreateCustomRoom(ada));
    ASSERT_TRUE(ada.RunUntil([&] { return InvitationOf(ada) == InvitationStatus::Kickable; }, 5));

    // The lobby's own list removes players, so the row offers no party button to focus.
    ada.Click("Invite");
    ada.Wait("FriendList");
    ada.Run(0.5);
    // The status is Kickable, as in the party test, yet the button is hidden, so the status alone
    // does not decide what the row offers.
    EXPECT_FALSE(IsActive(ada, "Friend(Clone)/Party/Kick"));
    ada.ExpectFocus("Friend(Clone)/Remove");
    ada.PressKey(Key::DownArrow);
    ada.ExpectFocus("OpenAddPanel");
    ada.PressKey(Key::UpArrow);
    ada.ExpectFocus("Friend(Clone)/Remove");
}

}  // namespace
}  // namespace fizzwick

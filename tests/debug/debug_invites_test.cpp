/*
 * Tests the developer's network tools through the screen: their visibility, the emoji buttons,
 * friend invites and the change of name. The tests with two players run two games over a slow
 * link, so they act in one game and then wait in the other for the effect. A message shown on the
 * screen is the usual proof; the rooms are compared directly.
 */
#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "debug/network_tools.h"
#include "engine/localization.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

using namespace testing;

TEST(NetworkTools, AreOnlyInADevelopmentBuildAndBesideTheMainMenu) {
    // Both builds go through the same steps, so the flag alone decides whether the button and its
    // scene exist.
    for (const bool development : {false, true}) {
        Driver game({.host = {.isDevelopmentBuild = development}});
        game.StartOffline();
        game.Run(1);
        EXPECT_EQ(game.Shows("Net"), development);
        EXPECT_EQ(static_cast<bool>(Scenes::Instance().Find("DebugNetwork")), development);
    }
    Driver game({.host = {.isDevelopmentBuild = true}});
    game.StartOffline();
    // Leaving the main menu must hide the tools, and coming back must show them again.
    game.Click("Places/Abilities");
    game.Gone("Main");
    EXPECT_FALSE(game.Shows("Net"));
    game.PressKey(Key::Escape);
    game.Wait("Main");
    game.Expect("Net");
}

TEST(DebugEmojiButtons, SendTheirEmojiOverTheOwnPodium) {
    Driver game({.host = {.isDevelopmentBuild = true}});
    game.StartOffline();
    OpenNetworkTools(game);
    game.Click("Emojis/Party");
    game.GetApp();
    const Ref<Node> bubble = FindNode("PlayerMenu/Container/OwnSlot")->FindBelow("SpeechBubble");
    ASSERT_TRUE(bubble);
    // The bubble exists before it is shown, so finding it is not enough; it has to become active
    // within a second.
    EXPECT_TRUE(game.RunUntil([&] { return bubble->ActiveInHierarchy(); }, 1));
    EXPECT_EQ(bubble->FindBelow("Emoji")->Get<SpriteRenderer>()->sprite.Name(), "emojis/party");
}

// Starts each test with an invite from `a` already shown in `b`. The members are set up in the
// order declared, so `games` must come before the two references and these before the ids.
struct Invites : Test {
    Invites() {
        OpenNetworkTools(a);
        a.Click("InviteFriend");
        a.Click("InputField");
        a.Type(bId);
        a.Click("InviteButton");
        b.Expect("Received invite from user: " + aId);
    }

    OnlineGames games{kSlowLink};
    OnlineGame& a = AddDeveloper(games);
    OnlineGame& b = AddDeveloper(games);
    const std::string aId = a.UserId();
    const std::string bId = b.UserId();
};

TEST_F(Invites, BringTheGroupIntoOneMatchmakingRoom) {
    const std::string inviteRoom = RoomOf(a);
    ASSERT_FALSE(inviteRoom.empty());
    b.Click("AcceptButton");
    // Accepting brings `b` into the room that `a` already holds, before there is any match.
    ASSERT_TRUE(b.RunUntil([&] { return RoomOf(b) == inviteRoom; }, 10));

    a.Click("FindMatch");
    a.Wait("Lobby");
    b.Wait("Lobby");
    // Being in equal rooms is not enough: both could still be in the invite room, or in none at
    // all.
    const auto together = [&] { return !RoomOf(a).empty() && RoomOf(a) != inviteRoom && RoomOf(a) == RoomOf(b); };
    EXPECT_TRUE(a.RunUntil(together, 30)) << RoomOf(a) << " " << RoomOf(b);
}

TEST_F(Invites, FollowAChangeOfLanguageWhileShown) {
    b.GetApp().Get<Localization>().SetLanguage("German");
    // The invite is already on the screen, so its text must be translated anew, with the sender's
    // id kept.
    b.Expect("Einladung erhalten von: " + aId);
}

TEST_F(Invites, IgnoreABodyThatIsNotJsonOrNamesAnotherSender) {
    b.Click("CloseReceived");
    a.Allow("DebugFriendInvite");
    b.Get<PhotonChatManager>().SendPrivateMessage(aId, MessageType::InviteRequest, "not json");
    a.Run(2);
    EXPECT_FALSE(a.Shows("Received invite"));

    // `a` sends this, but the body names `b` as the sender, so `b` must not show it.
    a.Get<PhotonChatManager>().SendPrivateMessage(bId, MessageType::InviteRequest,
                                                  R"({"Sender":")" + bId + R"(","RoomName":"elsewhere"})");
    // Waits long enough for the message to cross the slow link; checked at once, the absence would
    // prove nothing.
    b.Run(2);
    EXPECT_FALSE(b.Shows("Received invite from user: " + bId));
}

// Expects the network tools to be open already.
void ChangeName(Driver& game, std::string_view name) {
    game.Click("ChangeName");
    game.Click("NameInputField");
    game.Type(name);
    game.Click("Apply");
}

TEST(NameChange, ShowsTheBackendsRefusal) {
    OnlineGames games{kSlowLink};
    OnlineGame& a = AddDeveloper(games);
    OnlineGame& b = AddDeveloper(games);
    OpenNetworkTools(a);
    ChangeName(a, "Tinkerbolt");
    a.Run(2);
    a.ExpectAbsent("Name not available");
    EXPECT_EQ(a.Get<PlayFabManager>().Profile.DisplayName(), "Tinkerbolt");

    OpenNetworkTools(b);
    // Each game hears the other's log.
    a.Allow("Could not update the display name");
    b.Allow("Could not update the display name");
    // The name now belongs to `a`, so the backend refuses it.
    ChangeName(b, "Tinkerbolt");
    b.Expect("Name not available");
    // A free name must be accepted after the refusal and clear its message.
    ChangeName(b, "Sprocket");
    b.Run(2);
    b.ExpectAbsent("Name not available");
}

}  // namespace
}  // namespace fizzwick

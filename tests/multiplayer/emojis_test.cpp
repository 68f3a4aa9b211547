/*
 * Sends emojis by key, stick, bar and raw message, and checks whose speech bubble shows them on
 * which client. Small helpers read the picture over a podium or a robot as a given player sees it,
 * and the tests compare those names. EmojiWheel needs one player, EmojisOnline puts three in a
 * custom room, and the last test forms a party of two. Bubbles fade after a while, so several
 * tests run two seconds before they look for the next one. Global lookups answer for one app at a
 * time, which is why the helpers call GetApp first.
 */
#include <cstdlib>

#include "engine/host.h"
#include "engine/localization.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/core/events.h"
#include "framework/records/emoji_message.h"
#include "framework/records/friend.h"
#include "framework/session/match_game.h"
#include "match/session/entity_view_registry.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/online_steps.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

using namespace testing;

/// The picture in the speech bubble at or below `node`; empty while none is up.
std::string Bubble(const Ref<Node>& node) {
    // A missing bubble and a hidden one both count as empty, so callers can compare with "" before
    // the first emoji as well as after one has gone.
    const Ref<Node> bubble = node->FindBelow("SpeechBubble");
    if (!bubble || !bubble->ActiveInHierarchy()) return "";
    return bubble->FindBelow("Emoji")->Get<SpriteRenderer>()->sprite.Name();
}

/// Over `player`'s podium, as `viewer` sees it.
std::string OverPodium(OnlineGame& viewer, const std::string& player) {
    const RemotePlayerSlot* slot = viewer.Get<BotsSlotManager>().FindSlot(player);
    // A missing podium gives a text of its own, so a check for an empty bubble cannot pass just
    // because the player has no slot.
    return slot ? Bubble(slot->slot) : "no podium";
}

std::string OverOwnPodium(OnlineGame& game) {
    game.GetApp();
    return Bubble(FindNode("PlayerMenu/Container/OwnSlot"));
}

// Index of the first local player in the running match. It needs a match to be running, and the
// other clients use the same index to find this player's robot.
int OwnPlayerIndex(OnlineGame& game) {
    game.GetApp();
    return RunningGame()->LocalPlayers().front().Index();
}

/// Over the robot of that player in the match, as `viewer` sees it.
std::string OverRobot(OnlineGame& viewer, int player) {
    viewer.GetApp();
    // Reads the verified frame, then goes from the robot to its view. Both lookups are
    // dereferenced at once, so the player must have a robot on the board and a view for it.
    const Simulation::VuzoraVad* robot = RunningGame()->Verified().FindBomberOf(player);
    return Bubble(Ref<Node>(&EntityViewRegistry::Instance()->Find(robot->EntityRef())->GetNode()));
}

/// With FIZZWICK_PICTURES set to a folder, leaves a picture there.
void Picture(Driver& game, std::string_view name) {
    if (const char* folder = std::getenv("FIZZWICK_PICTURES")) game.Shot(fmt::format("{}/{}.png", folder, name));
}

/// The widget that lies over that node of the 3D scene on the screen; empty for none.
std::string Covering(Driver& game, const Ref<Node>& node) {
    // Projects the node's position to the screen and asks the interface what would be hit there.
    // It returns the path instead of a flag, so a failed check names the widget in the way.
    game.GetApp();
    const Vec3 at = Camera::Main()->WorldToScreen(node->Position());
    const Ref<Node> above = Ui::Current().HitTest(Vec2(at));
    return above ? above->Path() : "";
}

bool WheelIsOpen(Driver& game) {
    game.GetApp();
    return FindNode("UI")->FindBelow("Main/Container/EmojiWheel")->ActiveInHierarchy();
}

struct EmojiWheel : Test {
    OnlineGames games;
    OnlineGame& game = games.AddPlayer();
};

TEST_F(EmojiWheel, TheStickPointsAtAnEmojiAndLettingGoSendsIt) {
    // One case for each direction of the stick, with the picture it must send.
    const struct {
        PadControl stick;
        std::string_view sprite;
    } cases[] = {
        {PadControl::RightStickUp, "emojis/shy"},
        {PadControl::RightStickRight, "emojis/kiss"},
        {PadControl::RightStickDown, "emojis/laugh"},
        {PadControl::RightStickLeft, "emojis/party"},
    };
    // Remembered before the stick is touched, to be compared after each case.
    const Quat facing = FindNode("PlayerMenu/Container/OwnSlot/MainPlayer/BotRig")->LocalRotation();
    for (const auto& [stick, sprite] : cases) {
        game.PressPad(1, PadControl::RightStickButton, 0.1);
        ASSERT_TRUE(WheelIsOpen(game)) << sprite;

        // A nudge neither points nor sends, and the robot does not turn with the stick meanwhile.
        game.GetHost().Post(PadChanged{1, stick, 0.3f});
        game.Run(0.3);
        game.GetHost().Post(PadChanged{1, stick, 0});
        game.Run(0.3);
        EXPECT_TRUE(WheelIsOpen(game));
        EXPECT_EQ(OverOwnPodium(game), "") << sprite;

        // Pushes the stick all the way and lets go, which both sends the emoji and closes the
        // wheel.
        game.PressPad(1, stick, 0.3);
        EXPECT_EQ(OverOwnPodium(game), sprite);
        EXPECT_FALSE(WheelIsOpen(game));
        EXPECT_EQ(FindNode("PlayerMenu/Container/OwnSlot/MainPlayer/BotRig")->LocalRotation(), facing);
        // Lets the bubble disappear; otherwise the next case would find this picture where it
        // expects none.
        game.Run(2);
    }
}

TEST_F(EmojiWheel, EveryLanguageNamesTheEmojisAlike) {
    game.GetApp();
    Localization::Current().SetLanguage("German");
    game.Click("Main/Container/EmojiBar/Toggle");
    game.Expect("Laugh");
    game.PressPad(1, PadControl::RightStickButton, 0.1);
    // The stick is held and not released, so the wheel stays open and shows the name of the emoji
    // it points at.
    game.GetHost().Post(PadChanged{1, PadControl::RightStickRight, 1});
    game.Expect("Kiss");
}

TEST_F(EmojiWheel, StaysShutUnderADialogAndLeavesItTheFocus) {
    game.PressKey(Key::Escape);
    game.Wait("ExitLayer");
    // Noted after the dialog has opened, because that is the focus the stick button must not take
    // away.
    const Ref<Node> focused = EventSystem::Current().Selected();
    ASSERT_TRUE(focused);
    game.PressPad(1, PadControl::RightStickButton, 0.1);
    EXPECT_FALSE(WheelIsOpen(game));
    EXPECT_EQ(EventSystem::Current().Selected(), focused);
}

TEST_F(EmojiWheel, EmojisFromStrangersAndUnknownOnesShowNowhere) {
    struct Listener : Owner {};
    const Listener listener;
    int raised = 0;
    Events& events = game.Get<Events>();
    events.OnReceivedEmojiMessage.Subscribe(&listener, [&] { ++raised; });
    // Raises the event for a received message directly, so what is tested is the handling after
    // the chat has accepted it. The first message names a known emoji but an unknown sender, the
    // second also an emoji number that does not exist.
    events.FireOnReceivedPrivateMessage(MessageType::SentEmoji,
                                        WriteJson(EmojiMessage{"stranger", -1, Emojis::QuilloLaugh}));
    events.FireOnReceivedPrivateMessage(MessageType::SentEmoji, R"({"Sender":"stranger","Emoji":42})");
    game.Run(0.5);
    EXPECT_EQ(raised, 0);
    for (const RemotePlayerSlot& slot : game.Get<BotsSlotManager>().RemotePlayerSlots) EXPECT_EQ(Bubble(slot.slot), "");
}

struct EmojisOnline : Test {
    // The tag is a member and is therefore ready before this body runs. Waiting for three players
    // at a makes sure that both guests have arrived before a test sends anything.
    EmojisOnline() {
        JoinByTag(b, tag);
        JoinByTag(c, tag);
        a.Expect("Players [3/4]");
    }

    /// Until every viewer shows it; fails with what they showed instead.
    void ExpectEverywhere(const std::function<std::string(OnlineGame&)>& shown, std::string_view sprite) {
        // Asks all three clients afresh on each call, so they must show the picture at the same
        // moment and not merely one after the other.
        const auto all = [&] {
            return std::ranges::all_of(std::initializer_list<OnlineGame*>{&a, &b, &c},
                                       [&](OnlineGame* game) { return shown(*game) == sprite; });
        };
        EXPECT_TRUE(a.RunUntil(all, 2)) << shown(a) << ", " << shown(b) << ", " << shown(c);
    }

    OnlineGames games{kSlowLink};
    OnlineGame& a = games.AddPlayer();
    OnlineGame& b = games.AddPlayer();
    OnlineGame& c = games.AddPlayer();
    const std::string tag = CreateCustomRoom(a);
    const std::string aId = a.UserId();
    const std::string bId = b.UserId();
};

TEST_F(EmojisOnline, KeyThreeShowsTheLaughOverTheSendersPodiumForAll) {
    a.PressKey(Key::Key3, 0.1);
    // The sender's own bubble hangs over the own slot of the menu, while the others see the sender
    // on a remote podium, so the lookup depends on the viewer.
    ExpectEverywhere([&](OnlineGame& game) { return &game == &a ? OverOwnPodium(a) : OverPodium(game, aId); },
                     "emojis/laugh");
    Picture(b, "emoji_in_the_lobby");
    a.Run(2);
    // After two seconds the bubble is gone again.
    EXPECT_EQ(OverPodium(b, aId), "");

    // The bar sends its emojis too, and an answer comes back the same way.
    b.Click("Lobby/Container/EmojiBar/Toggle");
    b.Click("\"Party\"");
    EXPECT_TRUE(a.RunUntil([&] { return OverPodium(a, bId) == "emojis/party"; }, 2));
    EXPECT_EQ(OverPodium(c, bId), "emojis/party");
}

TEST_F(EmojisOnline, AnEmojiInSomebodyElsesNameIsDropped) {
    // Names a as the sender, although c is the one who sends it. The receiver compares the two and
    // drops the message.
    const std::string forged = WriteJson(EmojiMessage{aId, -1, Emojis::QuilloAngry});
    c.Get<PhotonChatManager>().SendPrivateMessage(bId, MessageType::SentEmoji, forged);
    b.ExpectLogged("may not send");
    EXPECT_EQ(OverPodium(b, aId), "");
}

TEST_F(EmojisOnline, InAMatchTheyShowOverTheSendersRobotForAll) {
    a.Click("Lobby/Container/Start");
    b.AwaitRound();
    // Taken from b's own match and then used on all three clients to find the same robot.
    const int bPlayer = OwnPlayerIndex(b);
    b.PressKey(Key::Key3, 0.1);
    ExpectEverywhere([&](OnlineGame& game) { return OverRobot(game, bPlayer); }, "emojis/laugh");
    Picture(a, "emoji_in_a_match");
    // The emoji belongs to its sender alone, so the robot of a stays without a bubble.
    EXPECT_EQ(OverRobot(c, OwnPlayerIndex(a)), "");

    // And by the bar of the HUD.
    c.Click("InGameHUD/Container/Content/EmojiBar/Toggle");
    c.Click("\"Sad\"");
    const int cPlayer = OwnPlayerIndex(c);
    ExpectEverywhere([&](OnlineGame& game) { return OverRobot(game, cPlayer); }, "emojis/sad");

    // Nobody puts words over another player's robot, not even in their own name.
    a.Run(2);
    const int aPlayer = OwnPlayerIndex(a);
    // Unlike the forged message in the lobby, this one names its true sender and is refused for
    // the player index, which belongs to a.
    c.Get<PhotonChatManager>().SendPrivateMessage(bId, MessageType::SentEmoji,
                                                  WriteJson(EmojiMessage{c.UserId(), aPlayer, Emojis::QuilloAngry}));
    b.ExpectLogged("which is not theirs");
    EXPECT_EQ(OverRobot(b, aPlayer), "");
}

TEST(EmojisInAParty, ShowOverTheMembersPodiumsInTheMainMenu) {
    OnlineGames games{kSlowLink};
    OnlineGame& host = games.AddPlayer();
    OnlineGame& guest = games.AddPlayer();
    const std::string guestId = guest.UserId();
    // The invitation is raised as an event with the guest's id and name, as the host would send it
    // to a friend.
    const Friend entry{{guestId, NameOf(guest)}};
    host.Get<Events>().Chat.FireOnSendPartyInvite(entry);
    guest.Click("\"Accept\"");
    guest.Expect("Get ready", 5);
    host.Run(1);

    guest.PressKey(Key::Key3, 0.1);
    EXPECT_TRUE(host.RunUntil([&] { return OverPodium(host, guestId) == "emojis/laugh"; }, 2)) << host.Describe();
    EXPECT_EQ(OverOwnPodium(guest), "emojis/laugh");
    Picture(host, "emoji_in_a_party");

    // However wide the screen, the menu leaves the member's podium and its emojis in sight.
    for (const Resolution size : {Resolution{1024, 768}, Resolution{2560, 1080}}) {
        // Each round sends the same picture, so the bubble of the round before has to be gone
        // first, or the check below would pass on the old one.
        host.Run(2);
        host.GetHost().SetResolution(size);
        guest.PressKey(Key::Key4, 0.1);
        EXPECT_TRUE(host.RunUntil([&] { return OverPodium(host, guestId) == "emojis/party"; }, 2));
        host.Run(0.5);
        const Ref<Node> slot = host.Get<BotsSlotManager>().FindSlot(guestId)->slot;
        // The bubble and the podium are tested apart, since a widget could cover one and leave the
        // other in sight. The width in the message tells which resolution failed.
        EXPECT_EQ(Covering(host, slot->FindBelow("SpeechBubble")), "") << size.width;
        EXPECT_EQ(Covering(host, slot->FindBelow("Podium01")), "") << size.width;
        Picture(host, fmt::format("emoji_in_a_party_{}", size.width));
    }
}

}  // namespace
}  // namespace fizzwick

/*
 * Checks chat among several simulated games on one server, by comparing the lines of text that
 * each game records for what it hears. Tests queue actions on the games, call Run to let the
 * messages travel, and then read Reports. Reading empties the list, so each check covers only what
 * came since the last one. They cover delivery, sender names, friends' status, several devices on
 * one account, and limits.
 */
#include "services/realtime/realtime_fixture.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Chat : public RealtimeFixture {};

TEST_F(Chat, AMessageReachesItsRecipientInAnyRegionAndComesBackOnce) {
    Game& ann = InChat("ann");
    Game& bob = InChat("bob");
    Game& cy = InChat("cy");
    ann.Connect(Region::eu);
    bob.Connect(Region::jp);
    Run();
    // Drops what joining the two regions reported, so that only chat messages remain to be
    // compared.
    ClearReports();

    ann.chat.SendPrivateMessage("bob", "Invite", "{}");
    ann.chat.SendPrivateMessage("ann", "Self", "");
    ann.chat.SendPrivateMessage("offline", "Lost", "");
    // One character above the limit is refused at the sender, so it appears in nobody's reports.
    EXPECT_FALSE(ann.chat.SendPrivateMessage("bob", "Long", std::string(kMaxChatBodySize + 1, 'x')));
    Run();
    // The sender gets a copy of each message, even if the recipient is offline. The one to herself
    // must come once, not as both copy and delivery.
    EXPECT_THAT(ann.Reports(),
                ElementsAre("message ann>bob Invite '{}'", "message ann>ann Self ''", "message ann>offline Lost ''"));
    EXPECT_THAT(bob.Reports(), ElementsAre("message ann>bob Invite '{}'"));
    EXPECT_THAT(cy.Reports(), IsEmpty());
}

TEST_F(Chat, TheServerNamesTheTrueSender) {
    Game& bob = InChat("bob");
    RawPeer liar = NewRawPeer();
    liar.Send(HelloOf("liar", to_server::ForChat{}));
    // The sender named here differs from the name in the hello, and the server goes by the hello.
    liar.Send(PrivateMessage{.sender = "ann", .recipient = "bob", .type = "Kick"});
    Run();
    EXPECT_THAT(bob.Reports(), ElementsAre("message liar>bob Kick ''"));
}

TEST_F(Chat, FriendsAreReportedAtOnceAndOnEveryChangeUntilRemoved) {
    Befriend("ann", "bob");
    Befriend("ann", "cy");
    Game& bob = InChat("bob", "Bob's");
    Game& ann = NewGame("ann");
    ann.ConnectChat();
    EXPECT_TRUE(ann.chat.AddFriends({"bob", "cy"})) << "while still connecting";
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("chat connected", "status bob 2 'Bob's'", "status cy 0 ''"));

    Game& eve = InChat("eve");
    // Eve is nobody's friend in the backend, so asking to follow the two gives her no status at
    // all.
    eve.chat.AddFriends({"bob", "cy"});
    Game& cy = InChat("cy", "Cy's");
    bob.link->Cut();
    Run();
    // Adding Cy again reports his status once more, which explains the second "status cy 2".
    // Removing him straight afterwards keeps his disconnect from reaching Ann.
    ann.chat.AddFriends({"cy"});
    ann.chat.RemoveFriends({"cy"});
    cy.chat.Disconnect();
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("status cy 2 'Cy's'", "status bob 0 ''", "status cy 2 'Cy's'"));
    EXPECT_THAT(bob.Reports(), ElementsAre("chat disconnected LinkLost"));
    EXPECT_THAT(cy.Reports(), ElementsAre("chat disconnected ClosedByClient"));
    EXPECT_THAT(eve.Reports(), IsEmpty()) << "a stranger hears nothing";
    EXPECT_FALSE(cy.chat.SendPrivateMessage("ann", "Late", ""));
}

TEST_F(Chat, TheFirstDeviceHearsOfTheSecondAndFriendsNeverSeeTheAccountOffline) {
    Befriend("ann", "bob");
    Game& phone = InChat("ann", "phone");
    Game& bob = InChat("bob");
    bob.chat.AddFriends({"ann"});
    Game& desktop = InChat("ann", "desktop");
    EXPECT_THAT(phone.Reports(), ElementsAre("status ann 2 'desktop'"));

    // The desktop is still connected, so Bob must not be told that Ann went offline.
    phone.chat.Disconnect();
    Run();
    EXPECT_THAT(bob.Reports(), ElementsAre("status ann 2 'phone'", "status ann 2 'desktop'"));
    EXPECT_THAT(desktop.Reports(), IsEmpty());
}

TEST_F(Chat, ConnectingAgainLeavesOneConnection) {
    Game& ann = InChat("ann");
    // If the earlier connection were still open beside this one, Bob's message would arrive twice.
    ann.ConnectChat();
    Game& bob = InChat("bob");
    bob.chat.SendPrivateMessage("ann", "Hi", "");
    Run();
    EXPECT_THAT(ann.Reports(), ElementsAre("chat connected", "message bob>ann Hi ''"));
}

TEST_F(Chat, FriendsBeyondTheLimitAreNotFollowed) {
    Game& ann = InChat("ann");
    // The name that is too long takes up no place: the full number of friends is still reported,
    // and the five beyond it are left out.
    std::vector<std::string> many{std::string(kMaxNameSize + 1, 'x')};
    for (size_t i = 0; i < kMaxChatFriends + 5; ++i) many.push_back(std::to_string(i));
    for (const std::string& other : many) Befriend("ann", other);
    ann.chat.AddFriends(many);
    Run();
    EXPECT_EQ(ann.Reports().size(), kMaxChatFriends);
    EXPECT_EQ(ann.chat.State(), ChatState::Connected);
}

TEST_F(Chat, ACrowdCannotWriteASlowPlayerOffTheServer) {
    Game& victim = InChat("victim");
    // With an hour's delay the victim takes in nothing during the test, so 15 senders with 20
    // messages of full size each leave 300 waiting.
    victim.link->SetDelay(1h);
    for (int sender = 0; sender < 15; ++sender) {
        Game& game = InChat(std::to_string(sender));
        for (int i = 0; i < 20; ++i) game.chat.SendPrivateMessage("victim", "", std::string(kMaxChatBodySize, 'x'));
    }
    Befriend("bob", "victim");
    Game& bob = InChat("bob");
    bob.chat.AddFriends({"victim"});
    Run();
    // Status 2 shows that the victim still counts as online despite the backlog.
    EXPECT_THAT(bob.Reports(), ElementsAre("status victim 2 ''"));
}

}  // namespace
}  // namespace fizzwick::services

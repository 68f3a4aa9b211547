/*
 * Drives tournaments from the client down to the backend, with time that moves as the tests
 * advance a clock. A Competitor is at once a signed-in account, a tournament client and the
 * handler of its own hub and match callbacks, so hub events make it confirm that it is ready, join
 * its match and open a game session. BothEnter brings Ada and Bob into their first match, AdaWins
 * builds a result for it, and Pass alternates clock steps with servicing both clients. The tests
 * act partly through the client and partly by raw requests, where they compare the error code.
 */
#include <gmock/gmock.h>

#include "server/backend/backend_rig.h"
#include "server/economy/inventory.h"
#include "server/progression/played_brawl.h"
#include "services/tournaments/spindrel_client.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// A player with a tournament client, which acts at the hub as the game's screens do.
struct Competitor final : Owner, ITournamentHubCallbackHandler, ITournamentMatchCallbackHandler {
    Competitor(TestClient connection, const Clock& clock, const std::string& nick)
        : account(std::move(connection)), client(account.client, clock) {
        account.SignIn(nick);
        // The tournament login needs a backend session ticket together with the account id, so the
        // account logs in by its custom id to get one.
        const std::string ticket = account.Call(LoginWithCustomID{.CustomId = nick}).SessionTicket;
        Await(client.Initialize());
        Await(client.Login(LoginProvider::Playfab(true, nick, ticket, account.id)));
    }

    // Services this player's account only and leaves the clock alone, so an operation that needs
    // time to pass would never finish here. Returning the operation lets callers go straight on to
    // Result or HasError.
    template <class T>
    Operation<T> Await(Operation<T> operation) {
        while (!operation.IsDone()) account.client.Service();
        return operation;
    }

    // Loads the list anew before searching it. The name has to be on the list, as the search
    // result is dereferenced directly.
    TournamentPtr Upcoming(std::string_view name) {
        Await(client.LoadTournamentList());
        return *std::ranges::find(client.Tournaments.TournamentList, name, &Tournament::TournamentName);
    }

    // The later hub callbacks use this pointer, so it has to be set before the first status change
    // that calls for an action.
    void OnInitialized(ITournamentHubController& controller) override { hub = &controller; }
    void OnHubMatchStatusChanged(TournamentHubMatchStatus status) override { matchStatus = status; }
    void OnHubMatchUpdate() override {}
    void OnTournamentUpdate() override {}

    void OnHubStatusChanged(TournamentHubStatus status) override {
        // Noted before acting on it, so the order holds even if an action brings about the next
        // status at once.
        statuses.push_back(status);
        if (status == TournamentHubStatus::WaitingForUserReadyConfirmation && turnsUp) hub->SetUserReady();
        if (status == TournamentHubStatus::MatchInProgress)
            hub->JoinTournamentMatch(hub->Tournament()->UserActiveMatch(), this);
    }

    void OnJoinTournamentMatch(TournamentPtr, TournamentMatchPtr joined, ITournamentMatchController&) override {
        match = std::move(joined);
        // A session from an earlier match must not make the new one look as if its game were
        // already running.
        session.reset();
    }

    void StartGameSession(const std::vector<TournamentMatch::User>&) override {
        // Kept as a pending operation rather than awaited, since this runs inside a callback; a
        // later Service completes it.
        session = client.CreateGameSession(match->Id);
    }
    bool IsConnectedToGameServerNetwork() override { return true; }
    bool IsUserConnectedToMatch(int64_t) override { return true; }
    bool IsUserReadyForMatch(int64_t) override { return true; }
    // False before the first game, and also while the session is still being created, when the
    // operation exists but has no result yet.
    bool IsGameSessionInProgress() override { return session && session->Result(); }
    void OnLeaveTournamentMatch() override { ADD_FAILURE() << "nobody asked to leave"; }

    // Declared before the client, whose constructor takes account.client: members are initialised
    // in the order of declaration.
    TestClient account;
    SpindrelClient client;
    ITournamentHubController* hub = nullptr;
    bool turnsUp = true;
    std::vector<TournamentHubStatus> statuses;
    TournamentHubMatchStatus matchStatus{};
    TournamentMatchPtr match;
    std::optional<Operation<GameSessionPtr>> session;
};

class TournamentService : public BackendTest {
protected:
    // Eve is not serviced here; her requests run through Await and direct calls. A time that is no
    // multiple of the step is rounded up to the next whole step.
    void Pass(std::chrono::seconds time, std::chrono::seconds step = 1s) {
        for (; time > 0s; time -= step) {
            clock.Advance(step);
            // Each step services both twice, so that what the first round sets off in one client
            // can reach the other before the clock moves again.
            for (Competitor* each : {&ada, &bob, &ada, &bob}) {
                each->account.client.Service();
                each->client.Service();
            }
        }
    }

    /// Both at the hub of a tournament whose first matches have just opened.
    TournamentPtr BothEnter(std::string_view name) {
        for (Competitor* each : {&ada, &bob}) {
            const TournamentPtr tournament = each->Upcoming(name);
            EXPECT_FALSE(each->Await(each->client.SignupForTournament(tournament->Id)).HasError());
            each->client.ConnectTournamentHub(each, tournament);
        }
        // Comes from Ada's client, so its Invite is hers, and the tests go on reading her results
        // from this object.
        const TournamentPtr tournament = ada.Upcoming(name);
        // Jumps to 40 seconds before the start and then walks 65 seconds in small steps, which
        // ends 25 seconds after it. The hub thus goes through its statuses one by one instead of
        // skipping those before the start.
        clock.SetNow(tournament->Time - 40s);
        Pass(65s);
        return tournament;
    }

    /// Ada knocks Bob out once, and Bob's own bomb gets him twice.
    GameSession AdaWins() const {
        // Ada's session must already be open, so this can be called only after her match has
        // started a game. The result takes its id from that session.
        const int64_t adaId = ada.client.User.UserId;
        const int64_t bobId = bob.client.User.UserId;
        return {.Id = ada.session->Result()->Id,
                .Users = {{adaId, 1, 1}, {bobId, 2, 2}},
                .Stats = {{adaId, GameSession::Stat::kKills, 1}, {bobId, GameSession::Stat::kKills, -2}}};
    }

    Competitor ada{Connect(), clock, "Ada"};
    Competitor bob{Connect(), clock, "Bob"};
    Competitor eve{Connect(), clock, "Eve"};
};

TEST_F(TournamentService, TwoPlayAFinalAcrossARestartAndThePrizeComesOnce) {
    const int coins = ada.account.Balance("GO");
    const TournamentPtr tournament = BothEnter("Sprocket Sprint");
    // Each game is reported by both players, and only Ada's report carries a replay. The server
    // restarts after each game, so the score of 1-0 has to survive for the second win to end the
    // match.
    for (const std::string_view replay : {"first game", "second game"}) {
        ASSERT_EQ(ada.matchStatus, TournamentHubMatchStatus::ConnectedMatchInProgress);
        const GameSession result = AdaWins();
        // Both clients must have been given the same session, or their reports would concern two
        // different games.
        EXPECT_EQ(bob.session->Result()->Id, result.Id);
        EXPECT_FALSE(ada.Await(ada.client.SubmitGameSession(result, AsBytes(replay))).HasError());
        EXPECT_FALSE(bob.Await(bob.client.SubmitGameSession(result, {})).HasError());
        Restart();
        Pass(10s);
    }

    using enum TournamentHubStatus;
    // Dropped from the list, so the comparison below does not depend on when or how often it was
    // reported.
    std::erase(ada.statuses, RegistrationClosing);
    EXPECT_THAT(ada.statuses, ElementsAre(WaitingForTournamentStart, Starting, WaitingForUserReadyConfirmation,
                                          MatchInProgress, WaitingForUserReadyConfirmation, MatchInProgress, Finished));
    EXPECT_EQ(tournament->Winner->Users[0].Nick, "Ada");
    EXPECT_EQ(bob.hub->Tournament()->Invite->FinalPlace, 2);
    // One prize of 200, although two reports came in for each game and the server restarted twice.
    EXPECT_EQ(ada.account.Balance("GO"), coins + 200);

    eve.Upcoming("Sprocket Sprint");
    eve.Await(eve.client.LoadTournament(tournament));
    const TournamentMatchPtr final =
        eve.Await(eve.client.LoadTournamentMatches(tournament->Id, {ada.match->Id})).Result().Matches.at(0);
    EXPECT_EQ(final->Secret, "");
    // Knock-outs over both games, games won, points for the table.
    std::vector<std::tuple<std::string, int, int, int>> figures;
    for (const TournamentMatch::User& user : final->Users)
        figures.emplace_back(user.Nick, user.UserPoints, user.TeamPoints, user.MatchPoints);
    // Ada has one knock-out in each of two games, 2 in all, and Bob has twice -2, which makes -4.
    EXPECT_THAT(figures, ElementsAre(std::tuple("Ada", 2, 2, 3), std::tuple("Bob", -4, 0, 0)));
    eve.Await(eve.client.LoadTournamentMatchGameSessions(final));
    eve.Await(eve.client.DownloadGameSessionReplay(final->GameSessions.at(1)));
    // Index 1 is the second game, so this also shows that each replay stays with its own session.
    // Eve can fetch it without having played.
    EXPECT_EQ(AsText(final->GameSessions[1]->Replay.UserSubmissions.at(0).Data), "second game");

    ada.Await(ada.client.LoadUserSeasonProfile(ada.client.User.UserId, ada.client.Season.Season));
    EXPECT_EQ(ada.client.Season.UserSeasonProfile->TournamentsWinCount, 1);
    EXPECT_EQ(ada.client.Season.UserSeasonProfile->GameSessionTypeCountStats.at(0).TotalGames, 2);
    // After her win Ada holds an invite to this tournament, while Eve, who won nothing, is refused
    // when she signs up.
    EXPECT_TRUE(ada.Upcoming("Golden Fuse Invitational")->Invite);
    EXPECT_TRUE(eve.Await(eve.client.SignupForTournament(eve.Upcoming("Golden Fuse Invitational")->Id)).HasError());
}

TEST_F(TournamentService, ABadResultIsRefusedAndChangesNothing) {
    BothEnter("Sprocket Sprint");
    const GameSession result = AdaWins();
    // Puts Eve in Bob's slot, so the sender belongs to the match but one of the listed players
    // does not.
    GameSession withStranger = result;
    withStranger.Users[1].UserId = eve.client.User.UserId;
    GameSession reversed = result;
    std::swap(reversed.Users[0].Place, reversed.Users[1].Place);

    EXPECT_EQ(eve.account.Fails(ReportGameSession{result}), ErrorCode::Forbidden);
    EXPECT_EQ(ada.account.Fails(ReportGameSession{withStranger}), ErrorCode::InvalidParams);
    // One byte above the limit, with a result that is otherwise acceptable, so the size alone is
    // the reason for the refusal.
    EXPECT_EQ(ada.account.Fails(ReportGameSession{result, ToBase64(Bytes(kMaxReplayBytes + 1))}), ErrorCode::TooLarge);
    Pass(3s);
    // Time has passed for any update to arrive, so a count of 0 shows that none of the refused
    // reports was taken as a game.
    EXPECT_EQ(ada.match->CurrentGameCount, 0);

    EXPECT_EQ(ada.account.Fails(ReportGameSession{result}), std::nullopt);
    EXPECT_EQ(ada.account.Fails(ReportGameSession{result}), ErrorCode::NotAllowed);
    // Bob may still send the same result as Ada, as the test of the final does, but not one that
    // contradicts what has been counted.
    EXPECT_EQ(bob.account.Fails(ReportGameSession{reversed}), ErrorCode::NotAllowed);
    Pass(3s);
    EXPECT_EQ(ada.match->CurrentGameCount, 1);
}

/// On a shared server, which counts a game only as it plays it again from the relay's record.
class SharedTournamentService : public TournamentService {
protected:
    // The base class has signed in all three players by now, so they carry on with the restarted
    // server.
    SharedTournamentService() { Restart(true); }
};

TEST_F(SharedTournamentService, AGameCountsAsTheServerPlaysItWhateverItsReportsSay) {
    BothEnter("Sprocket Sprint");
    const GameSession claimed = AdaWins();
    // The report is the one accepted elsewhere; here it is refused because the relay holds no
    // record yet.
    EXPECT_EQ(ada.account.Fails(ReportGameSession{claimed}), ErrorCode::NotAllowed) << "no game was played";

    const PlayedBrawl brawl(17);
    // The record has to name the match's own room and the accounts that checked in, or the report
    // is refused, as the next test shows.
    RelayAsItWasPlayed(backend->GetWorld().matchRecords, 1, brawl.replay, {ada.account.id, bob.account.id}, {},
                       ada.match->Secret + "_0", false);
    GameSession reversed = claimed;
    std::swap(reversed.Users[0].Place, reversed.Users[1].Place);
    EXPECT_EQ(ada.account.Fails(ReportGameSession{claimed}), std::nullopt);
    // Without a shared server this contradiction is refused as NotAllowed. Here the places come
    // from the server's own replay, so the claimed order does not matter.
    EXPECT_EQ(bob.account.Fails(ReportGameSession{reversed}), std::nullopt)
        << "both count as the server played it: " << bob.account.lastError.Report();
    Pass(3s);
    EXPECT_EQ(ada.match->CurrentGameCount, 1);
}

// Only a match in the game's own room, among those who checked in for it, is the game.
TEST_F(SharedTournamentService, AGameIsOnlyTheMatchInItsOwnRoomAmongThoseCheckedIn) {
    BothEnter("Sprocket Sprint");
    const GameSession claimed = AdaWins();
    const PlayedBrawl brawl(17);
    MatchRecords& records = backend->GetWorld().matchRecords;
    const std::string room = ada.match->Secret + "_0";
    // The right players in the wrong room.
    RelayAsItWasPlayed(records, 1, brawl.replay, {ada.account.id, bob.account.id}, {}, "elsewhere", true);
    EXPECT_EQ(ada.account.Fails(ReportGameSession{claimed}), ErrorCode::NotAllowed) << "a match in another room";
    // The right room, but with Eve in the place of Bob.
    RelayAsItWasPlayed(records, 2, brawl.replay, {ada.account.id, eve.account.id}, {}, room, false);
    EXPECT_EQ(ada.account.Fails(ReportGameSession{claimed}), ErrorCode::NotAllowed)
        << "one who did not check in took a slot";
    // Both refusals share one error code, so the message has to show that this one is about the
    // players.
    EXPECT_THAT(ada.account.lastError.message, testing::HasSubstr("checked in"));
    RelayAsItWasPlayed(records, 3, brawl.replay, {ada.account.id, bob.account.id}, {}, room, false);
    // A refusal is not final: the same report is accepted as soon as a fitting record exists.
    EXPECT_EQ(ada.account.Fails(ReportGameSession{claimed}), std::nullopt);
}

TEST_F(TournamentService, WhoeverDoesNotTurnUpLosesAndWinsNothing) {
    const int coins = bob.account.Balance("GO");
    // Has to be set before BothEnter, because the hub asks for confirmation while that is still
    // running.
    bob.turnsUp = false;
    const TournamentPtr tournament = BothEnter("Sprocket Sprint");
    EXPECT_EQ(ada.matchStatus, TournamentHubMatchStatus::ConnectedWaitingForMatchToFill);
    // Ten steps of 20 seconds, enough for the match to be decided without Bob.
    Pass(200s, 20s);
    EXPECT_EQ(tournament->Invite->FinalPlace, 1);
    EXPECT_EQ(bob.account.Balance("GO"), coins);
}

TEST_F(TournamentService, TheFeeIsTakenOnceAndComesBackWhenNobodyElseDoes) {
    const int64_t id = ada.Upcoming("Second Chance Cup")->Id;
    // Leaves Bob with nothing: an account starts with 3 TT, as Ada's balance shows, which is 2
    // after a fee of 1 and 3 again once it is returned.
    Edit(bob.account, [](Player& player) { Inventory(player).Charge("TT", 3); });
    Edit(eve.account, [](Player& player) { player.MakeDeveloper(); });

    EXPECT_EQ(ada.account.Fails(SignUpForTournament{id}), std::nullopt);
    EXPECT_EQ(ada.account.Fails(SignUpForTournament{id}), ErrorCode::NotAllowed);
    EXPECT_EQ(bob.account.Fails(SignUpForTournament{id}), ErrorCode::InsufficientFunds);
    // The code differs from Bob's: a developer is refused for the kind of account, not for lack of
    // funds.
    EXPECT_EQ(eve.account.Fails(SignUpForTournament{id}), ErrorCode::NotAllowed);
    EXPECT_EQ(ada.account.Balance("TT"), 2);

    clock.Advance(2h);
    // Asking twice would expose a refund paid on every look at the canceled tournament: Ada must
    // end with 3, not 4.
    for (int asked = 0; asked < 2; ++asked)
        EXPECT_EQ(bob.account.Call(GetTournament{id}).Summary.Status, TournamentStatus::Canceled);
    EXPECT_EQ(ada.account.Balance("TT"), 3);
}

TEST_F(TournamentService, APartyIsFormedByInvitationAndOnlyItsLeaderRemovesOthers) {
    const TournamentPtr derby = ada.Upcoming("Duo Derby");
    // The same request works once the display names are set below, so this has to come first.
    EXPECT_EQ(ada.account.Fails(SignUpForTournament{derby->Id}), ErrorCode::NotAllowed) << "a guest";
    ada.account.Call(UpdateUserTitleDisplayName{"Ada"});
    bob.account.Call(UpdateUserTitleDisplayName{"Bob"});
    ada.Await(ada.client.SignupForTournament(derby->Id));

    // The number follows a one-character prefix. An invitation needs the name and the number to
    // match, so Bob's number with Eve's name fails.
    const int hash = std::stoi(bob.client.User.UserNickHash.substr(1));
    EXPECT_TRUE(ada.Await(ada.client.CreatePartyInviteForTournament(derby->Id, "Eve", hash)).HasError());
    EXPECT_EQ(ada.Await(ada.client.CreatePartyInviteForTournament(derby->Id, "Bob", hash)).Result(),
              TournamentCreatePartyInviteStatus::Ok);
    bob.Await(bob.client.LoadNotifications());
    const PartyInvitePtr invite =
        bob.client.Notifications.GetNotificationByType(NotificationKind::TournamentPartyInvite).at(0);
    // The id of the invite is genuine, but it was addressed to Bob, so Eve cannot answer it.
    EXPECT_EQ(eve.account.Fails(AnswerTournamentPartyInvite{invite->PartyInviteId, true}), ErrorCode::NotAllowed);
    bob.Await(bob.client.AcceptPartyInvite(derby->Id, invite->PartyInviteId));
    EXPECT_TRUE(invite->IsDismissed);
    // Joining a party costs each member a fee, not just the leader: Bob goes from 3 to 2.
    EXPECT_EQ(bob.account.Balance("TT"), 2);
    ada.Await(ada.client.LoadTournament(derby));
    EXPECT_EQ(derby->Party->PartyUsers.size(), 2);

    const auto remove = [&](Competitor& by, Competitor& whom) {
        return by.Await(by.client.RemovePartyUser(derby->Id, whom.client.User.UserId)).Result();
    };
    // The order matters: Bob must still be a member to be refused as one who is not the leader,
    // and Ada removes herself last, which counts as declining.
    EXPECT_EQ(remove(bob, ada), TournamentRemoveUserStatus::UserIsNotPartyLeader);
    EXPECT_EQ(remove(ada, bob), TournamentRemoveUserStatus::Ok);
    EXPECT_EQ(derby->Party->PartyUsers.size(), 1);
    EXPECT_EQ(remove(ada, ada), TournamentRemoveUserStatus::Ok);
    EXPECT_EQ(derby->Invite->Status, TournamentUserStatus::Declined);

    clock.Advance(3h);
    // Bob was removed rather than leaving by himself, so he ends as PartyNotFull and not as
    // Declined.
    EXPECT_EQ(bob.account.Call(GetTournament{derby->Id}).Summary.Invite->Status, TournamentUserStatus::PartyNotFull);
    // Both are back at 3, so each fee was returned exactly once.
    EXPECT_EQ(ada.account.Balance("TT") + bob.account.Balance("TT"), 6);
}

TEST_F(TournamentService, ALoginNeedsThePlayersOwnTicket) {
    const std::string ticket = ada.account.Call(LoginWithCustomID{.CustomId = "Ada"}).SessionTicket;
    // Ticket, name and id all belong together, yet the request comes over Eve's connection, and
    // that is what gets it refused.
    EXPECT_EQ(eve.account.Fails(LoginToTournaments{true, "Ada", ticket, ada.account.id}), ErrorCode::Forbidden);
}

}  // namespace
}  // namespace fizzwick::server

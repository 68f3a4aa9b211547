#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "drive/online_games.h"
#include "framework/framework.h"
#include "tournaments/kit/service.h"

namespace fizzwick {
namespace {

class TournamentScreens : public testing::Test {
protected:
    /// In the list of tournaments, having just reached the level for them. Without a name it is a guest.
    OnlineGame& AddEntrant(const std::string& name = "") {
        OnlineGame& game = games.AddPlayer();
        PlayFabManager& backend = game.Get<PlayFabManager>();
        if (!name.empty()) backend.RegisterQuilloId(name, name + "@example.org", "correct horse", {});
        game.Run(1);
        backend.Progress.CurrentLevel = backend.Data.Config.TournamentMinLevel;
        HideLayer(Layer::Main, 0);
        ShowLayer(Layer::Main, 0);
        game.Click("Start/Tournaments");
        game.Wait("TournamentList");
        return game;
    }

    /// Opens the hub of the row that has that name.
    static TournamentPtr Open(OnlineGame& game, std::string_view name) {
        game.Expect(name);
        std::vector<TournamentPtr> rows = Spindrel().Client.Tournaments.TournamentList;
        std::erase_if(rows, [](const TournamentPtr& each) { return !IsOpenToUser(*each); });
        std::ranges::sort(rows, {}, [](const TournamentPtr& each) { return each->Time; });
        const auto row = std::ranges::find(rows, name, [](const TournamentPtr& each) { return each->TournamentName; });
        game.Click(fmt::format("Tournament(Clone)/Open#{}", row - rows.begin() + 1));
        game.Wait("TournamentHub");
        game.Expect("open |");
        return *row;
    }

    OnlineGames games;
};

TEST_F(TournamentScreens, TwoPlayersPlayAFinalAndWatchItsReplay) {
    OnlineGame& winner = AddEntrant();
    OnlineGame& loser = AddEntrant();
    TournamentPtr cup;
    for (OnlineGame* game : {&loser, &winner}) {
        cup = Open(*game, "Sprocket Sprint");
        game->Click("Registration/SignUp");
        game->Expect("Signed up");
    }
    const int coins = winner.Get<PlayFabManager>().Inventory.CurrencyGold;
    games.Skip(cup->Time + services::kTournamentStartDelay - Spindrel().Client.ServerTime());

    winner.Expect("Join your match,", 5);
    winner.Click("ActionBar/Join");
    winner.Expect("opponents", 10);
    loser.Click("ActionBar/Join");
    for (int played = 0; played < 2; ++played) {
        winner.Wait("InGameHUD", 60);
        loser.LoseMatch();
        for (OnlineGame* game : {&winner, &loser}) game->Wait("MatchOverScreen", 60);
        for (OnlineGame* game : {&winner, &loser}) game->Click("Buttons/Leave");
    }
    loser.Expect("You finished #2", 10);
    winner.Run(3);
    EXPECT_GE(winner.Get<PlayFabManager>().Inventory.CurrencyGold, coins + 200);

    winner.Click("ShowScores");
    winner.Expect("Loses");
    winner.PressKey(Key::Escape);
    winner.Click("ShowBracket");
    winner.Click("Replays/Game2");
    winner.Wait("InGameHUD");
    winner.Wait("MatchOverScreen", 120);
    winner.Click("Buttons/Leave");
    winner.Wait("TournamentHub");
}

TEST_F(TournamentScreens, ACaptainPaysInvitesAFriendAndRemovesThem) {
    OnlineGame& captain = AddEntrant("Ada");
    OnlineGame& mate = AddEntrant("Grace");
    for (OnlineGame* game : {&captain, &mate}) {
        const int tickets = game->Get<PlayFabManager>().Inventory.CurrencyTournamentTickets;
        Open(*game, "Duo Derby");
        game->Click("Registration/SignUp");
        game->Expect("(1/2)");
        game->Run(1);
        EXPECT_EQ(game->Get<PlayFabManager>().Inventory.CurrencyTournamentTickets, tickets - 1);
    }
    const std::string mateNick = Spindrel().Client.User.UserNick + Spindrel().Client.User.UserNickHash;

    captain.Click("Member(Clone)/Invite");
    captain.Click("Nickname");
    captain.Type(mateNick);
    captain.Click("Buttons/Send");
    mate.Expect("would like to party up!", 5);
    mate.Click("Accept");
    captain.ExpectAbsent("(1/2)", 5);

    captain.Click("Kick");
    captain.Expect("Free slot");
}

}  // namespace
}  // namespace fizzwick

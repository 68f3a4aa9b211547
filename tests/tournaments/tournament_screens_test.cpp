#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "drive/online_games.h"
#include "engine/localization.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "multiplayer/rooms/room_manager.h"
#include "tournaments/hub/tournament_hub_view.h"
#include "tournaments/kit/service.h"

namespace fizzwick {
namespace {

/// By name, the figure that follows it on the screen: the widgets are those whose paths contain `within`, and end in
/// `name` or `figure`.
std::map<std::string, int> FiguresByName(OnlineGame& game, std::string_view within, std::string_view name,
                                         std::string_view figure) {
    std::map<std::string, int> figures;
    std::string last;
    for (const VisibleWidget& widget : ListVisibleWidgets(game.GetApp())) {
        if (widget.path.find(within) == std::string::npos) continue;
        if (widget.path.ends_with(name)) last = widget.text;
        if (widget.path.ends_with(figure)) figures[last] = std::stoi(widget.text);
    }
    return figures;
}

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

    /// Both signed up for Duo Derby on their own; then the captain invites the mate, who accepts.
    static void FormParty(OnlineGame& captain, OnlineGame& mate) {
        mate.Get<PlayFabManager>();
        const std::string mateNick = Spindrel().Client.User.UserNick + Spindrel().Client.User.UserNickHash;
        captain.Click("Member(Clone)/Invite");
        captain.Click("Nickname");
        captain.Type(mateNick);
        captain.Click("Buttons/Send");
        mate.Expect("would like to party up!", 5);
        mate.Click("Accept");
        captain.ExpectAbsent("(1/2)", 5);
    }

    OnlineGames games;
};

// An administrator watches the first game from a snapshot of it; a desync would fail the test on its logged error. The
// bracket shows each player's knock-outs of both games added up, as the two ladders showed them.
TEST_F(TournamentScreens, TwoPlayersPlayAFinalAndWatchItsReplay) {
    OnlineGame& winner = AddEntrant();
    OnlineGame& loser = AddEntrant();
    OnlineGame& admin = AddEntrant();
    games.Server().backend.MakeDeveloper(admin.UserId());
    TournamentPtr cup;
    for (OnlineGame* game : {&loser, &winner}) {
        cup = Open(*game, "Sprocket Sprint");
        game->Click("Registration/SignUp");
        game->Expect("Signed up");
    }
    Open(admin, "Sprocket Sprint");
    const int coins = winner.Get<PlayFabManager>().Inventory.CurrencyGold;
    games.Skip(cup->Time + services::kTournamentStartDelay - Spindrel().Client.ServerTime());

    winner.Expect("Join your match,", 5);
    winner.Click("ActionBar/Join");
    winner.Expect("opponents", 10);
    loser.Click("ActionBar/Join");
    std::map<std::string, int> knockOuts;  // Over the series, as the games' ladders showed them.
    for (int played = 0; played < 2; ++played) {
        winner.Wait("InGameHUD", 60);
        if (played == 0) {
            admin.Click("ShowBracket");
            admin.Click("Spectate");
            admin.Wait("InGameHUD", 60);
            EXPECT_TRUE(admin.Get<RoomManager>().IsSpectator());
        }
        loser.LoseMatch();
        for (OnlineGame* game : {&winner, &loser}) game->Wait("MatchOverScreen", 60);
        for (const auto& [name, figure] : FiguresByName(winner, "/LadderContainer/", "/PlayerName", "/Kills"))
            knockOuts[name] += figure;
        for (OnlineGame* game : {&winner, &loser}) game->Click("Buttons/Leave");
        if (played == 0) admin.Wait("MatchOverScreen", 60);
    }
    loser.Expect("You finished #2", 10);
    winner.Run(3);
    EXPECT_GE(winner.Get<PlayFabManager>().Inventory.CurrencyGold, coins + 200);

    winner.Click("ShowScores");
    winner.Expect("Losses");
    winner.PressKey(Key::Escape);
    winner.Click("ShowBracket");
    winner.Expect("Final | BO3 | Finished");
    ASSERT_EQ(knockOuts.size(), 2);
    EXPECT_EQ(FiguresByName(winner, "/Bracket/", "/Nick", "/KnockOuts/Points"), knockOuts);
    winner.Click("Replays/Game2");
    winner.Wait("InGameHUD");
    winner.Wait("MatchOverScreen", 120);
    winner.Click("Buttons/Leave");
    winner.Wait("TournamentHub");
    EXPECT_FALSE(FindComponent<TournamentHubView>()->AutoJoinNextMatch) << "after a replay";

    // The series had two games, so there is no third to watch. The hub fades in after a match, and takes no clicks
    // until it has.
    winner.Gone("Loading");
    const TournamentMatchPtr final =
        std::ranges::max(cup->UserMatches, {}, [](const TournamentMatchPtr& match) { return match->RoundId; });
    for (const int game : {2, -1}) {
        FindComponent<TournamentHubView>()->WatchTournamentMatchReplayWithId(final, game);
        winner.Expect("There is no replay of this game.");
        winner.Click("\"Okay\"");
        winner.Gone("InfoBox");
    }
}

TEST_F(TournamentScreens, AnArenaShowsItsRoundsAndTheirMatches) {
    OnlineGame& ada = AddEntrant();
    OnlineGame& bob = AddEntrant();
    TournamentPtr arena;
    arena = Open(ada, "Scrapyard Scramble");
    // The hub says how the phase is played, and that this one costs nothing. Its rounds are of one game each, which
    // needs no word on what a best of three is.
    ada.Expect("Everybody plays round after round");
    ada.ExpectAbsent("BO3 is a best of three");
    ada.Expect("Free");
    ada.Click("Container/Header/Back");
    ada.Wait("TournamentList");
    for (OnlineGame* game : {&ada, &bob}) {
        arena = Open(*game, "Scrapyard Scramble");
        game->Click("Registration/SignUp");
        game->Expect("Signed up");
    }
    games.Skip(arena->Time + services::kTournamentStartDelay - Spindrel().Client.ServerTime());

    bob.Click("ShowArena");
    bob.Expect("Round 3");
    bob.Expect("BO1 | ");
    bob.Click("Round(Clone)/Choose#2");
    bob.ExpectAbsent("BO1 | ");
}

// A full bracket of eight: each match sits level with the fork between the two that feed it.
TEST_F(TournamentScreens, ABracketDrawsEachMatchBetweenTheTwoThatFeedIt) {
    OnlineGame* viewer = nullptr;
    TournamentPtr cup;
    for (int i = 0; i < 8; ++i) {
        OnlineGame& game = AddEntrant();
        cup = Open(game, "Sprocket Sprint");
        game.Click("Registration/SignUp");
        game.Expect("Signed up");
        viewer = &game;
    }
    games.Skip(cup->Time + services::kTournamentStartDelay - Spindrel().Client.ServerTime());
    viewer->Click("ShowBracket");
    viewer->Expect("Final | BO3 | Not started");

    std::map<std::string, std::vector<float>, std::less<>> rounds;
    for (const VisibleWidget& widget : ListVisibleWidgets(viewer->GetApp())) {
        for (const std::string_view title : {"Quaterfinals |", "Semifinals |", "Final |"}) {
            if (widget.text.starts_with(title)) rounds[std::string(title)].push_back(widget.rect.Center().y);
        }
    }
    const auto feeds = [&](std::string_view earlier, std::string_view later) {
        const std::vector<float>& from = rounds.find(earlier)->second;
        const std::vector<float>& to = rounds.find(later)->second;
        ASSERT_EQ(from.size(), 2 * to.size()) << later;
        for (size_t i = 0; i < to.size(); ++i) EXPECT_NEAR(to[i], (from[2 * i] + from[2 * i + 1]) / 2, 2) << later;
    };
    ASSERT_EQ(rounds.size(), 3);
    feeds("Quaterfinals |", "Semifinals |");
    feeds("Semifinals |", "Final |");

    // At 4:3 the final's card used to be cut at the right edge, to be reached only by scrolling.
    viewer->GetHost().SetResolution({1024, 768});
    viewer->Run(0.5);
    int cards = 0;
    for (const VisibleWidget& widget : ListVisibleWidgets(viewer->GetApp())) {
        if (!widget.text.starts_with("Final |")) continue;
        const auto above = [&](std::string_view name) {
            Ref<Node> node = widget.node;
            while (node && node->Name() != name) node = node->Parent();
            return node;
        };
        const Ref<Node> tree = above("Tree");
        ASSERT_TRUE(tree);
        const Rect card = above("Card")->Get<Widget>()->ScreenRect();
        EXPECT_LE(card.max.x, tree->Get<Widget>()->ScreenRect().max.x);
        ++cards;
    }
    EXPECT_EQ(cards, 1);
    viewer->GetHost().SetResolution({1280, 720});

    // The open page follows a change of language, its titles made of several terms too.
    viewer->GetApp().Get<Localization>().SetLanguage("German");
    viewer->Expect("Finale | BO3 | Nicht begonnen");
    viewer->Expect("Viertelfinale | BO");
    viewer->ExpectAbsent("Not started");
}

// Two parties make one group, which plays one round.
TEST_F(TournamentScreens, ARoundRobinShowsTheGroupsMatches) {
    std::vector<OnlineGame*> players;
    TournamentPtr derby;
    for (const char* name : {"Ada", "Grace", "Alan", "Edsger"}) {
        OnlineGame& game = AddEntrant(name);
        derby = Open(game, "Duo Derby");
        game.Click("Registration/SignUp");
        game.Expect("(1/2)");
        players.push_back(&game);
    }
    FormParty(*players[0], *players[1]);
    FormParty(*players[2], *players[3]);
    games.Skip(derby->Time + services::kTournamentStartDelay - Spindrel().Client.ServerTime());

    OnlineGame& viewer = *players[3];
    viewer.Click("ShowGroup");
    viewer.Expect("Round 1");
    viewer.ExpectAbsent("Round 2");
    viewer.Expect("BO1 | Not started");
    for (const char* name : {"Ada", "Grace", "Alan", "Edsger"}) viewer.Expect(name);
    // A match with nothing to watch yet ends under its teams.
    Rect card, teams;
    for (const VisibleWidget& widget : ListVisibleWidgets(viewer.GetApp())) {
        if (widget.path.ends_with("Match(Clone)/Card")) card = widget.rect;
        if (widget.path.ends_with("Team(Clone)/Score")) teams.max.y = std::max(teams.max.y, widget.rect.max.y);
    }
    EXPECT_LT(card.max.y - teams.max.y, 40);
}

// The rules' panel is as tall as its text, and a text too long for the screen scrolls within it.
TEST_F(TournamentScreens, TheRulesFitTheirPanelAndALongTextScrolls) {
    OnlineGame& game = AddEntrant();
    Open(game, "Sprocket Sprint");
    game.Click("ShowRules");
    game.Expect("How this tournament is played");
    const auto find = [&](std::string_view end) {
        for (const VisibleWidget& widget : ListVisibleWidgets(game.GetApp())) {
            if (widget.path.ends_with(end)) return widget;
        }
        throw Error("nothing shown ends in {}", end);
    };
    const auto paper = [&] { return find("Paper/Sheet").node->Parent()->Get<Panel>()->GetWidget().ScreenRect(); };
    const float bottom = game.GetHost().ScreenSize().ToVec2().y;
    EXPECT_LT(paper().max.y, bottom / 2) << "a short text leaves no empty panel below it";

    std::string rules;
    for (int line = 1; line <= 40; ++line) rules += fmt::format("Rule {}: play fair, and check in on time.\n", line);
    find("Paper/Sheet/Text").node->Get<Label>()->SetText(rules);
    game.Run(0.1);
    EXPECT_LE(paper().max.y, bottom) << "the panel stays on the screen";
    const Ref<Label> text = find("Paper/Sheet/Text").node->Get<Label>();
    EXPECT_GT(text->GetWidget().ScreenRect().Size().y, find("Paper/Sheet").rect.Size().y) << "the rest is scrolled to";
}

TEST_F(TournamentScreens, ARefusedSignUpSaysWhyAndCostsNothing) {
    OnlineGame& poor = AddEntrant("Ada");
    OnlineGame& admin = AddEntrant("Grace");
    OnlineGame& guest = AddEntrant();
    games.Server().backend.MakeDeveloper(admin.UserId());
    struct Refusal {
        OnlineGame* game;
        std::string_view tournament;
        std::string_view why;
    };
    const Refusal refusals[] = {
        {&poor, "Second Chance Cup", "You do not have enough tickets for this tournament."},
        {&admin, "Second Chance Cup", "Administrators cannot enter their own tournament."},
        {&guest, "Duo Derby", "Register an account to take part in tournaments."},
    };
    for (const auto& [game, tournament, why] : refusals) {
        PlayFabManager& backend = game->Get<PlayFabManager>();
        const int tickets = backend.Inventory.CurrencyTournamentTickets;
        if (game == &poor) backend.Inventory.CurrencyTournamentTickets = 0;  // The server still counts them.
        Open(*game, tournament);
        game->Run(2);
        game->Click("Registration/SignUp");
        game->Expect(why);
        game->Click("\"Okay\"");
        game->Expect("open | Not signed up");
        backend.GetPlayerInventory();
        game->Run(1);
        EXPECT_EQ(backend.Inventory.CurrencyTournamentTickets, tickets) << why;
    }
}

TEST_F(TournamentScreens, ACaptainPaysInvitesAFriendAndRemovesThem) {
    OnlineGame& captain = AddEntrant("Ada");
    OnlineGame& mate = AddEntrant("Grace");
    for (OnlineGame* game : {&captain, &mate}) {
        const int tickets = game->Get<PlayFabManager>().Inventory.CurrencyTournamentTickets;
        Open(*game, "Duo Derby");
        game->Expect("In your group each plays each");
        game->ExpectAbsent("Free");
        game->Click("Registration/SignUp");
        game->Expect("(1/2)");
        game->Run(1);
        EXPECT_EQ(game->Get<PlayFabManager>().Inventory.CurrencyTournamentTickets, tickets - 1);
    }
    FormParty(captain, mate);

    captain.Click("Kick");
    captain.Expect("Free slot");
}

}  // namespace
}  // namespace fizzwick

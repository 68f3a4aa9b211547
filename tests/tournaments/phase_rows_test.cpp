#include <gtest/gtest.h>

#include "tournaments/hub/phases.h"

namespace fizzwick {
namespace {

using enum TournamentPhaseType;

struct KnockOutCase {
    TournamentPhaseType type;
    int maxLoses;
    int userLoses;
    bool knockedOut;
};

// Each kind of phase has its own rule for when a player is out of it; only an arena and a round robin have a limit.
TEST(PhaseRows, APlayerIsOutOfAPhaseByTheRuleOfItsKind) {
    const KnockOutCase cases[] = {
        {SingleEliminationBracket, 0, 1, true},
        {SingleEliminationBracket, 0, 0, false},
        {DoubleEliminationBracket, 0, 1, false},
        {DoubleEliminationBracket, 0, 2, true},
        {Arena, 3, 3, true},
        {Arena, 3, 2, false},
        {Arena, 0, 9, false},
        {RoundRobin, 1, 1, true},
        {DynamicBrackets, 1, 4, false},
    };
    for (const KnockOutCase& each : cases) {
        Tournament tournament;
        TournamentPhase& phase = tournament.Phases.emplace_back();
        phase.Id = 1;
        phase.Type = each.type;
        phase.MaxLoses = each.maxLoses;
        phase.UserLoses = each.userLoses;
        phase.UserIsParticipating = true;
        tournament.CurrentPhaseId = 1;
        EXPECT_EQ(GUITournamentPhaseListItem::IsUserKnockedOut(tournament, phase), each.knockedOut)
            << EnumName(each.type) << " with " << each.userLoses << " of " << each.maxLoses << " losses";
    }
}

}  // namespace
}  // namespace fizzwick

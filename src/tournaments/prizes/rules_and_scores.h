#pragma once

#include <array>

#include "tournaments/kit/screens.h"

namespace fizzwick {

class Label;
class ScrollView;

/// The tournament's description, translated if it is a term.
class RulesContainer : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void BindData(const TournamentPtr& tournament) override;

private:
    Ref<ScrollView> descriptionScrollRect_;
    Ref<Label> descriptionText_;
};

/// A line of the scoreboard.
class TournamentRankElement : public Component {
public:
    /// Rank, name, points, wins, loses.
    using Texts = std::array<std::string, 5>;

    void Describe(Fields& fields) override;
    void Show(const Texts& texts) const;

private:
    std::array<Ref<Label>, 5> labels_;
};

/// The table of one phase.
class ScoreboardContainer : public Component {
public:
    void Describe(Fields& fields) override;
    void OpenScoreboard(const TournamentPtr& tournament, int phaseId);
    void CloseScoreboard();

private:
    void OnDisable() override;
    Routine LoadScores(int64_t tournamentId, int phaseId);

    Ref<Node> scoreboardContainer_;
    LoadingState loading_;
    Ref<TournamentRankElement> rankElementTemplate_;
    Ref<Node> rankElementParent_;
    Ref<ScrollView> rankElementScrollRect_;
};

}  // namespace fizzwick

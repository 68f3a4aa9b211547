/*
 * Declares the nested lists of the hub: a component with a list of phases, whose items each hold a
 * list of rounds. Items are identified by plain ids and find their tournament when they are
 * initialized, so no item data points into a tournament. Describe ties the fields to named nodes
 * and has to run before an item is initialized, because the binding methods use most nodes without
 * a test.
 */
#pragma once

// The hub's list of phases, and each phase's list of rounds.

#include "tournaments/kit/group_list.h"
#include "tournaments/kit/screens.h"

namespace fizzwick {

// Declarations are enough here, as these classes appear only as arguments of Ref. Code that calls
// their methods needs the full headers.
class CanvasGroup;
class GUITimelineProgressHandler;
class GUITimer;
class GUIWarningController;
class Label;

using TournamentPhaseActionEvent = Event<TournamentPtr, int>;

// Phase ids are unique only within a tournament, so both numbers are needed to find a phase.
struct TournamentPhaseItem {
    int64_t tournamentId = 0;
    int phaseId = 0;
};

// Round ids start again in each phase, so the phase id has to come along.
struct TournamentRoundItem {
    int64_t tournamentId = 0;
    int phaseId = 0;
    int roundId = 0;
};

/// A round, and how it went for the user.
class GUITournamentRoundListItem : public GUIGroupListItemController<TournamentRoundItem> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitializeItem(const Item& item) override;
    // Handles rounds without a match and matches still running, and leaves finished ones to
    // OutcomeText.
    std::string ResultText(const Tournament& tournament, const TournamentPhase& phase, int roundId) const;
    std::string OutcomeText(const TournamentMatch& match, const TournamentPhase& phase) const;

    Ref<Label> roundInfo_;
    Ref<Label> matchStatus_;
    Color winColor_;
    // Also marks a round that the user failed to play, not just a lost match.
    Color loseColor_;
};

using GUITournamentRoundList = GUIGroupListController<GUITournamentRoundListItem>;

class GUITournamentPhaseListItem : public GUIGroupListItemController<TournamentPhaseItem> {
public:
    void Describe(Fields& fields) override;

    // These four depend on their arguments alone, so text closures can call them without holding
    // on to the item.
    static bool IsUserKnockedOut(const Tournament& tournament, const TournamentPhase& phase);
    static std::string GetPhaseType(const TournamentPhase& phase);
    static std::string GetUserPosition(const TournamentPhase& phase);
    static std::string GetUserFinalPlace(int place);

private:
    void OnInitializeItem(const Item& item) override;
    void Open(const TournamentPhaseActionEvent& event) const;
    void BindButtons(const Tournament& tournament, const TournamentPhase& phase) const;
    void BindCountdown(const Tournament& tournament, const TournamentPhase& phase) const;
    // The methods that take knockedOut expect the result of IsUserKnockedOut for the same phase,
    // worked out once by OnInitializeItem.
    void BindRounds(const TournamentPhase& phase, bool knockedOut) const;
    void BindWarning(const Tournament& tournament, const TournamentPhase& phase, bool knockedOut) const;
    void BindTimeline(const Tournament& tournament, const TournamentPhase& phase, bool knockedOut) const;
    void BindFinish(const Tournament& tournament, const TournamentPhase& phase, bool knockedOut) const;

    Ref<Label> title_;
    Ref<Label> status_;
    /// Says in words how the phase is played, under its short name.
    Ref<Label> explanation_;
    Ref<Node> showArenaButton_;
    Ref<Node> showBracketButton_;
    Ref<Node> showRoundRobinButton_;
    Ref<Node> scoreboardButton_;
    Ref<Node> statsContainer_;
    Ref<Label> currentPosition_;
    Ref<Label> totalPoints_;
    Ref<GUITournamentRoundList> roundList_;
    /// Says what "BO3" means, where a round takes more than one game.
    Ref<Node> bestOfExplanation_;
    Ref<GUIWarningController> phaseWarning_;
    Ref<GUITimelineProgressHandler> phaseProgressHandler_;
    // Shown to a user who was knocked out in this phase, or who finished second or lower in the
    // last one.
    Ref<Node> finishContainer_;
    Ref<Label> finishTitle_;
    Ref<Label> finishStatus_;
    Ref<GUIWarningController> finishWarning_;
    Ref<GUITimelineProgressHandler> finishProgressHandler_;
    Ref<CanvasGroup> contentCanvasGroup_;
    Ref<Node> phaseTimeContainer_;
    Ref<GUITimer> phaseFinishTimer_;
    Ref<Label> phaseFinishTimerText_;
    // Raised with the tournament and the id of this item's phase, so one listener can serve all
    // phases.
    TournamentPhaseActionEvent onOpenBracket_;
    TournamentPhaseActionEvent onOpenArena_;
    TournamentPhaseActionEvent onOpenRoundRobin_;
    TournamentPhaseActionEvent onOpenScoreboard_;
};

using GUITournamentPhaseList = GUIGroupListController<GUITournamentPhaseListItem>;

class GUITournamentPhases : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override { fields.Required("phaseList", phaseList_); }
    void BindData(const TournamentPtr& tournament) override;

private:
    Ref<GUITournamentPhaseList> phaseList_;
};

}  // namespace fizzwick

#pragma once

#include "engine/ui.h"
#include "framework/layers/view.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

namespace lockstep {
struct Replay;
}  // namespace lockstep

class Button;
class GUITournamentHubScreen;
class Label;

/// The layer of one tournament. It also plays back the replays of its games.
class TournamentHubView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;
    void OnCancel(UiEvent& event) override;

    /// Before the layer is shown.
    void Initialize(int64_t tournamentId);
    void DisableAutoJoinMatch() { AutoJoinNextMatch = false; }
    void WatchTournamentMatchReplay(const TournamentMatchPtr& match) { WatchTournamentMatchReplayWithId(match, 0); }

    /// 0 is the series' first game. Ignored while another replay is being fetched.
    void WatchTournamentMatchReplayWithId(const TournamentMatchPtr& match, int replayId);

    /// Set when the player comes back from a game, but not from watching one.
    bool AutoJoinNextMatch = false;

private:
    void OnStart() override;
    void OnInventoryUpdated();
    Routine WatchTournamentMatchReplayRoutine(TournamentMatchPtr match, int replayId);
    void StartReplay(lockstep::Replay replay);

    Ref<GUITournamentHubScreen> tournamentHubScreen_;
    Ref<Node> tournamentTimeLineContainer_;
    Ref<Node> tournamentTimeLineActionBar_;
    Ref<Button> backButton_;
    Ref<Label> ticketText_;
    RoutineHandle replay_;
    bool watchingReplay_ = false;
};

}  // namespace fizzwick

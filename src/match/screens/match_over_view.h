#pragma once

#include <optional>

#include "backend/integrations/analytics/analytics_events.h"
#include "base/bytes.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Label;
class VictoryScreen;

namespace services {
struct GameSession;
}

namespace Simulation {
struct EventRoundFinished;
}

/// Takes over when the last round ends: names the winner, dresses the podium, reports a tournament match, ends the
/// session, and offers a rematch or the way back.
class MatchOverView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    /// After the winner's shot: ends the session and shows this screen, or offline the main menu.
    void End();

private:
    void OnEnable() override;
    void OnRoundFinished(const Simulation::EventRoundFinished& e);
    void DressPodium() const;
    void ReportTournamentMatch(const Simulation::EventRoundFinished& e);
    void EndInDraw();
    void StopGame();
    Routine ShutDown();
    void OnGameDestroyed();
    void BackToMenu();
    static void DoRematch();
    static Routine Submit(Ref<MatchOverView> view, services::GameSession session);

    Ref<VictoryScreen> victoryScreen_;
    Ref<Button> rematch_;
    Ref<Button> leave_;
    Ref<Label> winnerName_;

    bool isTournamentMatch_ = false;
    bool isSpectator_ = false;
    bool isReplay_ = false;
    bool maxLevelReached_ = false;
    Bytes lastReplayData_;
    /// Taken when the match ends: its session is gone by the time that the screen shows.
    std::optional<MatchEndData> matchEndData_;
};

}  // namespace fizzwick

#pragma once

// The two screens that end a round: for a player who was knocked out, and for everybody.

#include "engine/ui.h"
#include "framework/layers/view.h"
#include "simulation/events.h"

namespace fizzwick {

class Button;
class Label;

/// The HUD that goes with the gameplay status.
void SwitchHud(bool shown);

/// Announces each local robot's death on the bus. When the last is gone, it offers to watch or to leave.
class YouDiedView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

private:
    void OnEnable() override;
    void OnVuzoravadDeceased(const Simulation::EventVuzoraVadDeceased& e) const;
    void OnOkButtonClicked();
    static void OnSpectateButtonClicked();

    Ref<Label> rankText_;
    Ref<Label> killsText_;
    Ref<Button> okButton_;
    Ref<Button> spectateButton_;
};

/// Shows the result of a round that did not end the match, counts down, and starts the next.
class RoundOverView : public View {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnRoundFinished(const Simulation::EventRoundFinished& e);
    Routine Run(Simulation::EventRoundFinished e, int round);
    void ShowResult(const Simulation::EventRoundFinished& e, int round) const;

    Ref<Label> roundCounterText_;
    Ref<Label> startCounterText_;
    Ref<Label> winnerName_;
    Ref<Node> roundWinnerText_;
    Ref<Node> drawText_;
    /// With the countdown, it must add up to the simulation's WaitBetweenRoundsTime.
    float resultDelay_ = 2;
};

}  // namespace fizzwick

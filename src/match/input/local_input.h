#pragma once

#include <vector>

#include "match/session/session_input.h"

namespace fizzwick {

struct InputActions;

/// What one local player does with an action set, tick by tick.
class InputState {
public:
    static Simulation::Direction DirectionOf(const InputActions& actions);

    Simulation::Input Update(const InputActions& actions);

    /// For a frame without a tick, so that a tap within it is not lost.
    void KeepTaps(const InputActions& actions);

    /// From now on, what closed the pause screen does nothing until it has been let go once.
    void HoldBackMenuButtons(const InputActions& actions);

    /// Whether the last Update found the pause button newly down.
    bool AskedForPause() const { return askedForPause_; }

private:
    // Sets of buttons.
    unsigned taps_ = 0;
    unsigned heldBack_ = 0;
    bool askedForPause_ = false;
};

/// Turns touch controls, keys and gamepads into each local player's input for a tick. While mouse or touch is in use,
/// the touch controls steer the first player and the others stand still.
class LocalInput : public SessionInput {
public:
    /// Empty until the first match.
    static Ref<LocalInput> GetInstance() { return Current().As<LocalInput>(); }

    /// For the session that has just started.
    void Init();

    /// The session's index for the local player at that position; none without one.
    lockstep::PlayerRef GetPlayerID(int runtimePlayer) const;

    lockstep::PlayerInput PollInput(lockstep::PlayerRef player) override;
    Simulation::Direction PeekDirection(lockstep::PlayerRef player) const override;

private:
    void OnEnable() override;
    void Update() override;
    void OnUnpauseGame();

    /// -1 for a player who is not steered from here.
    int PositionOf(lockstep::PlayerRef player) const;

    std::vector<lockstep::PlayerRef> players_;
    std::vector<InputState> states_;
    int64_t lastPolledFrame_ = 0;
    bool sendInputs_ = true;
    bool unpauseGame_ = false;
};

/// Makes the LocalInput when the first match starts, and initialises it for each.
class LocalInputInit : public Component {
private:
    void OnEnable() override;
    void OnGameStart();

    Ref<LocalInput> input_;
};

}  // namespace fizzwick

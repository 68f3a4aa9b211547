/*
 * Turns the local players' actions into the input that the simulation polls. Each local player has
 * an InputState, found by the player's position in the list taken at the start of a match; it
 * remembers taps between polls and buttons that must be let go before they count again. A poll
 * merges both with what is held now, while frames without a poll just collect taps. Touch bypasses
 * these states and feeds the first player alone. Pausing and resuming run through events, and
 * resuming sends a pause press of its own.
 */
#include "match/input/local_input.h"

#include "framework/framework.h"
#include "framework/input/player_action_manager.h"
#include "framework/session/match_game.h"
#include "match/input/touch_controls.h"

namespace fizzwick {
namespace {

using Simulation::Direction;

constexpr float kSensitivity = 0.4f;

struct ButtonLink {
    const PlayerAction& action;
    lockstep::Button Simulation::Input::* button;
};

/// A button's place in this list is its bit in a set.
std::array<ButtonLink, 6> ButtonsOf(const InputActions& actions) {
    using Simulation::Input;
    // The order matters: the pause bit below is a constant that relies on Pause standing first.
    return {{{actions.Pause, &Input::Pause},
             {actions.PlaceBomb, &Input::Drop},
             {actions.LeftAbility, &Input::AbilityA},
             {actions.RightAbility, &Input::AbilityB},
             {actions.LeftAbilitySwitch, &Input::SwitchAbilityA},
             {actions.RightAbilitySwitch, &Input::SwitchAbilityB}}};
}

constexpr unsigned kPauseButton = 1;

// With the bomb and the left ability held, the second and third bits are set, which gives 2 | 4 =
// 6.
unsigned ButtonsWhere(const InputActions& actions, auto test) {
    unsigned buttons = 0;
    for (unsigned bit = 1; const ButtonLink& link : ButtonsOf(actions)) {
        if (std::invoke(test, link.action)) buttons |= bit;
        bit <<= 1;
    }
    return buttons;
}

bool UsesTouch() {
    return PlayerActionManager::Instance()->CurrentBindingSource == BindingSourceType::MouseBindingSource;
}

}  // namespace

Direction InputState::DirectionOf(const InputActions& actions) {
    const auto along = [](float value, Direction negative, Direction positive) {
        // A value of exactly 0.4 still counts as rest. The axes are judged apart: (-0.6, 0.2)
        // gives Left, and (-0.6, 0.5) gives Left and Up together.
        if (std::abs(value) <= kSensitivity) return Direction::None;
        return value < 0 ? negative : positive;
    };
    const Vec2 move = actions.Move.Value();
    return along(move.x, Direction::Left, Direction::Right) | along(move.y, Direction::Down, Direction::Up);
}

Simulation::Input InputState::Update(const InputActions& actions) {
    // Taps are taken out as they are read, so each counts for one poll, even if the button is up
    // again by now.
    const unsigned held = ButtonsWhere(actions, &PlayerAction::IsHeld) | std::exchange(taps_, 0);
    // A button that was let go loses its mark here, before the marks are applied, so its next
    // press counts. Pause held over two polls is down in the first and masked in the second; after
    // a poll without it, it works again.
    heldBack_ &= held;
    const unsigned down = held & ~heldBack_;
    askedForPause_ = down & kPauseButton;
    // Once a press: held on, the pause key would open the pause screen again as soon as it was closed.
    heldBack_ |= held & kPauseButton;

    Simulation::Input input{.Direction = DirectionOf(actions)};
    for (unsigned bit = 1; const ButtonLink& link : ButtonsOf(actions)) {
        input.*link.button = (down & bit) != 0;
        bit <<= 1;
    }
    return input;
}

void InputState::KeepTaps(const InputActions& actions) {
    taps_ |= ButtonsWhere(actions, &PlayerAction::WasPressed);
}

void InputState::HoldBackMenuButtons(const InputActions& actions) {
    // Every button that shares the key that confirms, not only the first of them: each would fire as play resumes.
    heldBack_ = kPauseButton | ButtonsWhere(actions, [&](const PlayerAction& action) {
                    return PlayerActionManager::HaveSameBinding(action, actions.Submit);
                });
}

void LocalInput::Init() {
    players_ = RunningGame()->LocalPlayers();
    // A state for every local player, with a record yet or not: the records may be made only when they are sent.
    states_.assign(players_.size(), {});
    sendInputs_ = true;
    unpauseGame_ = false;
}

PlayerRef LocalInput::GetPlayerID(int runtimePlayer) const {
    return runtimePlayer >= 0 && runtimePlayer < std::ssize(players_) ? players_[runtimePlayer] : PlayerRef::None;
}

lockstep::PlayerInput LocalInput::PollInput(PlayerRef player) {
    // Tells Update that this frame's presses have already been read.
    lastPolledFrame_ = Time::FrameCount();
    // The request is used up by the first poll after it, so one player's input carries it and not
    // that of each.
    const bool unpauses = std::exchange(unpauseGame_, false);
    const int position = PositionOf(player);
    if (UsesTouch()) {
        // No key is down, so nothing of an earlier pause may swallow the next press.
        unpauseGame_ = false;
        if (position >= 0 && position < std::ssize(states_)) states_[position] = {};
        // Further local players get an empty input while touch is in use.
        return position == 0 ? Repeatable(TouchControls::Instance()->Read()) : lockstep::PlayerInput();
    }

    const InputActions* actions = PlayerActionManager::Instance()->ActionsOf(position);
    if (!actions || !sendInputs_) return {};
    const Simulation::Input input = states_[position].Update(*actions);
    if (states_[position].AskedForPause()) Events::Instance()->FireOnPauseGame();
    // The state above is updated even when its result is replaced, so taps and held buttons do not
    // pile up for the next poll.
    return Repeatable(unpauses ? Simulation::Input{.Pause = true} : input);
}

// Leaves taps and marks alone, so it may be called between polls without changing what the next
// one sends.
Direction LocalInput::PeekDirection(PlayerRef player) const {
    const int position = PositionOf(player);
    if (UsesTouch()) return position == 0 ? Direction(TouchControls::Instance()->Read().Direction) : Direction::None;

    const InputActions* actions = PlayerActionManager::Instance()->ActionsOf(position);
    return actions && sendInputs_ ? InputState::DirectionOf(*actions) : Direction::None;
}

void LocalInput::OnEnable() {
    SessionInput::OnEnable();
    Events& events = *Events::Instance();
    Listen(events.OnChangedInputEnabled, [this](bool enabled) { sendInputs_ = enabled; });
    Listen(events.OnUnpauseGame, &LocalInput::OnUnpauseGame);
    Listen(events.OnMatchGameDestroyed, [this] { sendInputs_ = false; });
}

void LocalInput::Update() {
    // After a poll in the same frame, keeping the press would send it a second time with the next
    // poll.
    if (!sendInputs_ || lastPolledFrame_ == Time::FrameCount()) return;
    for (int position = 0; position < std::ssize(states_); ++position) {
        const InputActions* actions = PlayerActionManager::Instance()->ActionsOf(position);
        if (actions) states_[position].KeepTaps(*actions);
    }
}

void LocalInput::OnUnpauseGame() {
    unpauseGame_ = true;
    for (int position = 0; position < std::ssize(states_); ++position) {
        const InputActions* actions = PlayerActionManager::Instance()->ActionsOf(position);
        if (actions) states_[position].HoldBackMenuButtons(*actions);
    }
}

// Gives -1 for a player who is not local to this device.
int LocalInput::PositionOf(PlayerRef player) const {
    const auto found = std::ranges::find(players_, player);
    return found == players_.end() ? -1 : static_cast<int>(found - players_.begin());
}

void LocalInputInit::OnEnable() {
    Listen(Events::Instance()->OnMatchGameStarted, &LocalInputInit::OnGameStart);
}

void LocalInputInit::OnGameStart() {
    // Made for the first match and kept across scenes, so later matches reuse the component and
    // just reset it through Init.
    if (!input_) {
        Node& node = MakeNode("LocalInput");
        Scenes::Instance().KeepAcrossScenes(node);
        input_ = &node.Add<LocalInput>();
    }
    input_->Init();
}

}  // namespace fizzwick

/*
 * Turns the on-screen stick and buttons into simulation input, and shows or hides them as the
 * match proceeds. TouchControls only samples the widgets when asked. TouchControlsView listens to
 * round, pause and game-over events, and switches the layer, multi-touch and the stick's position
 * together.
 */
#include "match/input/touch_controls.h"

#include "engine/host.h"
#include "engine/input.h"
#include "framework/framework.h"
#include "match/session/match_game.h"
#include "match/session/match_room.h"

namespace fizzwick {
namespace {

using Simulation::Direction;

// The stick's larger axis must exceed this; a value exactly on it still counts as centred.
constexpr float kStickThreshold = 0.45f;

/// Without cancelling, a show would be ignored while a hide is pending, and the other way round.
void SwitchControls(UIAction action) {
    UIManager::Instance()->CancelQueued(Layer::TouchControls);
    UIManager::Instance()->Switch(Layer::TouchControls, action);
}

}  // namespace

void TouchButton::SetSprite(const Sprite& sprite) {
    const std::vector<Ref<Image>> images = GetNode().FindAllInChildren<Image>(Among::All);
    if (images.empty()) SetIcon(sprite);
    for (const Ref<Image>& image : images) {
        if (image->Name() == "Icon") image->SetSprite(sprite);
    }
}

void TouchControls::Describe(Fields& fields) {
    fields.Required("Joystick", joystick_);
    fields.Required("placeBomb", placeBomb_);
    fields.Required("abilityA", abilityA_);
    fields.Required("abilityB", abilityB_);
    fields.Required("switchAbilityA", switchAbilityA_);
    fields.Required("switchAbilityB", switchAbilityB_);
    fields.Required("settings", settings_);
}

Simulation::Input TouchControls::Read() const {
    // Samples the present moment only: a press that begins and ends between two reads appears in
    // neither.
    return {.Direction = DirectionOf(joystick_->Value()),
            .SwitchAbilityA = switchAbilityA_->IsPressed(),
            .SwitchAbilityB = switchAbilityB_->IsPressed(),
            .Drop = placeBomb_->IsPressed(),
            .Pause = settings_->IsPressed(),
            .AbilityA = abilityA_->IsPressed(),
            .AbilityB = abilityB_->IsPressed()};
}

Direction TouchControls::DirectionOf(Vec2 stick) {
    const Vec2 reach = glm::abs(stick);
    // (0.4, 0.3) is too near the centre and (0.7, 0.7) lies between two directions, so both give
    // None. (0.6, -0.5) gives Right and (0.3, -0.8) gives Down. Past this line the larger axis
    // cannot be zero, so its sign settles the direction.
    if (std::max(reach.x, reach.y) <= kStickThreshold || reach.x == reach.y) return Direction::None;
    if (reach.x > reach.y) return stick.x > 0 ? Direction::Right : Direction::Left;
    return stick.y > 0 ? Direction::Up : Direction::Down;
}

void TouchControlsView::Describe(Fields& fields) {
    fields.Required("joystick", joystick_);
    fields.Required("settings", settings_);
    fields.Optional("touchOnly", touchOnly_);
}

void TouchControlsView::OnEnable() {
    ShowForFingers(Host::Current().IsMobile());
    // Stays off until ActivateTouchControls, so menus get a single touch.
    RawInput::Current().SetMultiTouch(false);
    Events& events = *Events::Instance();
    Listen(events.OnRoundStart, &TouchControlsView::Reactivate);
    Listen(events.OnUnpauseGame, &TouchControlsView::Reactivate);
    Listen(events.OnPauseGame, &TouchControlsView::DeactivateTouchControls);
    Listen(events.OnGameOver, &TouchControlsView::DeactivateTouchControls);
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &TouchControlsView::DeactivateTouchControls);
    // Only announces the pause; the controls go away through the OnPauseGame listener above.
    Listen(settings_->onClick, [] { Events::Instance()->FireOnPauseGame(); });
}

void TouchControlsView::Update() {
    // A touch on a device that is not mobile reveals the touch-only nodes. Nothing here hides them
    // again before the next OnEnable.
    if (!RawInput::Current().Touches().empty()) ShowForFingers(true);
}

void TouchControlsView::ShowForFingers(bool fingers) {
    for (const Ref<Node>& node : touchOnly_) node->SetActive(fingers);
}

void TouchControlsView::ActivateTouchControls() {
    // Steering and pressing a button at once takes two fingers. This is switched on even for
    // replays and spectators, who do not get the controls shown.
    RawInput::Current().SetMultiTouch(true);
    if (!IsReplayRunning() && !RoomOfMatch().IsSpectator()) SwitchControls(UIAction::Show);
}

void TouchControlsView::DeactivateTouchControls() {
    RawInput::Current().SetMultiTouch(false);
    SwitchControls(UIAction::Hide);
    // A finger may still be on the stick when it disappears; without the reset its last direction
    // could remain.
    joystick_->Reset();
}

void TouchControlsView::Reactivate() {
    // Reset before showing, so that a round or a resumed game starts with the stick at rest.
    joystick_->Reset();
    ActivateTouchControls();
}

}  // namespace fizzwick

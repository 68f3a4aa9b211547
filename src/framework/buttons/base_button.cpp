/*
 * Runs ButtonAction() behind sounds and a lock, with two ways to get there. Normally the Button's
 * own click leads to ButtonListener(); with `UseScrollRect`, a press is remembered and the release
 * decides, so that dragging a list does not click what lies under the pointer.
 */
#include "framework/buttons/base_button.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/core/inputs.h"
#include "framework/core/scene_timer.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {

void BaseButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("UseScrollRect", UseScrollRect);
    fields.Optional("MultipleClickable", MultipleClickable);
    fields.Optional("ReclickableDelay", ReclickableDelay);
    fields.Optional("Sound", Sound);
    fields.Optional("HoverSound", HoverSound);
}

void BaseButton::OnCreate() {
    UIButton = Get<Button>();
    if (Sound) UIButton->silent = true;
    // A tenth of the screen's width, taken once at creation: 192 on a screen 1920 wide.
    acceptedScrollDistance_ = 0.1f * Host::Current().ScreenSize().ToVec2().x;
    if (!UseScrollRect) Listen(UIButton->onClick, &BaseButton::ButtonListener);
}

void BaseButton::ButtonListener() {
    if (Disallowed) return;
    if (Sound) SoundManager::Instance()->Play(Sound.Name());
    if (!MultipleClickable) {
        // Locked before the action runs, and unlocked by the timer.
        UIButton->SetInteractable(false);
        SceneTimer::Instance()->Add(ReclickableDelay, {this, [this] { UIButton->SetInteractable(true); }});
    }
    ButtonAction();
}

void BaseButton::OnPointerDown(PointerEvent&) {
    if (!UseScrollRect || Disallowed) return;
    posDown_ = RawInput::Current().MousePosition();
    // Drops a subscription left from an earlier press, so that one release cannot click twice.
    release_.End();
    release_ = Listen(Inputs::Instance()->OnLeftMouseUp, &BaseButton::OnRelease);
}

void BaseButton::OnRelease() {
    release_.End();
    // ButtonListener() checks `Disallowed` again, since it may have been set while the button was
    // held.
    if (glm::distance(posDown_, RawInput::Current().MousePosition()) < acceptedScrollDistance_) ButtonListener();
}

void BaseButton::OnSelect(UiEvent&) {
    if (HoverSound) SoundManager::Instance()->Play(HoverSound.Name());
}

}  // namespace fizzwick::inline Brackwen::inline Framework

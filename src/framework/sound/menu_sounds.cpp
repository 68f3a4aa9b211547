/*
 * Hears the feedback of the controls once it is enabled, and plays one of three sounds by name
 * through the SoundManager.
 */
#include "framework/sound/menu_sounds.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick {

void MenuSounds::Describe(Fields& fields) {
    fields.Required("focus", focus_);
    fields.Required("press", press_);
    fields.Required("change", change_);
}

void MenuSounds::OnEnable() {
    Listen(EventSystem::Current().onFeedback, [this](Selectable&, UiFeedback feedback) {
        // Any feedback other than focus and press gets the change sound.
        const Sound sound = feedback == UiFeedback::Focus ? focus_ : feedback == UiFeedback::Press ? press_ : change_;
        SoundManager::Instance()->Play(sound.Name());
    });
}

}  // namespace fizzwick

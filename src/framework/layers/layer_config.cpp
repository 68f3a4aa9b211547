#include "framework/layers/layer_config.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr float kLayerSoundVolume = 0.5f;

}  // namespace

void AnimationConfig::Describe(Fields& fields) {
    fields.Optional("Object", Object);
    fields.Required("State", State);
}

void AnimationConfig::Play() const {
    if (Object) Object->Play(State);
}

void LayerConfig::Describe(Fields& fields) {
    fields.Optional("DefaultSelected", DefaultSelected);
    fields.Optional("OpenAnimations", OpenAnimations);
    fields.Optional("CloseAnimations", CloseAnimations);
    fields.Optional("OpenSound", OpenSound);
    fields.Optional("CloseSound", CloseSound);
}

void LayerConfig::SelectDefault() const {
    // TODO(engine): make DefaultSelected the first-selected and the selected control.
}

void LayerConfig::Play(const std::vector<AnimationConfig>& animations, Sound sound) {
    for (const AnimationConfig& animation : animations) animation.Play();
    if (sound)
        SoundManager::Instance()->Play(sound.Name(), SoundManager::SoundType::Soundeffect, false, kLayerSoundVolume);
}

}  // namespace fizzwick::inline Brackwen::inline Framework

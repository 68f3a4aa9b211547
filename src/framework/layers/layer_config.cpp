/*
 * Plays the animations and the sound with which a layer comes and goes. On creation the chosen
 * transition is turned into one more opening and one more closing animation, so playing needs no
 * special case for it.
 */
#include "framework/layers/layer_config.h"

#include "engine/animation.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/layers/focus.h"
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
    fields.Needs<Canvas>();
    fields.Optional("transition", transition_);
    fields.Optional("DefaultSelected", DefaultSelected);
    fields.Optional("OpenAnimations", OpenAnimations);
    fields.Optional("CloseAnimations", CloseAnimations);
    fields.Optional("OpenSound", OpenSound);
    fields.Optional("CloseSound", CloseSound);
}

void LayerConfig::OnCreate() {
    const Ref<Node> container = GetNode().Find("Container");
    // Without a child named "Container" there is nothing to move, and just the configured
    // animations remain.
    if (transition_ == LayerTransition::None || !container) return;

    Animator& animator = container->Add<Animator>();
    // Slide, for example, loads "layers/slide".
    animator.states = AnimatorStates::Parse("layers/" + ToLower(EnumName(transition_)));
    animator.realTime = true;  // The pause screen opens while time stands still.
    // The fields were set in code, so the animator has to be told of them before it is used.
    animator.OnFieldsChanged();
    // Added behind the configured animations, which still play as well.
    OpenAnimations.push_back({&animator, "Open"});
    CloseAnimations.push_back({&animator, "Close"});
}

void LayerConfig::SelectDefault() const {
    Focus(DefaultSelected);
}

void LayerConfig::Play(const std::vector<AnimationConfig>& animations, Sound sound) {
    for (const AnimationConfig& animation : animations) animation.Play();
    if (sound)
        SoundManager::Instance()->Play(sound.Name(), SoundManager::SoundType::Soundeffect, false, kLayerSoundVolume);
}

}  // namespace fizzwick::inline Brackwen::inline Framework

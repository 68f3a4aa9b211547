#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace fizzwick {
class Animator;
}

namespace fizzwick::inline Brackwen::inline Framework {

/// A state for an animator to play.
struct AnimationConfig {
    void Describe(Fields& fields);

    /// Does nothing without an animator.
    void Play() const;

    Ref<Animator> Object;
    std::string State;
};

/// How a layer opens and closes. It sits on the layer's node.
class LayerConfig : public Component {
public:
    void Describe(Fields& fields) override;

    void SelectDefault() const;
    void PlayOpening() const { Play(OpenAnimations, OpenSound); }
    void PlayClosing() const { Play(CloseAnimations, CloseSound); }

    /// Gets the focus when the layer opens.
    Ref<Node> DefaultSelected;
    std::vector<AnimationConfig> OpenAnimations;
    std::vector<AnimationConfig> CloseAnimations;
    Sound OpenSound;
    Sound CloseSound;

private:
    static void Play(const std::vector<AnimationConfig>& animations, Sound sound);
};

}  // namespace fizzwick::inline Brackwen::inline Framework

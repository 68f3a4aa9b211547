#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"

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

/// The usual ways for a whole layer to come and go, from assets/animations/layers/.
enum class LayerTransition { None, Slide, Fade, Pop };

/// How a layer opens and closes. It sits on the layer's node, with the canvas that gives its place in the drawing
/// order.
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
    void OnCreate() override;
    static void Play(const std::vector<AnimationConfig>& animations, Sound sound);

    LayerTransition transition_ = LayerTransition::Slide;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

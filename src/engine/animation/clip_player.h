#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace fizzwick {

/// Plays one clip on its node and those below, from the start each time it is enabled. The last pose stays.
class ClipPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// From the start. Asked while it is disabled, it plays once it is enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_ && IsActiveAndEnabled(); }

    AnimationClip clip;
    float speed = 1;
    bool playOnEnable = true;
    /// For what must move while the game is paused.
    bool realTime = false;
    Event<> onEnded;

private:
    friend class AnimationLoop;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance();

    Rig rig_;
    bool playing_ = false;
};

}  // namespace fizzwick

#pragma once

// Small components that make sounds, most of them for the events of animation clips.

#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"

namespace fizzwick {

/// Has the action PlayAudio, which plays a clip through the SoundManager.
class AudioAnimationEvent : public Component {
public:
    void Describe(Fields& fields) override;
    static void PlayAudio(const std::string& clip);
};

/// The sounds of a robot's gestures. The action WinJumpEvent plays the field WinJumpAudio, and so on for all twelve.
class AnimationHandler : public Component {
public:
    static constexpr size_t kGestureCount = 12;

    void Describe(Fields& fields) override;

private:
    Ref<AudioSource> audioSource_;
    std::array<Sound, kGestureCount> clips_;
};

/// A robot's steps and servo noises, each a little different from the last.
class FootstepAudioHandler : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void PlayOneOf(const std::vector<Sound>& clips) const;

    Ref<AudioSource> audioSource_;
    std::array<std::vector<Sound>, 4> clips_;
};

/// Plays one of its clips at a random pitch whenever it is enabled.
class AudioRandomizer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays one from the world's origin, to its end even if this node goes.
    void PlayAudioClip();

private:
    void OnEnable() override;
    AudioSource* Choose() const;

    std::vector<Sound> audioClips_;
    Vec2 pitchRange_{1};
};

/// Lets an animation event raise whatever a scene has wired up: `<UEvent>Sparks.SetActive(true)</UEvent>`.
class AnimationEventTrigger : public Component {
public:
    void Describe(Fields& fields) override;
    void OwnEventTrigger(int i);

private:
    std::vector<Event<>> events_;
};

/// Keeps the listener above the robot that the camera follows.
class AudioListenerPositioner : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float yPosition_ = 2;
};

struct AudioSourceExtensions {
    /// Plays the clip there, with the settings of `source`, on a node that goes when it has played.
    static void PlayClipAtPoint(Sound clip, Vec3 position, const AudioSource& source);
};

}  // namespace fizzwick

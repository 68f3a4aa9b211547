#pragma once

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace fizzwick {

/// Plays clips from its node. Its settings may change while it plays. It stops when it is disabled, and does not play
/// while it is.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays `clip` from its start, in place of the last Play.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);

    /// Plays once, over whatever else is playing.
    void PlayOneShot(Sound sound);
    void Stop();

    /// True from the call on, during a delay too, until the last clip has ended.
    bool IsPlaying() const { return voice_ || !oneShots_.empty(); }

    Sound clip;
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    /// 2 is an octave higher and takes half the time.
    float pitch = 1;
    /// At 0 it sounds the same wherever it is; at 1 it is heard from its place.
    float spatialBlend = 0;
    bool loop = false;
    bool mute = false;
    bool reverb = false;
    bool playOnEnable = false;

private:
    friend class Mixer;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StopClip();
    void Advance(Mixer& mixer, const Node* listener);
    AudioOutput::Settings Settings(const Mixer& mixer, const Node* listener) const;

    std::optional<Voice> voice_;
    std::vector<Voice> oneShots_;
};

/// The player's ears. The one enabled last holds; without any they are at the origin.
class AudioListener : public Component {
    void OnEnable() override;
};

}  // namespace fizzwick

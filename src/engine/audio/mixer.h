#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound.h"

namespace fizzwick {

class App;

/// The player's three volume channels. A sound in None follows only the listener's volume.
enum class MixerGroup { None, Effects, Music, Ambience };

/// One playing of a clip. It keeps its own time, so it lasts as long whether or not anybody can hear it.
struct Voice {
    Sound sound;
    float delay = 0;
    float position = 0;
    bool begun = false;
    std::optional<AudioOutput::Channel> channel;
};

/// Where all sound meets: `AppState<Mixer>()`. It is silent until it is given a device or told to record. Sound runs on
/// real time, whatever the time scale.
class Mixer {
public:
    /// At this level or below, a group is silent.
    static constexpr float kSilentDecibels = -80;

    /// Plays through the machine's speakers from now on. Without any, it warns and stays silent.
    void OpenDevice();

    /// Mixes into memory from now on, as much in each frame as the frame is long.
    void StartRecording();
    const Wave& Recording() const { return recording_; }

    /// In decibels; 0 at first.
    void SetLevel(MixerGroup group, float decibels) { levels_[static_cast<size_t>(group)] = decibels; }
    float Level(MixerGroup group) const { return levels_[static_cast<size_t>(group)]; }

    /// The group of "SFX_vol", "Music_vol" or "Ambience_vol". Throws Error for another name.
    static MixerGroup GroupOf(std::string_view parameter);

    /// Plays an effect that needs no source and cannot be stopped, such as a widget's click. None plays nothing.
    void PlayEffect(Sound sound, float volume = 1);

    /// Scales everything, from 0 to 1.
    float listenerVolume = 1;

private:
    friend class AudioSource;
    friend void InstallAudio(App& app);

    struct Effect {
        Voice voice;
        float volume = 1;
    };

    void Update(App& app);
    void Record(float seconds);
    float Gain(MixerGroup group) const;
    void Attach(std::unique_ptr<AudioOutput> output);

    /// Moves a voice on by this frame. False once it has ended.
    bool Advance(Voice& voice, const AudioOutput::Settings& settings);
    void BeginShort(Voice& voice, const AudioOutput::Settings& settings);
    void Silence(Voice& voice);

    std::array<float, 4> levels_{};
    std::unique_ptr<AudioOutput> output_;
    std::vector<Effect> effects_;
    std::vector<Sound> begunThisFrame_;
    Wave recording_;
    std::optional<double> recordedSeconds_;
};

void InstallAudio(App& app);

}  // namespace fizzwick

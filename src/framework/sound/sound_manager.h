#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// A volume that holds for one clip, whatever its caller asks for.
struct AudioVolume {
    void Describe(Fields& fields);

    std::string Name;
    float Volume = 1;
};

/// Plays the interface's sounds and the music, each on a child node that goes when the clip has played. New music
/// replaces the old. Sounds that have a place in the arena are the SFXManager's.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    enum class SoundType { None, Music, Soundeffect };

    void Describe(Fields& fields) override;

    /// Empty when that type of sound is switched off. An unknown name is logged, and gives a source that is silent.
    Ref<AudioSource> Play(std::string_view name, SoundType type = SoundType::Soundeffect, bool loop = false,
                          float volume = 1, float delay = 0, float deleteAfterSec = 0);
    Ref<AudioSource> Play(Sound clip, SoundType type, float volume = 1, float pitch = 1, bool loop = false,
                          float delay = 0, float deleteAfterSec = 0);
    static void Stop(const Ref<AudioSource>& source);

    static Sound GetAudioClip(std::string_view name) { return Sound::Find(name); }
    float GetVolume(std::string_view name, float fallBackVolume) const;

    bool GetStatus(SoundType type) const { return type == SoundType::Music ? AllowMusic : AllowSoundeffect; }

    /// Flips the switch of that type.
    void EnableDisableSound(SoundType type);

    void DestroyMusicObjects();
    void StopMusic();
    void RestoreSounds();

    void MuteExternalAudioSource(bool doMute);

    /// For the sounds that are playing and, if there are any, for later ones. 0 ends it for those.
    void OverridePitch(float pitch);
    static void Mute(bool isMute);

    Signal<> OnMusicStop;
    Signal<> OnMusicPlay;
    bool AllowMusic = true;
    bool AllowSoundeffect = true;
    std::string currentlyPlayingMusic;

private:
    void OnCreate() override;

    MixerGroup sfxMixer_ = MixerGroup::Effects;
    MixerGroup musicMixer_ = MixerGroup::Music;
    std::vector<Sound> bgMusic_;
    std::vector<Ref<AudioSource>> externalAudioSources_;
    std::vector<AudioVolume> audioVolumes_;
    Ref<AudioSource> placeholder_;
    bool musicPlaying_ = true;
    float overridePitch_ = 0;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

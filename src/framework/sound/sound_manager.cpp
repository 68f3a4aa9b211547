/*
 * Plays sounds by name or clip, each on a child node of its own, and keeps the switches for music
 * and effects. Playing by name checks the switch and finds the clip, then passes it on to the
 * overload that builds the source. Music is found again by the name of its node, and a flag
 * remembers whether it counts as playing, so that the stop and play signals are raised only on a
 * change between the two.
 */
#include "framework/sound/sound_manager.h"

#include "engine/scene.h"
#include "framework/startup/init_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// Values this close to zero count as not given: a delay of 0.005 is dropped.
bool IsSet(float value) {
    return std::abs(value) > 0.01f;
}

// DestroyMusicObjects searches by this name, so both places must build it here.
std::string NodeNameFor(Sound clip) {
    return "Audio: " + clip.Name();
}

}  // namespace

void AudioVolume::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Volume", Volume);
}

void SoundManager::Describe(Fields& fields) {
    fields.Optional("SfxMixer", sfxMixer_);
    fields.Optional("MusicMixer", musicMixer_);
    fields.Optional("BgMusic", bgMusic_);
    fields.Optional("ExternalAudioSources", externalAudioSources_);
    fields.Optional("AudioVolumes", audioVolumes_);
    fields.Action("PlaySound", [this](Sound sound) { Play(sound.Name()); });
}

void SoundManager::OnCreate() {
    SceneSingleton::OnCreate();
    for (const Ref<AudioSource>& source : externalAudioSources_) {
        if (source) source->group = sfxMixer_;
    }
}

Ref<AudioSource> SoundManager::Play(std::string_view name, SoundType type, bool loop, float volume, float delay,
                                    float deleteAfterSec) {
    // Done before the switch is checked, so a request for music ends the old music even if the new
    // one is not allowed to start.
    if (type == SoundType::Music) DestroyMusicObjects();
    // The type None has no switch and is always let through.
    if (type != SoundType::None && !GetStatus(type)) return {};
    if (InitManager::Instance()->SoundDebug && !name.empty()) LogInfo("Playing sound '{}' ", name);

    if (const Sound clip = GetAudioClip(name)) return Play(clip, type, volume, 1, loop, delay, deleteAfterSec);
    LogError("Warning! Problem playing sound {}", name);
    // Made once and shared by later failures. It has no clip, so callers get a source that they
    // can use without a check.
    if (!placeholder_) placeholder_ = &GetNode().AddChild("Placeholder").Add<AudioSource>();
    return placeholder_;
}

Ref<AudioSource> SoundManager::Play(Sound clip, SoundType type, float volume, float pitch, bool loop, float delay,
                                    float deleteAfterSec) {
    AudioSource& source = GetNode().AddChild(NodeNameFor(clip)).Add<AudioSource>();
    source.clip = clip;
    // A volume listed for the clip wins over the one that the caller asks for.
    source.volume = GetVolume(clip.Name(), volume);
    source.pitch = IsSet(overridePitch_) ? overridePitch_ : pitch;
    source.loop = loop;
    source.group = type == SoundType::Soundeffect ? sfxMixer_ : MixerGroup::None;
    if (type == SoundType::Music) {
        source.group = musicMixer_;
        currentlyPlayingMusic = clip.Name();
        // Music that starts again after a stop is playing: the next stop must find it so.
        musicPlaying_ = true;
    }
    source.PlayDelayed(IsSet(delay) ? delay : 0);
    // A clip of 3 seconds with a delay of 1 and 2 extra seconds goes after 6. A loop without extra
    // time stays until someone destroys it.
    if (!loop || IsSet(deleteAfterSec)) source.GetNode().Destroy(clip.Length() + delay + deleteAfterSec);
    return &source;
}

void SoundManager::Stop(const Ref<AudioSource>& source) {
    if (source) source->GetNode().Destroy();
}

float SoundManager::GetVolume(std::string_view name, float fallBackVolume) const {
    const auto entry = std::ranges::find(audioVolumes_, name, &AudioVolume::Name);
    return entry == audioVolumes_.end() ? fallBackVolume : entry->Volume;
}

void SoundManager::EnableDisableSound(SoundType type) {
    if (type == SoundType::Soundeffect) AllowSoundeffect = !AllowSoundeffect;
    if (type != SoundType::Music) return;

    AllowMusic = !AllowMusic;
    // The flag musicPlaying_ is left alone here, as this switch is separate from stopping and
    // restoring.
    if (!AllowMusic) DestroyMusicObjects();
    (AllowMusic ? OnMusicPlay : OnMusicStop).Raise();
}

// At once, or music that is started twice in a frame would find its own doomed node and play double.
void SoundManager::DestroyMusicObjects() {
    // Only music listed in bgMusic_ is found, so a track that is to be replaced or stopped has to
    // be in that list.
    for (const Sound music : bgMusic_) {
        if (const Ref<Node> playing = GetNode().Find(NodeNameFor(music))) playing->DestroyNow();
    }
}

void SoundManager::StopMusic() {
    // The switch is tested first, so the flag stays as it is while music is off. A second stop in
    // a row does nothing.
    if (!AllowMusic || !std::exchange(musicPlaying_, false)) return;
    DestroyMusicObjects();
    OnMusicStop.Raise();
}

void SoundManager::RestoreSounds() {
    // Starts no music by itself: whoever hears the signal has to play it. Nothing is raised if
    // music already counts as playing.
    if (!std::exchange(musicPlaying_, true)) OnMusicPlay.Raise();
}

void SoundManager::MuteExternalAudioSource(bool doMute) {
    for (const Ref<AudioSource>& source : externalAudioSources_) {
        if (source) {
            source->mute = doMute;
        } else {
            LogError("SoundManager missing ExternalAudioSources");
        }
    }
}

void SoundManager::OverridePitch(float pitch) {
    for (const Ref<AudioSource>& source : GetNode().FindAllInChildren<AudioSource>(Among::All)) {
        source->pitch = overridePitch_ = pitch;
    }
}

void SoundManager::Mute(bool isMute) {
    // Works on the listener, so the switches and the volumes of the sources stay as they are.
    AppState<Mixer>().listenerVolume = isMute ? 0 : 1;
}

}  // namespace fizzwick::inline Brackwen::inline Framework

/*
 * Turns a component's settings and its place relative to the listener into the gain, pitch and pan
 * of its voices. Playing only records a Voice; the mixer calls Advance each frame, which starts,
 * updates and ends voices through Mixer::Advance. The main clip has one replaceable voice, while
 * one-shots pile up beside it.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

/// Within this distance a sound has its full volume; beyond, it falls in proportion.
constexpr float kNearDistance = 6;
/// Even what is right beside the listener stays a little in the other ear.
constexpr float kWidestPan = 0.7f;
// Pitch also drives a voice's clock, so at 0 or below a clip would never reach its end.
constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("group", group);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("spatialBlend", spatialBlend);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("reverb", reverb);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Action("PlayClip", &AudioSource::Play);
    fields.Action("PlayOneShot", &AudioSource::PlayOneShot);
    fields.Action("StopSound", &AudioSource::Stop);
}

void AudioSource::PlayDelayed(float seconds) {
    // The old clip stops even if nothing follows it, as when the source is disabled or has no
    // clip.
    StopClip();
    if (clip && IsActiveAndEnabled()) voice_ = Voice{.sound = clip, .delay = seconds};
}

void AudioSource::PlayOneShot(Sound sound) {
    if (sound && IsActiveAndEnabled()) oneShots_.push_back({sound});
}

void AudioSource::Stop() {
    StopClip();
    // Each voice must give back its channel before it is dropped, or that channel would stay busy.
    for (Voice& voice : oneShots_) AppState<Mixer>().Silence(voice);
    oneShots_.clear();
}

void AudioSource::StopClip() {
    if (voice_) AppState<Mixer>().Silence(*voice_);
    voice_.reset();
}

void AudioSource::OnEnable() {
    AppState<Roster<AudioSource>>().Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::Advance(Mixer& mixer, const Node* listener) {
    if (!IsPlaying()) return;
    AudioOutput::Settings settings = Settings(mixer, listener);
    // One-shots take the settings before loop is set, so they end even on a looping source.
    std::erase_if(oneShots_, [&](Voice& voice) { return !mixer.Advance(voice, settings); });
    settings.loop = loop;
    if (voice_ && !mixer.Advance(*voice_, settings)) voice_.reset();
}

AudioOutput::Settings AudioSource::Settings(const Mixer& mixer, const Node* listener) const {
    AudioOutput::Settings settings{.gain = mute ? 0 : Clamp01(volume) * mixer.Gain(group),
                                   .pitch = std::max(pitch, kLowestPitch),
                                   .reverb = reverb};
    if (spatialBlend <= 0) return settings;

    Vec3 offset = GetNode().Position();
    if (listener) offset = glm::inverse(listener->Rotation()) * (offset - listener->Position());
    // With full blend, an offset of (6, 0, -8) is 10 away: gain is scaled by 6 / 10 = 0.6 and pan
    // is 0.7 * 6 / 10 = 0.42. Within 6 the divisor stays 6, so pan slides smoothly to 0 at the
    // listener.
    const float distance = std::max(glm::length(offset), kNearDistance);
    settings.gain *= Lerp(1.0f, kNearDistance / distance, spatialBlend);
    settings.pan = Lerp(0.0f, kWidestPan * offset.x / distance, spatialBlend);
    return settings;
}

void AudioListener::OnEnable() {
    AppState<Roster<AudioListener>>().Add(*this);
}

}  // namespace fizzwick

/*
 * Moves every voice on by real time and lends it an output channel when it should be heard. Update
 * runs once a frame: it finds the listener, advances sources and loose effects, and only then lets
 * the output fade and record, so a recorded frame contains that frame's changes. Voices keep time
 * without a channel or an output, so game logic that waits for a sound behaves the same in
 * silence.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

/// A clip longer than this is worth joining late when it found no channel at its start.
constexpr float kLongSeconds = 2.5f;

}  // namespace

void Mixer::OpenDevice() {
    Attach(AudioOutput::OpenDevice());
    if (!output_) LogWarning("No sound device was found, so the game will be silent");
}

void Mixer::StartRecording() {
    Attach(AudioOutput::OpenLoopback());
    // Set only after Attach succeeds, so a value here means that there is a loopback to render.
    recordedSeconds_ = 0;
}

void Mixer::Attach(std::unique_ptr<AudioOutput> output) {
    if (output_) throw Error("the mixer already has an output");
    output_ = std::move(output);
}

MixerGroup Mixer::GroupOf(std::string_view parameter) {
    if (parameter == "SFX_vol") return MixerGroup::Effects;
    if (parameter == "Music_vol") return MixerGroup::Music;
    if (parameter == "Ambience_vol") return MixerGroup::Ambience;
    throw Error("the mixer has no parameter \"{}\"", parameter);
}

void Mixer::PlayEffect(Sound sound, float volume) {
    if (sound) effects_.push_back({{sound}, volume});
}

void Mixer::Update(App& app) {
    const Node* listener = nullptr;
    app.Get<Roster<AudioListener>>().ForEach([&](const AudioListener& newer) { listener = &newer.GetNode(); });

    begunThisFrame_.clear();
    app.Get<Roster<AudioSource>>().ForEach(
        [&](AudioSource& source) { source.Guarded([&] { source.Advance(*this, listener); }); });
    std::erase_if(effects_, [this](Effect& effect) {
        return !Advance(effect.voice, {.gain = effect.volume * Gain(MixerGroup::Effects)});
    });

    if (output_) output_->Update(Time::RealDelta());
    if (recordedSeconds_) Record(Time::RealDelta());
}

void Mixer::Record(float seconds) {
    *recordedSeconds_ += seconds;
    // Rounding the running total keeps errors from adding up. At 144 frames a second each frame is
    // worth 306.25 sample frames; four of them yield 1225, not 4 * 306 = 1224.
    const auto frames = static_cast<size_t>(std::llround(*recordedSeconds_ * kSampleRate));
    output_->Render(frames - recording_.samples.size() / 2, recording_);
}

float Mixer::Gain(MixerGroup group) const {
    const float decibels = Level(group);
    // -20 dB gives 0.1 and 0 dB gives 1, each times the listener's volume.
    return decibels > kSilentDecibels ? Clamp01(listenerVolume) * std::pow(10.0f, decibels / 20) : 0;
}

bool Mixer::Advance(Voice& voice, const AudioOutput::Settings& settings) {
    if (voice.delay > 0) {
        voice.delay -= Time::RealDelta();
        return true;
    }
    // The clock starts a frame after the voice does, so its first frame plays from position 0.
    if (voice.begun) voice.position += Time::RealDelta() * settings.pitch;
    if (settings.loop) voice.position = std::fmod(voice.position, voice.sound.Length());
    if (voice.position >= voice.sound.Length()) {
        Silence(voice);
        return false;
    }
    const bool beginning = !std::exchange(voice.begun, true);
    if (voice.channel) {
        output_->Change(*voice.channel, settings);
    } else if (output_ && (settings.loop || voice.sound.Length() > kLongSeconds)) {
        voice.channel = output_->Start(voice.sound, voice.position, settings);
    } else if (output_ && beginning) {
        BeginShort(voice, settings);
    }
    return true;
}

// A blast lights many cells in one frame. Copies of a clip that start together are only that clip, far too loud.
void Mixer::BeginShort(Voice& voice, const AudioOutput::Settings& settings) {
    // A silent copy leaves before it is noted, so it cannot suppress an audible one later in the
    // frame.
    if (settings.gain <= 0 || std::ranges::count(begunThisFrame_, voice.sound) > 0) return;
    begunThisFrame_.push_back(voice.sound);
    voice.channel = output_->Start(voice.sound, 0, settings);
}

void Mixer::Silence(Voice& voice) {
    // Emptying the channel makes a second call harmless, and without a channel the output, which
    // may be null, is not touched.
    if (const auto channel = std::exchange(voice.channel, std::nullopt)) output_->Release(*channel);
}

void InstallAudio(App& app) {
    app.Components().Add<AudioSource, AudioListener>();
    app.On(Phase::Present).Subscribe(&app, [&app] { app.Get<Mixer>().Update(app); });
}

}  // namespace fizzwick

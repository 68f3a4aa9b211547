/*
 * Opens an OpenAL device or an in-memory loopback, makes its sources up front and lends them out
 * as channels. Start takes a channel that is not busy, Change alters it, and Release only marks a
 * fade that later Update calls carry out, so a released channel returns to the pool only while
 * Update keeps running. A sound's samples are loaded at its first Start and then shared by the
 * channels that play it. OpenAL calls act on the process's current context, so Context::Use comes
 * before them.
 */
#include "engine/audio/audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "base/error.h"
#include "base/files.h"

namespace fizzwick {
namespace {

constexpr int kChannelCount = 96;
// A released channel stays busy for about twice this long: once to fade and once more in silence.
constexpr float kFadeSeconds = 0.08f;

/// OpenAL pans by direction, and a sound this far to the side is in one speaker alone.
constexpr float kWidestPanRadians = 1.05f;

/// On a machine without a sound card, the system's drivers print a screenful of complaints that no player can use.
ALCdevice* OpenDeviceQuietly() {
    // Standard error belongs to the whole process, so it is swapped only around the open call and
    // then restored from the duplicate. If the swap fails, the device is opened all the same.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool hushed = errors >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (hushed) dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

struct AudioOutput::Context {
    /// The limiter keeps a chain of blasts from clipping.
    Context(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
    }

    // A context must not be current when it is destroyed, and a device can close only after its
    // contexts are gone. Either pointer may be null here after a failed opening.
    ~Context() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The current context belongs to the process, which in a test may hold several Apps.
    void Use() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto context = std::make_unique<Context>(OpenDeviceQuietly(), std::vector<ALCint>());
    // Without a device there is no context either, so this one check covers both failures. Context
    // closes a device that opened but got no context.
    if (!context->context) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(context)));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // Render relies on this format: two channels of 16-bit samples at kSampleRate.
    auto context =
        std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr),
                                  std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_SHORT_SOFT, ALC_FREQUENCY, kSampleRate});
    if (!context->context) throw Error("OpenAL cannot mix into memory");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(context)));
}

AudioOutput::AudioOutput(std::unique_ptr<Context> context) : context_(std::move(context)), channels_(kChannelCount) {
    context_->Use();
    // Positions carry direction alone; any loss of loudness over distance has to arrive in
    // Settings::gain.
    alDistanceModel(AL_NONE);
    for (ChannelState& state : channels_) {
        alGenSources(1, &state.channel);
        alSourcei(state.channel, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(state.channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    MakeReverb();
}

AudioOutput::~AudioOutput() {
    context_->Use();
    // Sources go first, because OpenAL refuses to delete a buffer or an effect slot that a source
    // still uses.
    for (const ChannelState& state : channels_) alDeleteSources(1, &state.channel);
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
}

/// A hall with soft walls.
void AudioOutput::MakeReverb() {
    ALuint effect = 0;
    alGenEffects(1, &effect);
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_DECAY_TIME, 1.6f);
    alEffectf(effect, AL_REVERB_DECAY_HFRATIO, 0.5f);
    alEffectf(effect, AL_REVERB_GAIN, 0.25f);
    alGenAuxiliaryEffectSlots(1, &reverbSlot_);
    alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    // The slot keeps its own copy of the effect's settings, so the effect itself can go at once.
    alDeleteEffects(1, &effect);
}

std::optional<AudioOutput::Channel> AudioOutput::Start(Sound sound, float fromSeconds, const Settings& settings) {
    const auto state = std::ranges::find(channels_, false, &ChannelState::busy);
    if (state == channels_.end()) return std::nullopt;
    context_->Use();
    const Channel channel = state->channel;
    // Loading may throw, and does so before the channel is marked busy, so a broken file does not
    // use up a channel.
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    *state = {channel, true, std::nullopt, settings};
    Send(*state);
    alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(channel);
    return channel;
}

void AudioOutput::Change(Channel channel, const Settings& settings) {
    ChannelState& state = StateOf(channel);
    if (state.settings == settings) return;
    state.settings = settings;
    context_->Use();
    Send(state);
}

void AudioOutput::Release(Channel channel) {
    StateOf(channel).fadeLeft = kFadeSeconds;
}

// At 60 frames a second, a release starts at 0.08 s. After one frame the gain is scaled by about
// 0.79, from the fifth frame it is 0, and in the tenth, at about -0.087, the source stops and the
// channel is free again.
void AudioOutput::Update(float seconds) {
    context_->Use();
    for (ChannelState& state : channels_) {
        if (!state.fadeLeft) continue;
        *state.fadeLeft -= seconds;
        // The device takes a change only between its blocks, so it gets time to reach silence before the stop.
        if (*state.fadeLeft > -kFadeSeconds) {
            Send(state);
        } else {
            alSourceStop(state.channel);
            state = {state.channel};
        }
    }
}

void AudioOutput::Render(std::size_t frames, Wave& wave) {
    const std::size_t first = wave.samples.size();
    wave.channels = 2;
    wave.samples.resize(first + frames * 2);
    alcRenderSamplesSOFT(context_->device, wave.samples.data() + first, static_cast<ALCsizei>(frames));
}

unsigned AudioOutput::BufferOf(Sound sound) {
    if (const auto known = buffers_.find(sound); known != buffers_.end()) return known->second;
    Wave wave;
    try {
        wave = ReadWave(sound.File());
    } catch (const std::exception& error) {
        ThrowBrokenInstall(sound.File(), error.what());
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), kSampleRate);
    return buffers_[sound] = buffer;
}

// The channel must be one that Start returned, as the search result is used without a check.
AudioOutput::ChannelState& AudioOutput::StateOf(Channel channel) {
    return *std::ranges::find(channels_, channel, &ChannelState::channel);
}

void AudioOutput::Send(const ChannelState& state) const {
    const Settings& settings = state.settings;
    const float fade = std::max(state.fadeLeft.value_or(kFadeSeconds), 0.0f) / kFadeSeconds;
    // The position lies on a unit circle around the listener. Pan 0 gives (0, 0, -1), straight
    // ahead; pan 1 gives about (0.87, 0, -0.50), ahead and to the right.
    const float angle = settings.pan * kWidestPanRadians;
    alSourcef(state.channel, AL_GAIN, settings.gain * fade);
    alSourcef(state.channel, AL_PITCH, settings.pitch);
    alSource3f(state.channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(state.channel, AL_LOOPING, settings.loop);
    // Slot 0 disconnects the send, which matters because a channel may have played its last sound
    // with reverb.
    alSource3i(state.channel, AL_AUXILIARY_SEND_FILTER, settings.reverb ? static_cast<ALint>(reverbSlot_) : 0, 0,
               AL_FILTER_NULL);
}

}  // namespace fizzwick

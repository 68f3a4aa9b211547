#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/wave.h"

namespace fizzwick {

/// The only class that talks to OpenAL: a fixed number of channels that play clips into a sound card or into memory.
/// The game uses `Mixer` and `AudioSource`.
class AudioOutput {
public:
    using Channel = unsigned;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< From -1, left, to 1, right. Stereo clips are not panned.
        bool loop = false;
        bool reverb = false;

        bool operator==(const Settings&) const = default;
    };

    /// Null when the machine has no sound device that works.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// An output that mixes only when `Render` asks it to.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    ~AudioOutput();

    /// None when every channel is taken.
    std::optional<Channel> Start(Sound sound, float fromSeconds, const Settings& settings);
    void Change(Channel channel, const Settings& settings);
    /// Fades the channel out, as a sudden stop would click, and then frees it.
    void Release(Channel channel);

    /// Once a frame.
    void Update(float seconds);
    /// Appends the next `frames` stereo frames of a loopback's mix.
    void Render(std::size_t frames, Wave& wave);

private:
    struct Context;

    struct ChannelState {
        Channel channel = 0;
        bool busy = false;
        std::optional<float> fadeLeft;
        Settings settings;
    };

    explicit AudioOutput(std::unique_ptr<Context> context);

    void MakeReverb();
    unsigned BufferOf(Sound sound);
    ChannelState& StateOf(Channel channel);
    void Send(const ChannelState& state) const;

    std::unique_ptr<Context> context_;
    std::vector<ChannelState> channels_;
    std::map<Sound, unsigned> buffers_;
    unsigned reverbSlot_ = 0;
};

}  // namespace fizzwick

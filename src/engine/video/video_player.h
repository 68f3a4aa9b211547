#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace fizzwick {

class App;
class VideoDecoder;

/// A video file as a field: "trailer" is assets/video/trailer.ogv. The empty name is none.
struct VideoClip {
    /// Throws Error when there is no such file.
    static VideoClip Parse(std::string_view name);

    explicit operator bool() const { return !file.empty(); }

    std::filesystem::path file;
};

/// Plays a silent video into a texture, on real time. A frame is decoded only when it is drawn, so a run without a
/// window pays nothing for it. It stops when it is disabled.
class VideoPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start; asked while it is disabled, once it is enabled. A clip that cannot be played is logged and ends
    /// in the next frame, so that nobody waits for it for ever.
    void Play();
    /// Without `onEnded`. The picture stays.
    void Stop();
    bool IsPlaying() const { return playing_; }

    /// The same texture for as long as the player lives. Black until something is played.
    const Texture& Picture() const { return picture_; }

    VideoClip clip;
    bool playOnEnable = false;
    Event<> onEnded;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    Texture picture_{Bitmap(1, 1, {0, 0, 0, 255})};
    std::shared_ptr<VideoDecoder> decoder_;
    double position_ = 0;
    int frame_ = 0;
    bool playing_ = false;
};

void InstallVideo(App& app);

}  // namespace fizzwick

/*
 * Turns elapsed real time into a frame number and gives the texture a function that decodes that
 * frame. Play() opens the clip and shows frame 0, Update() moves on, and at the end it stops and
 * raises `onEnded`.
 */
#include "engine/video/video_player.h"

#include "base/files.h"
#include "engine/scene/scene.h"
#include "engine/video/video_codec.h"

namespace fizzwick {

VideoClip VideoClip::Parse(std::string_view name) {
    if (name.empty()) return {};
    const std::filesystem::path file = AssetPath("video") / fmt::format("{}.ogv", name);
    if (!std::filesystem::exists(file)) ThrowBrokenInstall(file, "a video of the game is not there");
    return {file};
}

void VideoPlayer::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("onEnded", onEnded);
}

void VideoPlayer::Play() {
    Stop();
    // Set before the clip is opened: if that fails, `decoder_` stays null and the next Update()
    // ends the playback as usual.
    playing_ = true;
    position_ = 0;
    frame_ = 0;
    Guarded([this] {
        if (!clip) throw Error("there is no clip to play");
        auto decoder = std::make_shared<VideoDecoder>(clip.file);
        picture_.Replace(decoder->Frame(0));
        decoder_ = std::move(decoder);
    });
}

void VideoPlayer::Stop() {
    playing_ = false;
    decoder_.reset();
}

void VideoPlayer::OnEnable() {
    if (playOnEnable && !playing_) Play();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    position_ += Time::RealDelta();
    if (!decoder_ || position_ >= decoder_->Length()) {
        // Stopping comes first, so that a listener can call Play() again without having it undone.
        Stop();
        onEnded.Raise();
        return;
    }
    const int frame = static_cast<int>(position_ * decoder_->FramesPerSecond());
    if (std::exchange(frame_, frame) == frame) return;
    // The function shares ownership of the decoder, so it still works after Stop().
    picture_.ReplaceWhenNeeded([decoder = decoder_, frame] { return decoder->Frame(frame); });
}

void InstallVideo(App& app) {
    app.Components().Add<VideoPlayer>();
}

}  // namespace fizzwick

#include "framework/overlays/full_screen_video_view.h"

#include "engine/input.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick {
namespace {

struct Playback {
    bool videoPlaying = false;
    bool videoOverOrCanceled = false;
    /// The press that started the clip (a pad's, say, which acts as it goes down) does not skip it.
    int64_t sinceFrame = 0;
};

}  // namespace

void FullScreenVideoView::Describe(Fields& fields) {
    fields.Required("videoPlayer", videoPlayer_);
    fields.Required("picture", picture_);
    fields.Required("cinematicTrailer", cinematicTrailer_);
}

void FullScreenVideoView::OnCreate() {
    picture_->SetTexture(videoPlayer_->Picture());
    Listen(videoPlayer_->onEnded, &FullScreenVideoView::EndVideo);
}

Routine FullScreenVideoView::HandleCinematicTrailer(Callback<bool> videoOver) {
    Playback& playback = AppState<Playback>();
    ShowLayer(Layer::FullScreenVideoView);
    SoundManager::Instance()->StopMusic();
    playback.videoPlaying = true;
    playback.sinceFrame = Time::FrameCount();

    co_await Until([&playback] { return playback.videoOverOrCanceled; });
    playback.videoOverOrCanceled = false;
    videoOver(true);
}

void FullScreenVideoView::PlayCinematicTrailer() {
    videoPlayer_->clip = cinematicTrailer_;
    videoPlayer_->Play();
}

// Any key, button or click skips it: a player with a pad alone has no mouse to click.
void FullScreenVideoView::Update() {
    const Playback& playback = AppState<Playback>();
    if (playback.videoPlaying && Time::FrameCount() > playback.sinceFrame && RawInput::Current().AnyPressed())
        SkipVideo();
}

void FullScreenVideoView::SkipVideo() {
    LogInfo("Skip");
    videoPlayer_->Stop();
    EndVideo();
}

void FullScreenVideoView::EndVideo() {
    AppState<Playback>() = {.videoPlaying = false, .videoOverOrCanceled = true};
    UIManager::Instance()->CancelQueued(Layer::FullScreenVideoView);  // A quick skip comes before the layer has opened.
    HideLayer(Layer::FullScreenVideoView);
}

}  // namespace fizzwick

#pragma once

#include "engine/video.h"
#include "framework/layers/view.h"

namespace fizzwick {

class RawImage;

/// Plays the trailer over the whole screen. A click, a tap, a key or a pad's button skips it.
class FullScreenVideoView : public View {
public:
    void Describe(Fields& fields) override;

    /// For the caller to run. `videoOver` is told when the trailer has ended or was skipped.
    static Routine HandleCinematicTrailer(Callback<bool> videoOver);

    void onShow() override { PlayCinematicTrailer(); }
    void PlayCinematicTrailer();
    void SkipVideo();
    static void EndVideo();

private:
    void OnCreate() override;
    void Update() override;

    Ref<VideoPlayer> videoPlayer_;
    Ref<RawImage> picture_;
    VideoClip cinematicTrailer_;
};

}  // namespace fizzwick

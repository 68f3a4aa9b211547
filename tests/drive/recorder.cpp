#include "drive/recorder.h"

#include "base/error.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wave.h"
#include "engine/host/host.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

constexpr int kPicturesPerSecond = 30;

/// Of 63. Recordings are kept in the repository, so they must be small.
constexpr int kVideoQuality = 24;

}  // namespace

Recorder::Recorder(App& app, std::filesystem::path file, std::function<Bitmap()> takePicture)
    : app_(app),
      file_(std::move(file)),
      takePicture_(std::move(takePicture)),
      nextPictureAt_(app.GetHost().GetClock().Elapsed()) {
    if (file_.extension() == ".wav") {
        app.Get<Mixer>().StartRecording();
    } else if (file_.extension() == ".ogv") {
        const Resolution size = app.GetHost().ScreenSize();
        video_.emplace(size.width, size.height, kPicturesPerSecond, kVideoQuality);
    } else {
        throw Error("only .ogv and .wav files can be recorded");
    }
}

void Recorder::Update() {
    if (!video_) return;
    constexpr Duration kPeriod = FromSeconds(1.0 / kPicturesPerSecond);
    // A picture is taken a little way into its time, so that rounding never decides between two frames.
    for (; nextPictureAt_ + kPeriod / 4 < app_.GetHost().GetClock().Elapsed(); nextPictureAt_ += kPeriod) {
        video_->Add(takePicture_());
    }
}

void Recorder::Save() {
    video_ ? video_->Save(file_) : WriteWave(file_, app_.Get<Mixer>().Recording());
}

}  // namespace fizzwick

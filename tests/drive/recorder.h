#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "base/clock.h"
#include "engine/video/video_codec.h"

namespace fizzwick {

class App;

/// Records an App from now on: its pictures to an .ogv file, or its sound to a .wav file.
class Recorder {
public:
    /// Throws Error for any other kind of file.
    Recorder(App& app, std::filesystem::path file, std::function<Bitmap()> takePicture);

    /// After each frame.
    void Update();
    void Save();

private:
    App& app_;
    std::filesystem::path file_;
    std::function<Bitmap()> takePicture_;
    std::optional<VideoEncoder> video_;
    Duration nextPictureAt_;
};

}  // namespace fizzwick

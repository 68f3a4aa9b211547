#pragma once

// Silent video in Ogg Theora files: the two classes that talk to the codec.

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

namespace fizzwick {

/// Gives any frame of a file, and decodes no more than that frame needs.
class VideoDecoder {
public:
    /// Throws Error when the file is missing or is no video.
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    int FrameCount() const;
    double FramesPerSecond() const;
    double Length() const { return FrameCount() / FramesPerSecond(); }

    /// `index` is clamped to the frames that there are.
    Bitmap Frame(int index);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

/// Makes a file from pictures, one for each frame.
///
///     VideoEncoder video(1280, 720, 30);
///     video.Add(renderer.Capture(1280, 720));
///     video.Save(AssetPath("video/trailer.ogv"));
class VideoEncoder {
public:
    /// `quality` runs from 0 to 63.
    VideoEncoder(int width, int height, int framesPerSecond, int quality = 40);
    ~VideoEncoder();

    /// Throws Error for a picture of another size. Alpha is ignored.
    void Add(const Bitmap& picture);
    /// Ends the video, which needs at least one frame.
    void Save(const std::filesystem::path& file);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace fizzwick

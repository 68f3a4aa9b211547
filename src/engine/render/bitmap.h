#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace fizzwick {

/// One sRGB pixel with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. Whatever reads one from outside throws `Error` if it is damaged or too large.
class Bitmap {
public:
    /// The longest side of a picture that is read from outside.
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Decodes a PNG or JPEG file's bytes.
    static Bitmap Decode(std::span<const std::uint8_t> bytes);
    /// Draws an SVG to fit `width` x `height`, keeping its shape. A side of 0 follows from the other; with both 0 the
    /// picture has the size that it declares.
    static Bitmap FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// Reads a PNG, JPEG or SVG file.
    static Bitmap Load(const std::filesystem::path& file);

    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// Copies `source` over this picture with its top left corner at `x`, `y`. What falls outside is cut off.
    void Paste(const Bitmap& source, int x, int y);
    void FlipVertically();

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace fizzwick

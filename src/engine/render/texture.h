#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace fizzwick {

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
    bool smooth = true;
};

/// A picture that can be drawn with: a cheap handle, whose copies all show the same pixels. It needs no GL; `Gpu` makes
/// the GPU's copy when it is first drawn and drops it after the last handle is gone. Coordinate 0,0 is the top left.
class Texture {
public:
    /// No texture. It is drawn as plain white.
    Texture() = default;
    explicit Texture(Bitmap bitmap, Sampling sampling = {});

    /// A texture for a camera to draw into. It is transparent until then.
    static Texture Target(int width, int height);

    /// The picture assets/textures/NAME.svg or NAME.png, which repeats. "" is no texture.
    static Texture Parse(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture&) const = default;
    /// Whether there is another handle to it.
    bool IsShared() const { return data_.use_count() > 1; }

    int Width() const { return data_ ? data_->bitmap.Width() : 0; }
    int Height() const { return data_ ? data_->bitmap.Height() : 0; }
    /// The pixels last given to it. What a camera has drawn lives on the GPU alone.
    const Bitmap& Pixels() const;

    /// Gives it new pixels, of any size.
    void Replace(Bitmap bitmap);
    /// Gives it new pixels of the same size, which are made only if it is drawn or read before the next replacement.
    void ReplaceWhenNeeded(std::function<Bitmap()> make);
    /// Changes a part of it, as an atlas does. Only the rows touched are sent to the GPU again.
    void Paste(const Bitmap& bitmap, int x, int y);

private:
    friend class Gpu;

    struct Data {
        Bitmap bitmap;
        Sampling sampling;
        /// The rows that the GPU has not seen yet, `staleEnd` excluded.
        int staleBegin = 0;
        int staleEnd = 0;
        std::function<Bitmap()> pending{};
    };

    std::shared_ptr<Data> data_;
};

}  // namespace fizzwick

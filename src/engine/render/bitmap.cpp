/*
 * Decodes PNG, JPEG and SVG pictures through SDL_image into rows of RGBA pixels, and encodes them
 * as PNG. The format of a raster picture is told from its bytes, and its declared size is looked
 * up in the header before the decoder runs. The decoders' results all pass through TakePixels,
 * which owns the SDL surface, converts it and turns a failure into an Error. Streams only borrow
 * the memory they work on, so the buffer has to outlive them.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "base/error.h"
#include "base/files.h"

namespace fizzwick {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL gives no stream for zero bytes, which is why a null one is reported as an empty picture.
Stream OpenBytes(const void* data, std::size_t size) {
    Stream stream(SDL_RWFromConstMem(data, static_cast<int>(size)), SDL_RWclose);
    if (!stream) throw Error("the picture is empty");
    return stream;
}

// Takes 64 bits, so that a declared side of 4294967295 stays a large number instead of turning
// negative and slipping under the limit.
void CheckSize(std::int64_t width, std::int64_t height) {
    if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        throw Error("a picture of {}x{} is too large", width, height);
}

std::int64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// A few bytes can declare gigabytes of pixels, so the declared size is checked before anything is decoded.
void CheckPngSize(std::span<const std::uint8_t> file) {
    // The width follows the 8 bytes of signature and the 8 of the first chunk's length and type,
    // hence offset 16, and the height comes 4 later. A shorter file is left to the decoder to
    // refuse.
    if (file.size() >= 24) CheckSize(BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4)));
}

void CheckJpegSize(std::span<const std::uint8_t> file) {
    // Begins behind the two bytes of the start marker and goes from segment to segment. The bound
    // of 9 keeps the size fields at offsets 5 and 7 within the file.
    for (std::size_t at = 2; at + 9 <= file.size();) {
        const std::uint8_t marker = file[at + 1];
        const bool hasLength = file[at] == 0xFF && marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
        // True for markers below 0xC0 too, so it means something only together with hasLength. The
        // three exceptions lie among the frame markers but start no frame.
        const bool startsFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // A frame gives its height before its width, so the width is the later field.
        if (hasLength && startsFrame)
            return CheckSize(BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2)));
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // Elsewhere the search goes on byte by byte, so every round advances and the loop ends.
        at += hasLength ? 2 + static_cast<std::size_t>(BigEndian(file.subspan(at + 2, 2))) : 1;
    }
}

// Takes ownership of `decoded`, which may be null after a failed decode. The conversion is then
// skipped, so that SDL_GetError still tells what the decoder said.
Bitmap TakePixels(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw Error("the picture cannot be decoded: {}", SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row, because SDL may pad rows and the pitch can exceed the width times 4. The
    // test of the width keeps At away from an empty picture.
    for (int y = 0; y < rgba->h && rgba->w > 0; ++y, row += rgba->pitch) {
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, static_cast<std::size_t>(rgba->w) * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

// Negative sides count as 0. Index(0, height_) is one past the last pixel and so the number of
// them, 12 for 4x3; it needs both sides set first, which the order of the members ensures.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(Index(0, height_), fill) {}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    const Stream stream = OpenBytes(bytes.data(), bytes.size());
    if (IMG_isPNG(stream.get())) {
        CheckPngSize(bytes);
        return TakePixels(IMG_LoadPNG_RW(stream.get()));
    }
    if (IMG_isJPG(stream.get())) {
        CheckJpegSize(bytes);
        return TakePixels(IMG_LoadJPG_RW(stream.get()));
    }
    throw Error("the picture is neither PNG nor JPEG");
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    CheckSize(width, height);
    // The temporary stream lives until the end of the full expression, so it is still open while
    // the SVG is drawn.
    return TakePixels(IMG_LoadSizedSVG_RW(OpenBytes(svg.data(), svg.size()).get(), width, height));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    return file.extension() == ".svg" ? FromSvg(ReadTextFile(file)) : Decode(ReadFile(file));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    // SDL takes a mutable pointer, but only reads the pixels when it saves.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                             width_ * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all, with their row and block headers.
    std::vector<std::uint8_t> file(pixels_.size() * 6 + 1024);
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // The 0 tells SDL_image not to close the stream, which is still needed for its position below.
    if (Empty() || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw Error("a picture of {}x{} cannot be encoded", width_, height_);
    }
    // The position after writing is the length of the file, so the spare room is cut off.
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    ReplaceFile(file, EncodePng());
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // A source 4 wide pasted at x = -1 covers columns 0 to 2 here, taken from its columns 1 to 3.
    // Without any overlap, `right` would not exceed `left` and the count to copy would not be
    // positive.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

void Bitmap::FlipVertically() {
    // Goes only halfway, or each pair of rows would be swapped back. Of 5 rows, 0 and 4 then 1 and
    // 3 change places, and 2 stays.
    for (int y = 0; y < height_ / 2 && width_ > 0; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
}

}  // namespace fizzwick

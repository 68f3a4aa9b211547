/*
 * Packs small pictures side by side into large shared textures, so that many of them can be drawn
 * without changing texture, and finds them again by key. Add places a picture on a shelf of the
 * current page or gives a large one its own texture. Entries last until BeginFrame starts over, so
 * a pointer to one must not be kept across frames.
 */
#include "engine/ui/drawing/atlas.h"

#include <utility>

namespace fizzwick {
namespace {

constexpr int kPageSide = 2048;
constexpr int64_t kPagePixels = int64_t{kPageSide} * kPageSide;
constexpr int kShelfStep = 8;

}  // namespace

size_t Atlas::Hash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>()(key.name);
    for (const int number : {key.numbers.x, key.numbers.y, key.numbers.z})
        hash = hash * 8191 + static_cast<size_t>(number);
    return hash;
}

void Atlas::BeginFrame() {
    // The budget follows what one frame needs: a fixed one would have a crowded 4K screen start over every frame.
    if (budget_ == 0 && pixels_ > 0) budget_ = pixels_ + std::max(pixels_, 2 * kPagePixels);
    if (pixels_ > budget_) *this = {};
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const Atlas::Entry& Atlas::Add(Key key, const Bitmap& bitmap, Vec2 offset) {
    // A clear pixel all round keeps neighbours out, and gives turned and scaled pictures a smooth edge.
    const glm::ivec2 padded(bitmap.Width() + 2, bitmap.Height() + 2);
    const bool shared = padded.x <= kPageSide && padded.y <= kPageSide / 3;
    const glm::ivec2 at = shared ? Reserve(padded) : glm::ivec2(0);
    // Read after Reserve, which may have put a new page in place of the old one.
    Texture texture = shared ? page_ : NewTexture(padded);
    texture.Paste(bitmap, at.x + 1, at.y + 1);

    const Vec2 textureSize(texture.Width(), texture.Height());
    const Rect uv{Vec2(at) / textureSize, Vec2(at + padded) / textureSize};
    // Both rects include the clear border: a bitmap of 10 by 12 at offset 0 gets a box from -1, -1
    // to 11, 13.
    return entries_[std::move(key)] = {texture, uv, {offset - 1.0f, offset - 1.0f + Vec2(padded)}};
}

Texture Atlas::NewTexture(glm::ivec2 size) {
    pixels_ += int64_t{size.x} * size.y;
    return Texture(Bitmap(size.x, size.y));
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // Heights go up in steps of 8, and a shelf may be at most a quarter too high, so low
        // pictures do not use up tall shelves.
        const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
        if (suits && shelf.used + size.x <= kPageSide)
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (!page_ || top + height > kPageSide) {
        page_ = NewTexture(glm::ivec2(kPageSide));
        shelves_.clear();
        top = 0;
    }
    shelves_.push_back({top, height, size.x});
    return {0, top};
}

}  // namespace fizzwick

#include "engine/render/drawing/atlas.h"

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
    // The limits follow what one frame needs: fixed ones would have a crowded 4K screen start over every frame.
    if (!allowed_ && !entries_.empty()) allowed_ = {std::max(used_.pages, 1), 2 * used_.lonePixels + 2 * kPagePixels};
    // One page too many is enough, as a screen whose pictures lie on two pages takes a draw call for each change.
    if (allowed_ && (used_.pages > allowed_->pages || used_.lonePixels > allowed_->lonePixels)) *this = {};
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
    if (!shared) used_.lonePixels += int64_t{padded.x} * padded.y;
    Texture texture = shared ? page_ : Texture(Bitmap(padded.x, padded.y));
    texture.Paste(bitmap, at.x + 1, at.y + 1);

    const Vec2 textureSize(texture.Width(), texture.Height());
    const Rect uv{Vec2(at) / textureSize, Vec2(at + padded) / textureSize};
    return entries_[std::move(key)] = {texture, uv, {offset - 1.0f, offset - 1.0f + Vec2(padded)}};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    // The fuller the page, the more of a shelf's height may go to waste.
    const int tallest = top + height > kPageSide ? kPageSide : top > kPageSide / 3 ? 2 * height : height + height / 4;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < height || shelf.height > tallest || shelf.used + size.x > kPageSide) continue;
        return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    if (!page_ || top + height > kPageSide) {
        page_ = Texture(Bitmap(kPageSide, kPageSide));
        ++used_.pages;
        shelves_.clear();
        top = 0;
    }
    shelves_.push_back({top, height, size.x});
    return {0, top};
}

}  // namespace fizzwick

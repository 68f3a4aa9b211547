/*
 * Keeps the pixels in a block that all copies of a handle share, along with the range of rows that
 * are yet to be sent on. Replace marks every row, Paste widens the range, and ReplaceWhenNeeded
 * stores a function that Pixels runs when asked.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "engine/render/assets/render_assets.h"

namespace fizzwick {

Texture::Texture(Bitmap bitmap, Sampling sampling) : data_(std::make_shared<Data>(Data{std::move(bitmap), sampling})) {}

Texture Texture::Target(int width, int height) {
    return Texture(Bitmap(width, height));
}

Texture Texture::Parse(std::string_view name) {
    return RenderAssets::Current().FindTexture(name);
}

const Bitmap& Texture::Pixels() const {
    static const Bitmap kNone;
    // The function is taken out before it runs, so reading the pixels within it does not start it
    // again. The copied handle gives a const method access to Replace.
    if (data_ && data_->pending) Texture(*this).Replace(std::exchange(data_->pending, nullptr)());
    return data_ ? data_->bitmap : kNone;
}

void Texture::Replace(Bitmap bitmap) {
    if (!data_) data_ = std::make_shared<Data>();
    data_->bitmap = std::move(bitmap);
    data_->pending = nullptr;
    data_->staleBegin = 0;
    data_->staleEnd = Height();
}

void Texture::ReplaceWhenNeeded(std::function<Bitmap()> make) {
    if (!data_) throw Error("there is no texture to replace");
    data_->pending = std::move(make);
}

void Texture::Paste(const Bitmap& bitmap, int x, int y) {
    if (!data_) throw Error("there is no texture to paste into");
    data_->bitmap.Paste(bitmap, x, y);
    // An empty range must not pull the start down: from 0 to 0, pasting 5 rows at 10 gives 10 to
    // 15, not 0 to 15.
    const bool wasFresh = data_->staleBegin >= data_->staleEnd;
    data_->staleBegin = std::max(wasFresh ? y : std::min(y, data_->staleBegin), 0);
    data_->staleEnd = std::min(std::max(y + bitmap.Height(), data_->staleEnd), Height());
}

}  // namespace fizzwick

/*
 * Keeps GPU copies of textures up to date and issues the counted draw calls. `Resident` creates or
 * refreshes a copy on demand, uploading just the rows marked stale in the texture's shared data.
 * Each draw passes through `Count`, and `EndFrame` hands over the totals and starts them again
 * from zero.
 */
#include "engine/render/gl/gpu.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

namespace fizzwick {
namespace {

void UploadPremultiplied(gl::Texture2D& copy, const Bitmap& bitmap, int beginRow, int endRow) {
    if (beginRow >= endRow || bitmap.Empty()) return;
    const std::span<const Pixel> rows(&bitmap.At(0, beginRow),
                                      static_cast<std::size_t>((endRow - beginRow) * bitmap.Width()));
    // Opaque rows are the same premultiplied, so they go up without a copy.
    if (std::ranges::all_of(rows, [](Pixel pixel) { return pixel.a == 255; })) return copy.Upload(rows, beginRow);

    std::vector<Pixel> premultiplied(rows.begin(), rows.end());
    for (Pixel& pixel : premultiplied) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    copy.Upload(premultiplied, beginRow);
}

}  // namespace

const gl::Texture2D& Gpu::Resident(const Texture& texture) {
    if (texture.Pixels().Empty()) return Resident(white_);

    Texture::Data& data = *texture.data_;
    auto copy = textures_.find(texture.data_);
    // GL storage cannot be resized once made, so a new size needs a new copy, with every row
    // marked stale.
    if (copy == textures_.end() || copy->second.Width() != texture.Width() ||
        copy->second.Height() != texture.Height()) {
        copy = textures_
                   .insert_or_assign(texture.data_,
                                     gl::Texture2D(texture.Width(), texture.Height(), gl::Format::Rgba8, data.sampling))
                   .first;
        data.staleBegin = 0;
        data.staleEnd = texture.Height();
    }
    UploadPremultiplied(copy->second, data.bitmap, data.staleBegin, data.staleEnd);
    data.staleBegin = data.staleEnd = 0;
    return copy->second;
}

void Gpu::Bind(const Texture& texture, unsigned unit) {
    Resident(texture).Bind(unit);
}

void Gpu::SetBlend(Blend blend) {
    if (blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Multiplies the colours and leaves the target's alpha as it was.
    if (blend == Blend::Multiply) return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::Draw(int first, int count, int instances) {
    glDrawArraysInstanced(GL_TRIANGLES, first, count, instances);
    Count(count, instances);
}

void Gpu::DrawIndexed(int first, int count, int instances) {
    // GL takes the offset into the bound index buffer as a pointer.
    const auto* offset = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
        static_cast<std::size_t>(first) * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
    Count(count, instances);
}

void Gpu::Cover() {
    // An empty array keeps attributes of the last mesh out of this draw. It stays bound, so the
    // next draw must bind its own.
    noVertices_.Bind();
    Draw(0, 3);
}

Gpu::Counts Gpu::EndFrame() {
    // The map holds weak pointers, so a copy does not keep its texture alive.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    return std::exchange(counts_, {});
}

void Gpu::Count(int vertices, int instances) {
    ++counts_.drawCalls;
    // 36 vertices in 10 instances count as 120 triangles.
    counts_.triangles += vertices / 3 * instances;
}

}  // namespace fizzwick

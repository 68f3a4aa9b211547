#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/objects.h"

namespace fizzwick {

/// What the painters of a frame share: the GPU's copies of textures, blending, and draw calls that are counted. It
/// lives as long as the renderer, inside the GL context.
class Gpu {
public:
    /// All colours on the GPU have premultiplied alpha, so `Over` also adds light where a shader writes alpha 0.
    enum class Blend { Replace, Over, Multiply };

    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// The up-to-date GPU copy of `texture`, with premultiplied alpha; plain white for no texture.
    const gl::Texture2D& Resident(const Texture& texture);
    void Bind(const Texture& texture, unsigned unit = 0);
    void SetBlend(Blend blend);

    /// Draws `count` vertices of the bound vertex array, starting at `first`, as triangles.
    void Draw(int first, int count, int instances = 1);
    /// The same through the array's indices, which are `std::uint32_t`.
    void DrawIndexed(int first, int count, int instances = 1);
    /// Draws one triangle with no vertex data, for a vertex shader that spreads it over the viewport.
    void Cover();

    /// Frees the copies of textures that are gone, and returns what was drawn since the last call.
    Counts EndFrame();

private:
    void Count(int vertices, int instances);

    Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
    std::map<std::weak_ptr<Texture::Data>, gl::Texture2D, std::owner_less<>> textures_;
    gl::VertexArray noVertices_;
    Counts counts_;
};

}  // namespace fizzwick

#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace fizzwick {

/// One frame of the screens as textured triangles, in pixels from the top left corner and in drawing order.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;  ///< Premultiplied.
    };

    /// A run of indices that one draw call takes.
    struct Batch {
        Texture texture;
        Rect clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace fizzwick

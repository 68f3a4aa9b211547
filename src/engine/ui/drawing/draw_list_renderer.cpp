/*
 * Sends a finished DrawList to OpenGL: one upload of vertices and indices, then one clipped draw
 * call for each batch, in list order so that later batches cover earlier ones.
 */
#include "engine/ui/drawing/draw_list_renderer.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/gl/gpu.h"

namespace fizzwick {

DrawListRenderer::DrawListRenderer() : program_(gl::Program::Load("ui")) {
    using Vertex = DrawList::Vertex;
    layout_.Attach(vertices_, sizeof(Vertex),
                   {{0, 2, offsetof(Vertex, position)},
                    {1, 2, offsetof(Vertex, uv)},
                    {2, 4, offsetof(Vertex, color), gl::Attribute::Type::Byte}});
}

void DrawListRenderer::Draw(Gpu& gpu, const DrawList& list, int width, int height) {
    if (list.batches.empty()) return;
    // In OpenGL the index buffer binding belongs to the bound vertex array, so the layout is bound
    // before the uploads.
    layout_.Bind();
    vertices_.Upload(list.vertices);
    indices_.Upload(list.indices);
    program_.Use();
    program_.Set("screenSize", Vec2(width, height));
    gpu.SetBlend(Gpu::Blend::Over);

    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        const glm::ivec2 min(glm::round(batch.clip.min));
        const glm::ivec2 max(glm::round(batch.clip.max));
        // OpenGL counts scissor rows from the bottom: at height 1080, a clip from 100 to 300
        // starts at 780.
        glScissor(min.x, height - max.y, max.x - min.x, max.y - min.y);
        gpu.Bind(batch.texture);
        gpu.DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    // Left on, the test would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace fizzwick

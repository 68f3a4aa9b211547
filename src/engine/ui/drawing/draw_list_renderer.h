#pragma once

#include "engine/render/gl/objects.h"
#include "engine/ui/drawing/draw_list.h"

namespace fizzwick {

class Gpu;

/// Draws a DrawList over the bound framebuffer. It holds GL objects, so it lives inside the GL context.
class DrawListRenderer {
public:
    DrawListRenderer();

    void Draw(Gpu& gpu, const DrawList& list, int width, int height);

private:
    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer vertices_{gl::Buffer::Kind::Vertices};
    gl::Buffer indices_{gl::Buffer::Kind::Indices};
};

}  // namespace fizzwick

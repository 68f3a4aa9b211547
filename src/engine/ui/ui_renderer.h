#pragma once

#include "engine/ui/drawing/draw_list_renderer.h"

namespace fizzwick {

class App;
class Ui;

/// Draws an App's widgets over the bound framebuffer. It holds GL objects, so it lives inside the GL context.
class UiRenderer {
public:
    explicit UiRenderer(App& app);

    void Paint(Gpu& gpu, int width, int height);

private:
    Ui& ui_;
    DrawListRenderer renderer_;
};

}  // namespace fizzwick

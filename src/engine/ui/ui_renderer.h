#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/drawing/draw_list_renderer.h"

namespace fizzwick {

class App;
class Ui;

/// Draws an App's widgets over the bound framebuffer, as its renderer's overlay.
class UiRenderer : public Overlay {
public:
    explicit UiRenderer(App& app);

    bool CoversTheScreen() override;
    void Paint(Gpu& gpu, int width, int height) override;

private:
    Ui& ui_;
    DrawListRenderer renderer_;
};

}  // namespace fizzwick

/*
 * Builds the Ui's draw list for the size of the picture and draws it at once, as the renderer's
 * overlay.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"

namespace fizzwick {

UiRenderer::UiRenderer(App& app) : ui_(app.Get<Ui>()) {}

bool UiRenderer::CoversTheScreen() {
    return ui_.CoversTheScreen();
}

void UiRenderer::Paint(Gpu& gpu, int width, int height) {
    renderer_.Draw(gpu, ui_.BuildDrawList(Vec2(width, height)), width, height);
}

}  // namespace fizzwick

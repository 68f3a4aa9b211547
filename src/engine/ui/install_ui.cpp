/*
 * Connects the UI to an app: it fills the palette from the theme, registers the component types,
 * and hooks up the overlay, the picking in the world and the work of two phases. Events are
 * processed in `Interact`, and rectangles are updated in `Layout`.
 */
#include "engine/render/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_renderer.h"

namespace fizzwick {
namespace {

// Fixes the flow in the type, so that each flow can be registered under its own name.
template <Flow Kind>
class FlowingWidget : public Widget {
public:
    FlowingWidget() : Widget(Kind) {}
};

}  // namespace

void InstallUi(App& app) {
    app.Get<Palette>().colors.insert(Theme::Get().Colors().begin(), Theme::Get().Colors().end());

    ComponentRegistry& types = app.Components();
    types.Add<Widget, Canvas, CanvasGroup, Label, Image, RawImage, Panel, Backdrop, ProgressBar>();
    types.Add<Button, Toggle, ToggleGroup, Slider, ScrollBar, ScrollView, InputField, Dropdown, DropdownList,
              Joystick>();
    types.Add<FlowingWidget<Flow::Row>>("Row");
    types.Add<FlowingWidget<Flow::Column>>("Column");
    types.Add<FlowingWidget<Flow::Grid>>("Grid");

    app.Get<OverlayMaker>().make = [](App& app) { return std::make_unique<UiRenderer>(app); };
    app.Get<EventSystem>().pickInWorld = PickCollider;
    // Both handlers hold `app` by reference, so it must outlive the subscriptions.
    app.On(Phase::Interact).Subscribe(&app, [&app] { app.Get<EventSystem>().Process(); });
    app.On(Phase::Layout).Subscribe(&app, [&app] { app.Get<Ui>().UpdateLayout(); });
}

}  // namespace fizzwick

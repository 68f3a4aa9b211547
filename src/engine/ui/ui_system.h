#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/screen_scale.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/widget.h"

namespace fizzwick {

class App;

/// A widget as it is on the screen just now, with all that it inherits. Rectangles are in pixels.
struct ShownWidget {
    Rect VisibleRect() const { return rect.Intersection(clip); }
    bool Contains(Vec2 pixel) const;

    Widget* widget = nullptr;
    Transform2D toScreen;
    Rect rect;
    Rect clip;
    float alpha = 1;
    int order = 0;
    size_t placeInTree = 0;
    bool solid = false;
    bool passThrough = false;  ///< By a canvas group.
    bool hitTest = true;       ///< By the canvases.
};

/// All the widgets of an App: their layout, what is under the pointer, and the frame's draw list.
class Ui {
public:
    static constexpr float kScreenHeight = kScreenUnitsHigh;
    /// A screen narrower than 4:3 is scaled by its width, and so is higher than `kScreenHeight`.
    static constexpr float kLeastScreenWidth = kLeastScreenUnitsWide;

    explicit Ui(App& app);
    static Ui& Current();

    /// Pixels per unit.
    float Scale() const;
    /// For a picture of this many pixels.
    static float ScaleFor(Vec2 pixels) { return ScreenScaleFor(pixels); }

    /// Lays out what has changed. It runs every frame, and whenever a widget is asked for its rectangle.
    void UpdateLayout();
    /// How many widgets have been laid out so far. It stands still while a menu is idle.
    int LayoutCount() const { return layoutCount_; }

    /// Bottom first. Good until the scene changes or this is called again.
    std::span<const ShownWidget> Shown();
    /// The topmost widget there that stops the pointer.
    Ref<Node> HitTest(Vec2 pixel);
    /// Whether a page hides the whole screen, so that the 3D scene behind it need not be drawn: a software renderer
    /// would spend most of a loading screen's frame on it.
    bool CoversTheScreen();

    /// For a picture of this many pixels, which need not be the size of the host's screen.
    const DrawList& BuildDrawList(Vec2 pictureSize);

private:
    friend class Canvas;
    friend class Widget;

    Vec2 ScreenSize() const;
    void AddCanvas(Canvas& canvas);
    void FindRoots();
    void Show(Widget& widget, ShownWidget shown);

    App& app_;
    Lifetime life_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Widget*> roots_;
    std::vector<ShownWidget> shown_;
    Painter painter_;

    std::optional<Vec2> pictureSize_;  ///< While a draw list is being built.
    Vec2 laidOutFor_{0};
    uint64_t structureVersion_ = 0;
    uint64_t stamp_ = 0;
    int language_ = 0;  ///< Counts its changes.
    int layoutCount_ = 0;
    bool stale_ = true;
};

/// What a test needs to know of a widget that has a text or can be pressed.
struct VisibleWidget {
    Ref<Node> node;
    std::string path;
    std::string text;
    Rect rect;  ///< The part that is on the screen, in pixels.
    /// It takes presses now, and nothing covers its middle.
    bool pressable = false;
};

/// In drawing order.
std::vector<VisibleWidget> ListVisibleWidgets(App& app);

/// Registers the widgets and the theme's colours, and hooks events and layout into the frame.
void InstallUi(App& app);

}  // namespace fizzwick

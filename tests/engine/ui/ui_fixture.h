/*
 * Runs the engine without a real screen and lets a test act as the player. A test loads widgets
 * with Show or ShowGallery, which also make them the canvas that later paths are looked up in,
 * then posts input. Input goes through the host and is followed by a frame, so its effects can be
 * checked as soon as the helper returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/ui.h"

namespace fizzwick {

// GoogleTest finds this by its name and argument type, and uses it to print a Rect in failure
// messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The whole engine on a screen of 1280x720, where a unit is a pixel, and a player's hands. Any logged error fails.
class UiFixture : public SceneFixture {
protected:
    UiFixture() {
        InstallEngine(*app);
        app->Get<SceneFiles>().AddFolder(std::filesystem::canonical(AssetPath()) / "../tests/engine/ui");
        Localization::Current().AddTerms("English",
                                         "[Gallery]\nTitle = Gallery\nTag = Room tag\n"
                                         "Detail = Your robot stays with your account.");
        // German gets only the title, while English has all three terms.
        Localization::Current().AddTerms("German", "[Gallery]\nTitle = Eine lange Galerie");
    }

    // Runs after the test body, so a test that provokes an error on purpose has to take it out of
    // the log before it ends.
    ~UiFixture() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    void Show(std::string_view widgets) {
        canvas = &LoadNode(fmt::format("<Canvas name='Screen'>{}</Canvas>", widgets));
        Frames();
    }

    void ShowGallery(std::string_view page) {
        canvas = &LoadNode(fmt::format("<Use template='gallery/{}'/>", page));
        Frames();
    }

    // The path starts below the latest canvas and has to lead to a node that carries a T.
    template <class T = Widget>
    T& The(std::string_view path) const {
        return *canvas->FindBelow(path)->Get<T>();
    }

    Rect RectOf(std::string_view path) const { return The(path).ScreenRect(); }
    Vec2 CenterOf(std::string_view path) const { return RectOf(path).Center(); }

    static EventSystem& Events() { return EventSystem::Current(); }
    static std::string Focused() { return Events().Selected() ? Events().Selected()->Name() : ""; }

    void Frames(int count = 1) const {
        while (count-- > 0) app->Step(1.0f / 60);
    }

    void Post(InputEvent event) {
        host.Post(std::move(event));
        Frames();
    }

    // Press and release fall into separate frames, as they do for a real finger.
    void Tap(Key key) {
        Post(KeyChanged{key, true});
        Post(KeyChanged{key, false});
    }

    // The pointer arrives a frame before the press, so the press meets what lies under it. The
    // button stays down until MouseUp, which leaves room for a drag.
    void MouseDown(Vec2 at) {
        Post(MouseMoved{at});
        Post(MouseButtonChanged{MouseButton::Left, true});
    }

    void MouseUp() { Post(MouseButtonChanged{MouseButton::Left, false}); }

    void Click(Vec2 at) {
        MouseDown(at);
        MouseUp();
    }

    void Click(std::string_view path) { Click(CenterOf(path)); }

    /// Notes `what` in `heard` whenever the signal is raised.
    template <class... Args>
    void Hear(Signal<Args...>& signal, std::string what) {
        // The arguments follow the name, each after a space: "moved" raised with 3 and 4 is noted
        // as "moved 3 4".
        signal.Subscribe(app.get(), [this, what = std::move(what)](Args... args) {
            heard.push_back((what + ... + fmt::format(" {}", args)));
        });
    }

    // Empties the list, so the next check sees only what was raised since.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Ref<Node> canvas;
    std::vector<std::string> heard;
};

}  // namespace fizzwick

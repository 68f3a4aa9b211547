#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

/// The order in which things are animated; where two key the same thing, the later wins.
class AnimationLoop {
public:
    static void Run(App& app) {
        Advance<Animator>(app);
        Advance<ClipPlayer>(app);
        Advance<TimelinePlayer>(app);
        app.Get<detail::Tweens>().Advance();

        // What those have started or switched on must not be drawn in its old pose.
        PoseFresh<TimelinePlayer>(app);
        PoseFresh<Animator>(app);
        PoseFresh<ClipPlayer>(app);
    }

private:
    template <class Player>
    static void Advance(App& app) {
        app.Get<Roster<Player>>().ForEach([](Player& player) { player.Guarded([&] { player.Advance(); }); });
    }

    template <class Player>
    static void PoseFresh(App& app) {
        app.Get<Roster<Player>>().ForEach([](Player& player) {
            if (player.rig_.IsFresh()) player.Guarded([&] { player.rig_.Advance(0); });
        });
    }
};

void InstallAnimation(App& app) {
    app.Components().Add<Animator, ClipPlayer, TimelinePlayer>();
    app.On(Phase::Animate).Subscribe(&app, [&app] { AnimationLoop::Run(app); });
}

}  // namespace fizzwick

/*
 * Seeds the random numbers and then installs each engine area on a new App.
 */
#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/audio/mixer.h"
#include "engine/host/host.h"
#include "engine/input/raw_input.h"
#include "engine/render/render.h"
#include "engine/scene/app.h"
#include "engine/scene/random.h"
#include "engine/ui/ui_system.h"
#include "engine/video/video_player.h"

namespace fizzwick {

// Within a phase, the areas run in this order.
void InstallEngine(App& app) {
    // The seed comes from the host's clock, so a host that reports the same time gives the same
    // seed.
    app.Get<Random>().Seed(app.GetHost().Now().time_since_epoch().count());
    InstallHost(app);
    InstallInput(app);
    InstallUi(app);
    InstallAnimation(app);
    InstallRender(app);
    InstallAudio(app);
    InstallVideo(app);
}

}  // namespace fizzwick

#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/scene.h"
#include "framework/install.h"
#include "frontend/install.h"
#include "support/throws.h"

namespace fizzwick {

/// An App that knows the framework's and the menus' components, and has no scene yet.
class BareFramework : public testing::Test {
protected:
    BareFramework() { Restart(); }

    void Restart() {
        app.reset();
        app = std::make_unique<App>(host);
        InstallEngine(*app);
        InstallFramework(*app);
        InstallFrontend(*app);
    }

    void Step(int frames = 1, float seconds = 0.02f) const {
        while (frames-- > 0) app->Step(seconds);
    }

    LogCapture log;
    HeadlessHost host;
    std::unique_ptr<App> app;
};

}  // namespace fizzwick

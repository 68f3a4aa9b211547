#pragma once

#include "base/files.h"
#include "engine/host/headless_host.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace fizzwick {

/// A bare App, without the rest of the engine, and a folder for the test's own scene files.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() { app->Get<SceneFiles>().AddFolder(folder.Path()); }

    void Write(const std::string& name, std::string_view xml) const { ReplaceFile(folder / (name + ".xml"), xml); }

    void Step(int frames = 1) const {
        while (frames-- > 0) app->Step(0.1f);
    }

    TempFolder folder;
    LogCapture log;
    HeadlessHost host;
    std::unique_ptr<App> app = std::make_unique<App>(host);
};

}  // namespace fizzwick

#include "debug/install.h"

#include "base/files.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"

namespace fizzwick {

void InstallDebugTools(App& app) {
    if (app.GetHost().IsDevelopmentBuild()) app.Get<SceneFiles>().AddFolder(AssetPath("debug"));
}

}  // namespace fizzwick

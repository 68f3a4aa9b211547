#include "showcase/showcase.h"

#include "base/files.h"
#include "engine/engine.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"

namespace fizzwick {
namespace {

void Place(std::string_view what, Vec3 position, Node& scene) {
    Instantiate(LoadTemplate(fmt::format("templates/showcase/{}", what)), {position}, &scene);
}

bool HasCrate(int x, int z) {
    const bool inPlay = std::abs(x) <= 4 && std::abs(z) <= 3 && (z % 2 != 0 || x == 2 || x == -2);
    return !inPlay && z != -5 && (x * x * 7 + z * 5 + x * z * 3 + 1000) % 5 < 3;
}

}  // namespace

Showcase::Showcase() {
    InstallEngine(app);
    app.Get<SceneFiles>().AddFolder(std::filesystem::canonical(AssetPath()).parent_path() / "tests/showcase");
}

Node& Showcase::LoadStage() {
    return Scenes::Instance().LoadNow("showcase_stage");
}

Node& Showcase::LoadArena() {
    return LoadWithGrid(6, 5);
}

Node& Showcase::LoadCrowd(int side, int robots) {
    Node& scene = LoadWithGrid(side / 2, side / 2);
    for (int i = 0; i < robots; ++i) Place("robot", {i % 10 * 2 - 10, 0, i / 10 * 2 - 5}, scene);
    return scene;
}

void Showcase::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) app.Step(1.0f / 60);
}

Node& Showcase::LoadWithGrid(int halfWidth, int halfDepth) {
    Node& scene = Scenes::Instance().LoadNow("showcase_arena");
    for (int z = -halfDepth; z <= halfDepth; ++z) {
        for (int x = -halfWidth; x <= halfWidth; ++x) {
            const Vec3 cell(x, 0, z);
            Place("tile", cell, scene);
            if (x % 2 != 0 && z % 2 == 0) {
                Place("block", cell, scene);
            } else if (HasCrate(x, z)) {
                Place("crate", cell, scene);
            }
        }
    }
    return scene;
}

}  // namespace fizzwick

/*
 * Loads the toy scenes into a headless engine and fills an arena with tiles, blocks, crates and
 * robots. The constructor installs the engine and registers the scene folder, which the loads rely
 * on. Step() then advances time in fixed sixtieths of a second.
 */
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
    // The 1000 keeps the sum from going negative, as a negative remainder would pass for a crate:
    // at (2, -4) it gives 984 % 5 = 4, no crate, instead of -16 % 5 = -1. Row -5 stays free for
    // the robots placed there.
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

void Showcase::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) app.Step(1.0f / 60);
}

Node& Showcase::LoadArena(int robots, glm::ivec2 cells) {
    Node& scene = Scenes::Instance().LoadNow("showcase_arena");
    // The scene brings the first four; robot 4 stands at (-2, 0, -5).
    for (int i = 4; i < robots; ++i) Place("robot", {i % 10 * 2 - 10, 0, i / 10 * 2 - 5}, scene);
    for (int z = -cells.y / 2; z <= cells.y / 2; ++z) {
        for (int x = -cells.x / 2; x <= cells.x / 2; ++x) {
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

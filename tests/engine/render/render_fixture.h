#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/frame/frame_planner.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "showcase/showcase.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace fizzwick {

MATCHER_P(IsNear, expected, "") {
    for (int axis = 0; axis < arg.length(); ++axis) *result_listener << arg[axis] << " ";
    return glm::distance(arg, expected) < 0.02f;
}

/// The engine without GL, and a folder for the test's own assets. An error in the log fails the test.
class RenderFixture : public testing::Test, protected Showcase {
protected:
    RenderFixture() { app.Get<SceneFiles>().AddFolder(folder.Path()); }
    ~RenderFixture() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    void Write(const std::string& name, std::string_view xml) const { ReplaceFile(folder / (name + ".xml"), xml); }

    /// `nodes`, seen by a camera that stands 10 units before the origin.
    void Load(std::string_view nodes, std::string_view camera = "") {
        root = &LoadNode(
            fmt::format("<Node name='Test'><Camera name='Camera' position='0 0 -10' {}/>{}</Node>", camera, nodes));
    }

    template <class T>
    T& Find(std::string_view name) const {
        return *root->FindBelow(name)->Get<T>();
    }

    Shot Plan() { return app.Get<FramePlanner>().Plan(host.ScreenSize().ToVec2()).back(); }

    TempFolder folder;
    LogCapture log;
    Ref<Node> root;
};

inline Vec3 PositionOf(const MeshInstance& instance) {
    return {instance.rows[0].w, instance.rows[1].w, instance.rows[2].w};
}

}  // namespace fizzwick

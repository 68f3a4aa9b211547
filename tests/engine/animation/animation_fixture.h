#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/scene_fixture.h"

namespace fizzwick {

/// A component with one field of each kind, which notes what is done to it.
class Lantern : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("glow", glow);
        fields.Optional("tint", tint);
        fields.Optional("caption", caption);
        fields.Action("Note", [this](const std::string& note) { notes.push_back(note); });
    }

    void OnFieldsChanged() override { ++changes; }

    float glow = 0;
    Color tint;
    std::string caption;
    std::vector<std::string> notes;
    int changes = 0;
};

/// Frames are 0.125 seconds long, which floats add up exactly.
class AnimationFixture : public SceneFixture {
protected:
    AnimationFixture() {
        InstallAnimation(*app);
        app->Components().Add<Lantern>();
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    /// Writes an animation file, and gives the name by which it is found.
    std::string File(const std::string& name, std::string_view xml) const {
        Write(name, xml);
        return (folder / name).string();
    }

    /// A Lantern with this component, over a Body at a height of 1 and an inactive Lantern named Lamp.
    Node& Stage(std::string_view component, bool active = true) {
        Node& root = LoadNode(fmt::format(R"(
            <Lantern name="Stage" active="{}">
              {}
              <Node name="Body" position="0 1 0"><Lantern name="Lamp" active="false"/></Node>
            </Lantern>)",
                                          active, component));
        stage = root.Get<Lantern>();
        body = root.Find("Body");
        lamp = root.FindBelow("Lamp")->Get<Lantern>();
        return root;
    }

    void Run(float seconds) const {
        for (long frames = std::lround(seconds * 8); frames > 0; --frames) app->Step(0.125f);
    }

    Ref<Lantern> stage;
    Ref<Node> body;
    Ref<Lantern> lamp;
};

}  // namespace fizzwick

#pragma once

// The podium under a robot, which glows in the robot's colour.

#include <string_view>
#include <vector>

#include "backend/records/body_part.h"
#include "engine/math.h"

namespace fizzwick {

class MeshRenderer;

/// Tints renderers without touching their materials. Set the colours, then call ChangeColor.
class MaterialColorChanger : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its own `materials`, unless others are given.
    void ChangeColor() const { ChangeColor(materials); }
    void ChangeColor(const std::vector<Ref<MeshRenderer>>& renderers) const;

    std::vector<Ref<MeshRenderer>> materials;
    Color BaseColor;
    Color EmissionColor;
    float intensity = 2;
};

/// Gives every MaterialColorChanger at or below the node, active or not, this emission, and applies it.
void TintPodiums(const Node& node, Color emission);

/// Puts the podium of a Character under the rig, which is below this node.
class CharacterPodiumReplacer : public Component {
public:
    void Describe(Fields& fields) override;

    /// The default podium for no id, or an unknown one.
    void SwapToPodium(std::string_view podiumGOName);

private:
    Ref<Node> podiumPosition_;
    Ref<Node> defaultPodium_;
};

}  // namespace fizzwick

/*
 * Swaps the podium under a robot and makes it glow in the colour of the robot's body. SwapToPodium
 * builds the new podium and passes it to TintPodiums, which sets the emission on each
 * MaterialColorChanger it finds there; these write their colours into the overrides of their
 * renderers.
 */
#include "progression/robot/podium.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {

void MaterialColorChanger::Describe(Fields& fields) {
    fields.Optional("materials", materials);
    fields.Optional("BaseColor", BaseColor);
    fields.Optional("EmissionColor", EmissionColor);
    fields.Optional("intensity", intensity);
}

void MaterialColorChanger::ChangeColor(const std::vector<Ref<MeshRenderer>>& renderers) const {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        renderer->overrides.baseColor = BaseColor;
        // An emission channel of 0.4 with the default intensity of 2 becomes 0.8.
        renderer->overrides.emissionColor = EmissionColor * intensity;
    }
}

void TintPodiums(const Node& node, Color emission) {
    for (const Ref<MaterialColorChanger>& changer : node.FindAllInChildren<MaterialColorChanger>(Among::All)) {
        changer->EmissionColor = emission;
        changer->ChangeColor();
    }
}

void CharacterPodiumReplacer::Describe(Fields& fields) {
    fields.Required("podiumPosition", podiumPosition_);
    fields.Required("defaultPodium", defaultPodium_);
}

void CharacterPodiumReplacer::SwapToPodium(std::string_view podiumGOName) {
    const Ref<BodyPart> wanted = FindPart(CharacterCreator::Instance()->BodyParts(BodySlots::Podium), podiumGOName);
    // Everything under podiumPosition_ goes, so nothing else may be kept there.
    for (const Ref<Node>& old : podiumPosition_->Children()) old->DestroyNow();

    const Ref<Node> podium = Instantiate(wanted ? Ref<Node>(&wanted->GetNode()) : defaultPodium_, *podiumPosition_);
    podium->SetName("Podium");
    // The colour is read once, so the rig needs its character before the swap, and a later change
    // of colour needs another TintPodiums. Without a rig the podium keeps its own colours.
    if (const Ref<CharacterComponent> rig = GetNode().FindInChildren<CharacterComponent>(Among::All)) {
        TintPodiums(*podium, rig->character.GetBaseColorOfBodyPart(BodySlots::Body).color);
    }
}

}  // namespace fizzwick

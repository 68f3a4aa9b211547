/*
 * Connects the robot code to the rest of the app: InstallRobots registers the component types and
 * provides a RobotWorkshop. Code that knows only that interface reaches the part lists, the
 * default robot, random colours and part pictures through Workshop, which keeps no state and
 * forwards each call to a singleton or a static function.
 */
#include "progression/robot/install.h"

#include "backend/records/robot_workshop.h"
#include "engine/scene.h"
#include "progression/robot/character_colorizer.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/player_picture_manager.h"
#include "progression/robot/podium.h"
#include "progression/robot/rig_helpers.h"

namespace fizzwick {
namespace {

class Workshop final : public RobotWorkshop {
public:
    const PartList* BodyParts(BodySlots slot) const override {
        // Existing, unlike the Instance used below, may give no creator; callers then get null and
        // have to check for it. Otherwise the pointer refers to the creator's list and is not the
        // caller's to free.
        const Ref<CharacterCreator> creator = CharacterCreator::Existing();
        return creator ? &creator->BodyParts(slot) : nullptr;
    }

    Character BuildDefaultCharacter() const override { return CharacterCreator::Instance()->BuildDefaultCharacter(); }

    BotBaseColor RandomBaseColor(bool all) const override {
        return CharacterColorizer::GetRandomBaseColorFromConfig(all);
    }

    BotEmissionColor RandomEmissionColor(bool all) const override {
        return CharacterColorizer::GetRandomEmissionColorFromConfig(all);
    }

    Texture PartPicture(BodyPart& part) const override {
        return PlayerPictureManager::Instance()->GetPartPicture(part);
    }
};

}  // namespace

void InstallRobots(App& app) {
    app.Components()
        .Add<BodyPart, CharacterCreator, CharacterComponent, CharacterComponentUpdater, CharacterPodiumReplacer,
             MaterialColorChanger, PlayerPictureManager, SprayCanUI, SprayCan, SetBotColor, DragRotate,
             CustomizingAnimationHandler>();
    app.Provide<RobotWorkshop>(std::make_shared<Workshop>());
}

}  // namespace fizzwick

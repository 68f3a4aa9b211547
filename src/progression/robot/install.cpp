#include "progression/robot/install.h"

#include "engine/scene.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/player_picture_manager.h"
#include "progression/robot/podium.h"
#include "progression/robot/rig_helpers.h"

namespace fizzwick {

void InstallRobots(App& app) {
    app.Components()
        .Add<BodyPart, CharacterCreator, CharacterComponent, CharacterComponentUpdater, CharacterPodiumReplacer,
             MaterialColorChanger, PlayerPictureManager, SprayCanUI, SprayCan, SetBotColor, DragRotate,
             CustomizingAnimationHandler>();
}

}  // namespace fizzwick

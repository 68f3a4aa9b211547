/*
 * Lets the rules and the animation clips act on the tutorials' scenes through three independent
 * helpers: a marker moved by waypoint events, an effect that runs whenever it is switched on, and
 * a receiver that swallows animation events.
 */
#include "match/tutorial/tutorial_props.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/session/match_game.h"
#include "framework/sound/sfx_manager.h"
#include "match/session/entity_view.h"

namespace fizzwick {

void WaypointController::Describe(Fields& fields) {
    fields.Required("marker", marker_);
}

void WaypointController::OnEnable() {
    Listen(SimulationEvent<Simulation::EventShowNextWaypoint>(), &WaypointController::OnShowNextWaypoint);
}

void WaypointController::OnShowNextWaypoint(const Simulation::EventShowNextWaypoint& event) {
    // Hidden before the check, so an invalid cell leaves no marker behind, and a valid one shows
    // it only after it has been moved.
    marker_->SetActive(false);
    if (event.Cell.Type == Simulation::CellType::Invalid) return;
    marker_->SetPosition(ToWorld(CurrentFrame().Bounds().ToWorld(event.Cell.Point)));
    marker_->SetActive(true);
}

void TutorialEffectController::Describe(Fields& fields) {
    fields.Optional("isExplosion", isExplosion_);
    fields.Optional("time", time_);
    fields.Optional("particles", particles_);
    // Switching on is what runs OnEnable and with it the effect, so Trigger does nothing new while
    // the effect is still on.
    fields.Action("Trigger", [this] { SetActive(true); });
}

void TutorialEffectController::OnEnable() {
    if (isExplosion_) SFXManager::Instance()->PlayExplosionSound(1, GetNode().Position());
    After(time_, [this] {
        for (const Ref<ParticleSystem>& system : particles_) system->Clear();
        SetActive(false);
    });
}

void TutorialAnimationEventReceiver::Describe(Fields& fields) {
    for (const std::string_view event :
         {"FootstepLEvent", "FootstepREvent", "ServoLEvent", "ServoREvent", "WinJumpEvent", "ShadowBoxingEvent",
          "DropDownEvent", "SitDownEvent", "GetUpEvent", "TurnAroundEvent", "YawnEvent", "LookLeftSubtlyEvent",
          "LookBehindEvent", "LookLeftToRightEvent", "BreathInEvent", "YmcaEvent", "GenerateRandom"}) {
        // The empty action gives each event name a receiver to call.
        fields.Action(event, [] {});
    }
}

}  // namespace fizzwick

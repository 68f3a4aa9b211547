/*
 * Shows the zone's wall while a zone is running and fits its size to the simulation on each frame.
 * Simulation events lead to StartTheZone and StopTheZone, which set `started_` and the renderer's
 * `hidden` flag together as opposites. While `started_` holds, Update reads the radius and the
 * clock from the current frame and passes the result to SetRadius.
 */
#include "match/arena/the_zone.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/session/match_game.h"
#include "match/arena/wall_ref.h"

namespace fizzwick {

using namespace Simulation;

void TheZone::Describe(Fields& fields) {
    fields.Needs<MeshRenderer>();
}

void TheZone::OnEnable() {
    Get<MeshRenderer>()->hidden = !started_;
    Listen(SimulationEvent<EventTheZoneStarted>(),
           [this](const EventTheZoneStarted& e) { StartTheZone(e.EndCell, e.Radius); });
    Listen(SimulationEvent<EventTheZoneStopped>(), &TheZone::StopTheZone);
    Listen(SimulationEvent<EventRoundFinished>(), &TheZone::StopTheZone);
    Listen(Events::Instance()->OnMatchGameDestroyed, &TheZone::StopTheZone);
}

/// Who joins late has missed the event.
void TheZone::OnStart() {
    if (!RunningGame()) return;
    const Globals& globals = CurrentFrame().Global();
    const BattleRoyale& zone = globals.BattleRoyale;
    if (globals.SuddenDeath.FiredEvent && !zone.WasPaused) StartTheZone(zone.Endpoint(), zone.ZoneRadius);
}

void TheZone::StartTheZone(Point endCell, int radius) {
    // The island's scene may be played by other rules, whose sudden death has no zone.
    if (!CurrentFrame().IsBattleRoyale()) return;
    LogInfo("Zone Started");
    // CellToWorld gives height 0, so the node's own height is added back to keep the wall as high
    // as it stood.
    GetNode().SetPosition(CellToWorld(CurrentFrame().Bounds(), endCell) + kUp * GetNode().Position().y);
    SetRadius(static_cast<float>(radius));
    Get<MeshRenderer>()->hidden = false;
    started_ = true;
}

void TheZone::Update() {
    if (!started_) return;
    const Frame& frame = CurrentFrame();
    const BattleRoyale& zone = frame.Global().BattleRoyale;
    const float step = frame.RuntimeConfig().BattleRoyaleConfig.ZoneSpeed.at(zone.CurrentZoneIndex).AsFloat();
    const float left = frame.Global().SuddenDeath.TimeUntilNextWipeout.AsFloat();
    // With a ZoneRadius of 5, a step of 10 seconds and 4 of them left, this gives 5 + 1 + 0.4 =
    // 6.4, which shrinks to 6 as the clock runs out. A step of 0 adds nothing, as there is no
    // share to divide.
    SetRadius(static_cast<float>(zone.ZoneRadius) + 1 + (step > 0 ? Clamp01(left / step) : 0));
}

void TheZone::SetRadius(float radius) {
    GetNode().SetLocalScale({radius, GetNode().LocalScale().y, radius});
}

void TheZone::StopTheZone() {
    LogInfo("Zone Stopped");
    Get<MeshRenderer>()->hidden = true;
    started_ = false;
}

}  // namespace fizzwick

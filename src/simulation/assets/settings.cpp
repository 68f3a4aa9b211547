/*
 * Maps the match-wide settings to their JSON names, rejects values that the match cannot work
 * with, and hands out session settings for a given number of players. Loaded checks what Members
 * has filled in, so it belongs after it.
 */
#include "simulation/assets/settings.h"

#include "lockstep/asset_database.h"

namespace fizzwick::Simulation {

void VuzoraVadSettings::Members(JsonMembers& member) {
    member("ExplosionSpeedPerTick", ExplosionSpeedPerTick);
    member("DetonationTimeInTicks", DetonationTimeInTicks);
    member("VuzoraVadInitialSpeed", VuzoraVadInitialSpeed);
    member("BompPlacementCompensation", BompPlacementCompensation);
    member("IntroTime", IntroTime);
    member("WaitBetweenRoundsTime", WaitBetweenRoundsTime);
    member("SDMinRoundTime", SDMinRoundTime);
    member("SDTimeBeforeKickOff", SDTimeBeforeKickOff);
    member("SDTileDestructionSpeed", SDTileDestructionSpeed);
    member("PinataDropPercentage", PinataDropPercentage);
    member("PinataTimeBeforeDropStarts", PinataTimeBeforeDropStarts);
    member("PinataItemJumpDuration", PinataItemJumpDuration);
    member("PinataItemCountMax", PinataItemCountMax);
    member("BotAIGridUpdateInterval", BotAIGridUpdateInterval);
    member("DefaultConveyorBeltSpeed", DefaultConveyorBeltSpeed);
    member("AllAbilities", AllAbilities);
}

void VuzoraVadSettings::Loaded(const lockstep::AssetTypes&) {
    if (AllAbilities.empty()) throw FormatError("AllAbilities is empty");
    if (BotAIGridUpdateInterval < 1) throw FormatError("BotAIGridUpdateInterval is below 1");
    if (PinataItemCountMax < 1) throw FormatError("PinataItemCountMax is below 1");
    // Despite its name this is a fraction, where 1 stands for the whole; 50 would be rejected.
    if (PinataDropPercentage > 1) throw FormatError("PinataDropPercentage is above 1");
}

lockstep::SessionConfig SimulationConfig::SessionFor(int playerCount) const {
    // Works on a copy, because the asset is shared between sessions and must keep its own player
    // count.
    lockstep::SessionConfig config = Session;
    config.PlayerCount = playerCount;
    return config;
}

void SimulationConfig::Members(JsonMembers& member) {
    // Passes the same reader on, so the session's values stand directly in the asset's own object,
    // not in a nested one.
    Session.Members(member);
}

}  // namespace fizzwick::Simulation

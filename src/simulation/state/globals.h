#pragma once

// The part of a frame that belongs to no entity. All of it is plain data.

#include "lockstep/bit_set.h"
#include "simulation/grid/cell.h"
#include "simulation/input.h"
#include "simulation/state/new_rng_session.h"
#include "simulation/state/timer.h"

namespace fizzwick::Simulation {

struct PlayerScore {
    int32_t WinCount = 0;
    /// One less for each death by the player's own bomb.
    int32_t KillCount = 0;
    /// The tick of the last death; 0 for a player who never died.
    int32_t SurvivedFrames = 0;

    bool operator==(const PlayerScore&) const = default;

    void Describe(auto& field) {
        field("WinCount", WinCount);
        field("KillCount", KillCount);
        field("SurvivedFrames", SurvivedFrames);
    }
};

struct PlayerScoreContainer {
    static constexpr int DataSize = 100;

    std::array<PlayerScore, DataSize> Scores{};

    // Both throw std::out_of_range for no player.
    PlayerScore& Data(PlayerRef player) { return Scores.at(player.Index()); }
    const PlayerScore& Data(PlayerRef player) const { return Scores.at(player.Index()); }

    bool operator==(const PlayerScoreContainer&) const = default;

    void Describe(auto& field) { field("Data", Scores); }
};

/// A dead bomber's power-up in flight. Type None marks a free slot.
struct DroppedItem {
    ItemType Type = ItemType::None;
    Point CurrentPosition;
    Point NextPosition;
    Simulation::Direction Direction{};
    /// Seconds until it lands on NextPosition.
    FP Timer;

    void Describe(auto& field) {
        field("Type", Type);
        field("Direction", Direction);
        field("Timer", Timer);
        field("CurrentPosition", CurrentPosition);
        field("NextPosition", NextPosition);
    }
};

/// The battle-royale zone uses Started, FiredEvent and TimeUntilNextWipeout as its own.
struct SuddenDeath {
    bool WasPaused = false;
    /// False during the pause.
    bool Started = false;
    bool Clockwise = false;
    bool FiredEvent = false;
    Simulation::Direction Direction{};
    /// The next cell to go.
    Point CurrentTilePos;
    FP TimeUntilNextWipeout;

    void Describe(auto& field) {
        field("WasPaused", WasPaused);
        field("Started", Started);
        field("Clockwise", Clockwise);
        field("FiredEvent", FiredEvent);
        field("Direction", Direction);
        field("TimeUntilNextWipeout", TimeUntilNextWipeout);
        field("CurrentTilePos", CurrentTilePos);
    }
};

/// Set once for a match: nothing resets the zone between rounds.
struct BattleRoyale {
    bool WasPaused = false;
    /// The next step wipes what lies further than this from the endpoint.
    int32_t ZoneRadius = 0;
    /// Into the configuration's ZoneSpeed.
    int32_t CurrentZoneIndex = 0;
    int32_t CurrentEndpointIndex = 0;
    int32_t EndPointCount = 0;
    std::array<Point, 40> AvailableEndpoints{};

    /// Where the zone closes.
    Point Endpoint() const { return AvailableEndpoints.at(CurrentEndpointIndex); }

    void Describe(auto& field) {
        field("WasPaused", WasPaused);
        field("ZoneRadius", ZoneRadius);
        field("CurrentZoneIndex", CurrentZoneIndex);
        field("CurrentEndpointIndex", CurrentEndpointIndex);
        field("EndPointCount", EndPointCount);
        field("AvailableEndpoints", AvailableEndpoints);
    }
};

struct TutorialData {
    bool StartDeathTimer = false;
    bool StartDrawTimer = false;
    bool BlockInput = false;
    /// Seconds since the player's death, and since the enemy's.
    FP DeathTimer;
    FP DrawTimer;
    int32_t CurrentWaypointIndex = 0;
    int32_t AvailableWaypointCount = 0;
    std::array<Point, 10> Waypoints{};
    /// Picked up in the bomb phase.
    int32_t PowerUpCount = 0;

    void Describe(auto& field) {
        field("StartDeathTimer", StartDeathTimer);
        field("StartDrawTimer", StartDrawTimer);
        field("BlockInput", BlockInput);
        field("DeathTimer", DeathTimer);
        field("DrawTimer", DrawTimer);
        field("CurrentWaypointIndex", CurrentWaypointIndex);
        field("AvailableWaypointCount", AvailableWaypointCount);
        field("Waypoints", Waypoints);
        field("PowerUpCount", PowerUpCount);
    }
};

struct Globals {
    static constexpr int DroppedItemsSize = 40;

    std::array<Input, Input::MAX_COUNT> input{};
    AssetRef<MapAsset> Map;
    /// One bit for each system that is switched on.
    lockstep::BitSet256 Systems;
    FP DeltaTime;
    int32_t TutorialPhase = 0;
    Simulation::TutorialData TutorialData;
    Simulation::NewRNGSession NewRNGSession;
    PlayerScoreContainer ScoreContainer;
    /// The survivor at the moment of the deciding death.
    EntityRefVuzoraVad LastManStanding;
    /// Runs during the intro and between rounds.
    Timer IntroTimer;
    Timer RoundStartDelayTimer;
    Timer DrawTimer;
    /// Its Time is the seconds left in the round, or in the wipe's pause, and may end just below 0.
    Timer RoundTimer;
    /// Reserved, as is GamePaused: a match is paused outside the simulation.
    Timer PauseTimer;
    /// Zeroed whenever a round opens.
    int32_t DrawCount = 0;
    Simulation::SuddenDeath SuddenDeath;
    bool GamePaused = false;
    /// Finished rounds.
    int32_t RoundCount = 0;
    std::array<DroppedItem, DroppedItemsSize> DroppedItems{};
    bool IsConveyorPrimaryDirection = false;
    Simulation::BattleRoyale BattleRoyale;
    AssetRefVuzoraVadSettings VVSettings;

    void Describe(auto& field) {
        field("DeltaTime", DeltaTime);
        field("TutorialPhase", TutorialPhase);
        field("DrawCount", DrawCount);
        field("GamePaused", GamePaused);
        field("RoundCount", RoundCount);
        field("IsConveyorPrimaryDirection", IsConveyorPrimaryDirection);
        field("input", input);
        field("Map", Map);
        field("Systems", Systems);
        field("TutorialData", TutorialData);
        field("NewRNGSession", NewRNGSession);
        field("ScoreContainer", ScoreContainer);
        field("LastManStanding", LastManStanding);
        field("IntroTimer", IntroTimer);
        field("RoundStartDelayTimer", RoundStartDelayTimer);
        field("DrawTimer", DrawTimer);
        field("RoundTimer", RoundTimer);
        field("PauseTimer", PauseTimer);
        field("SuddenDeath", SuddenDeath);
        field("DroppedItems", DroppedItems);
        field("BattleRoyale", BattleRoyale);
        field("VVSettings", VVSettings);
    }
};

}  // namespace fizzwick::Simulation

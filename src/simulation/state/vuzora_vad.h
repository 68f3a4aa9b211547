#pragma once

#include "lockstep/hfsm_data.h"
#include "lockstep/rng_session.h"
#include "simulation/abilities/ability_slots.h"
#include "simulation/input.h"
#include "simulation/state/entity.h"
#include "simulation/state/timer.h"

namespace fizzwick::Simulation {

struct PlayerScore;

/// The power-ups that took effect this round. They count against the caps, and some fall out again on death.
struct Pinata {
    Simulation::Timer Timer;
    int32_t PowerUpsToSpawn = 0;
    int32_t RangeCount = 0;
    int32_t CapacityCount = 0;
    int32_t SpeedCount = 0;

    void Describe(auto& field) {
        field("PowerUpsToSpawn", PowerUpsToSpawn);
        field("RangeCount", RangeCount);
        field("CapacityCount", CapacityCount);
        field("SpeedCount", SpeedCount);
        field("Timer", Timer);
    }
};

enum class TargetPriority : int32_t { None, Protection, CollectPowerup, DropBomb, Enemy };

/// What a bot has in mind.
struct FSMCommonData {
    /// Repeated on every tick until the bot thinks again.
    Simulation::Input Input;
    /// (0, 0) means none.
    Point target;
    EntityRefVuzoraVad Enemy;
    /// The bomb that it last reacted to.
    EntityRefBomb BombThreat;
    TargetPriority TargetType = TargetPriority::None;

    void Describe(auto& field) {
        field("TargetType", TargetType);
        field("Input", Input);
        field("target", target);
        field("Enemy", Enemy);
        field("BombThreat", BombThreat);
    }
};

struct VuzoraVadFields {
    PlayerRef Player;
    Direction LookDirection = Direction::None;
    int32_t BombsActive = 0;
    int32_t MaxBombs = 0;
    int32_t BombReach = 0;
    /// Cells a tick.
    FP Speed;
    FP StunTime;
    bool StandingOnSwitch = false;
    bool Stunned = false;
    /// Walked by its own input in the last tick.
    bool Moving = false;
    /// False while it winds up for a punch or a jump.
    bool CanMove = false;
    bool Deceased = false;
    bool Shielded = false;
    bool isAI = false;
    /// Has won a round of this match.
    bool isWinner = false;
    int32_t botNameIndex = 0;
    lockstep::HFSMData HFSMAgent;
    FSMCommonData BotData;
    /// For its choices as a bot, and its death pinata.
    lockstep::RNGSession RNG;

    void Describe(auto& field) {
        field("LookDirection", LookDirection);
        field("BombsActive", BombsActive);
        field("MaxBombs", MaxBombs);
        field("BombReach", BombReach);
        field("Speed", Speed);
        field("StunTime", StunTime);
        field("StandingOnSwitch", StandingOnSwitch);
        field("Stunned", Stunned);
        field("Moving", Moving);
        field("CanMove", CanMove);
        field("Deceased", Deceased);
        field("Shielded", Shielded);
        field("isAI", isAI);
        field("isWinner", isWinner);
        field("botNameIndex", botNameIndex);
        field("Player", Player);
        field("HFSMAgent", HFSMAgent);
        field("BotData", BotData);
        field("RNG", RNG);
    }
};

/// The bomber: the robot that a player or a bot steers. It lives for the whole match; dying only sets a flag.
struct VuzoraVad : Entity {
    static constexpr EntityTypes kType = EntityTypes::VuzoraVad;
    static constexpr int MAX_COUNT = 64;
    static constexpr int kKeepPosition = -1;

    Simulation::Abilities Abilities;
    Simulation::Pinata Pinata;
    VuzoraVadFields Fields;

    EntityRefVuzoraVad EntityRef() const { return {Header.Ref.Index, Header.Ref.Version}; }
    PlayerRef Player() const { return Fields.Player; }
    const Input& GetInput(const Frame& f) const;
    PlayerScore& Score(Frame& f) const;

    FPVector2 GetLookDirectionVector() const { return ToVector(Offset(Fields.LookDirection)); }
    int TotalPowerUpCount() const { return Pinata.RangeCount + Pinata.CapacityCount + Pinata.SpeedCount; }
    bool IsAbilityActive(AssetRefAbilityData ability) const { return Abilities.FindActive(ability) != nullptr; }
    bool CanDrop() const;

    /// The cell in which a bomb would land now, if one can be dropped. On the run it is the cell being left.
    std::optional<CellData> FindDropCell(Frame& f) const;

    /// Makes it as new for a round, at the spawn place of that index. Without a player's record it becomes a bot.
    void Reset(Frame& f, PlayerRef player, int positionIndex);
    void ChargeAbilities(Frame& f);

    /// Heeds neither the shield nor death: that is for the caller.
    void Stun(Frame& f, FP duration, EntityRefVuzoraVad by);
    /// Does nothing to the dead.
    void Die(Frame& f);

    /// Puts its state machine in the first state of the match's graph.
    void InitBot(const Frame& f);

    void Describe(auto& field) {
        field("Header", Header);
        field("Transform2D", Transform2D);
        field("Abilities", Abilities);
        field("ViewTemplate", ViewTemplate);
        field("Movement", Movement);
        field("Pinata", Pinata);
        field("Fields", Fields);
    }

private:
    void SeedGenerator(const Frame& f);
    void ResetStats(const Frame& f);
    void TakeLoadout(Frame& f);
    void SetRandomPosition(const Frame& f, int positionIndex);
    void SetStartPosition(const Frame& f, int positionIndex);
    int CalcPinataSpawnCount(const Frame& f) const;
};

}  // namespace fizzwick::Simulation

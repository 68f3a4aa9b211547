#pragma once

// An ability's values at one level, as the match configuration carries them. Times are in seconds, speeds in cells a
// tick.

#include "simulation/types.h"

namespace fizzwick::Simulation {

/// What every row begins with.
struct UpgradeRow {
    int32_t Level = 0;
    FP Cooldown;

    void Describe(auto& field) {
        field("Level", Level);
        field("Cooldown", Cooldown);
    }
};

struct TimedUpgradeRow : UpgradeRow {
    FP Duration;

    void Describe(auto& field) {
        UpgradeRow::Describe(field);
        field("Duration", Duration);
    }
};

struct BuildUpgradeData : UpgradeRow {};
struct JumpUpgradeData : UpgradeRow {};
struct ShieldUpgradeData : TimedUpgradeRow {};
struct GhostUpgradeData : TimedUpgradeRow {};

/// Duration is that of the stun which it inflicts.
struct StunUpgradeData : TimedUpgradeRow {
    FP Anticipation;
    FP DashSpeed;

    void Describe(auto& field) {
        TimedUpgradeRow::Describe(field);
        field("Anticipation", Anticipation);
        field("DashSpeed", DashSpeed);
    }
};

struct TriggerUpgradeData : UpgradeRow {
    FP Delay;

    void Describe(auto& field) {
        UpgradeRow::Describe(field);
        field("Delay", Delay);
    }
};

struct RemoteUpgradeData : UpgradeRow {
    FP BombSpeed;

    void Describe(auto& field) {
        UpgradeRow::Describe(field);
        field("BombSpeed", BombSpeed);
    }
};

struct KickUpgradeData : UpgradeRow {
    FP BombSpeed;
    FP StunDuration;

    void Describe(auto& field) {
        UpgradeRow::Describe(field);
        field("BombSpeed", BombSpeed);
        field("StunDuration", StunDuration);
    }
};

}  // namespace fizzwick::Simulation

/*
 * Reads the balance values from JSON files into plain structs. Load goes through its keys one by
 * one, and ReadKey lets the type of the target decide how a file is parsed. The balance is
 * returned only after the last read, so an exception on the way leaves the caller with nothing
 * half filled.
 */
#include "simulation/setup/match_balance.h"

#include "base/files.h"

namespace fizzwick::Simulation {
namespace {

template <class T>
void ReadKey(const std::string& key, T& value) {
    const std::filesystem::path file = AssetPath("balance") / (key + ".json");
    value = ReadJson<T>(ReadTextFile(file), JsonNames::Exact, file.string());
}

}  // namespace

// The strings are the names used in the JSON and must change together with the files.
// MinPlayerLevel and Cost are read here but not carried into the match configuration.
void UpgradeData::Members(JsonMembers& member) {
    member("Level", Level);
    member("Cooldown", Cooldown);
    member("Duration", Duration);
    member("Anticipation", Anticipation);
    member("DashSpeed", DashSpeed);
    member("MinPlayerLevel", MinPlayerLevel);
    member("Cost", Cost);
    member("BombSpeed", BombSpeed);
    member("StunDuration", StunDuration);
    member("Delay", Delay);
}

void PowerUpConfig::Members(JsonMembers& member) {
    member("BombCapacityCap", BombCapacityCap);
    member("BombRangeCap", BombRangeCap);
    member("SpeedCap", SpeedCap);
}

void SuddenDeathConfig::Members(JsonMembers& member) {
    member("SuddenDeathPauseRadius", SuddenDeathPauseRadius);
    member("SuddenDeathPauseDuration", SuddenDeathPauseDuration);
}

// Speeds and times stay floats here and become fixed-point numbers only when a match configuration
// is built.
void BattleRoyaleConfig::Members(JsonMembers& member) {
    member("ZoneRadius", ZoneRadius);
    member("ZoneSpeed", ZoneSpeed);
    member("ZoneEndRadius", ZoneEndRadius);
    member("AbilityEquipTime", AbilityEquipTime);
    member("AbilityUseThreshold", AbilityUseThreshold);
    member("PauseDuration", PauseDuration);
}

MatchBalance MatchBalance::Load() {
    MatchBalance balance;
    ReadKey("abilityUpgradeData", balance.upgrades);
    ReadKey("powerUpConfig", balance.powerUps);
    ReadKey("suddenDeathConfig", balance.suddenDeath);
    ReadKey("battleRoyaleConfig", balance.battleRoyale);
    return balance;
}

}  // namespace fizzwick::Simulation

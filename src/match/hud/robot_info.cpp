/*
 * Answers questions about a robot from the frame, its records and the config, keeping nothing
 * between calls. One lookup decides whether a player's slot belongs to a human, and both the
 * record and the name go through it, so the two agree on who is a bot. The cooldown fill joins
 * three sources: the slot's remaining time, the ability's upgrade rows and the level in the
 * record.
 */
#include "match/hud/robot_info.h"

#include <algorithm>
#include <tuple>

#include "backend/records/character.h"
#include "framework/config/config.h"
#include "framework/session/match_game.h"
#include "simulation/abilities/upgrade_lookup.h"

namespace fizzwick {

using Simulation::Frame;
using Simulation::RuntimePlayer;
using Simulation::VuzoraVad;

const RuntimePlayer* HumanRecordOf(const Frame& frame, PlayerRef player) {
    const RuntimePlayer* record = frame.GetPlayerData(player);
    return record && !record->Spectator ? record : nullptr;
}

const RuntimePlayer& RecordOf(const Frame& frame, PlayerRef player) {
    const RuntimePlayer* human = HumanRecordOf(frame, player);
    return human ? *human : frame.BotRecords().GetAIData(player.Index());
}

std::string NameOf(const Frame& frame, const VuzoraVad& robot) {
    const RuntimePlayer* human = HumanRecordOf(frame, robot.Player());
    return human ? human->BotName : Config::Instance()->GetRandomBotNameById(robot.Fields.botNameIndex);
}

const VuzoraVad* LastLocalRobot(const Frame& frame) {
    const VuzoraVad* last = nullptr;
    for (const VuzoraVad& robot : frame.GetAllVeriziVod()) {
        if (IsLocalPlayer(robot.Player())) last = &robot;
    }
    return last;
}

std::vector<const VuzoraVad*> Standings(const Frame& frame, const Simulation::PlayerScoreContainer& scores) {
    std::vector<const VuzoraVad*> robots;
    for (const VuzoraVad& robot : frame.GetAllVeriziVod()) robots.push_back(&robot);
    // The player index comes last so that robots level on the rest still get a fixed order, which
    // this unstable sort would not give. With equal wins and frames, 3 kills stand before 1; with
    // equal kills too, index 2 stands before index 0.
    std::ranges::sort(robots, std::greater(), [&](const VuzoraVad* robot) {
        const Simulation::PlayerScore& score = scores.Data(robot->Player());
        return std::tuple(score.WinCount, score.SurvivedFrames, score.KillCount, robot->Player().Index());
    });
    return robots;
}

std::optional<Color> BodyColorOf(const RuntimePlayer& record) {
    if (!record.CharacterConfig.empty()) {
        return CharacterDataManager::LoadCharacter(record.CharacterConfig)
            .GetBaseColorOfBodyPart(BodySlots::Body)
            .color;
    }
    const std::vector<BotBaseColor>& colors = Config::Instance()->botBaseColors;
    // With 8 colours, 7 is the last index that gives one; 8 and -1 give none.
    if (record.Color < 0 || record.Color >= std::ssize(colors)) return std::nullopt;
    return colors[record.Color].color;
}

Sprite AbilityIcon(std::string_view guid) {
    const AbilityDataAsset* asset = AbilityDataAssetExts::GetAsset(guid);
    return (asset ? asset : Config::Instance()->DummyAbility)->Icon;
}

std::optional<float> CooldownFill(const Frame& frame, const Simulation::AbilityContainer& slot,
                                  const RuntimePlayer& record, std::string_view caller) {
    const Simulation::AbilityData* ability = frame.Find(slot.Ability);
    const auto* rows = ability ? Config::Instance()->AbilityUpgradeData.Find(ability->Guid) : nullptr;
    if (!rows) return std::nullopt;

    float whole = 0;
    // A recorded level of 0 is looked up as level 1.
    if (const std::optional<int> level = record.AbilityLevel(ability->Guid)) {
        whole = Simulation::FirstRow(*rows, std::max(*level, 1)).Cooldown;
    } else if (slot.Ability == Simulation::kDummyAbility) {
        whole = 1;
    } else {
        // The whole cooldown stays 0 here, so the fill below is either empty or full.
        LogError("[{}] Unhandled ability: {}", caller, ability->Guid);
    }
    const float left = slot.Cooldown.AsFloat();
    // Without a whole cooldown there is nothing to divide by.
    if (whole <= 0) return left > 0 ? 0.0f : 1.0f;
    // With 2 left of 8 the fill is 0.75. More left than the whole, such as 10 of 8, is clamped to
    // 0.
    return Clamp01(1 - left / whole);
}

}  // namespace fizzwick

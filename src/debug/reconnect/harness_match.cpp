/*
 * Turns a scene name or a saved frame into a running session. The scene is looked up among the map
 * assets, a configuration is built around that map, and StartHarnessSession passes it to the
 * session runner, with the snapshot if there is one. Of a frame only the shape is read here, which
 * gives its arena and its number of bombers. Both the frame and the configuration are settled
 * before a running session is shut down, so a refused start leaves that session alone.
 */
#include "debug/reconnect/harness_match.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/log.h"
#include "engine/localization.h"
#include "framework/assets/asset_wrappers.h"
#include "framework/net/realtime.h"
#include "match/session/session_runner.h"
#include "simulation/assets/map_preset.h"
#include "simulation/frame.h"
#include "simulation/setup/match_setup.h"

namespace fizzwick::inline MatchReconnect {
namespace {

using Simulation::MapAsset;
using Simulation::RuntimeConfig;

// When several maps share a scene, the first one found stands for all of them. Null when none has
// it.
const MapAsset* FindMap(const std::string& mapScene) {
    for (const MapAsset* map : SimulationAssets()->All<MapAsset>()) {
        if (map->Scene == mapScene) return map;
    }
    return nullptr;
}

// Both the check of a frame and the new session count places through this, so they can't disagree
// about the room's size.
int RoomSlots(const services::Room& room) {
    return services::CapacityOf(room.settings.maxPlayers);
}

/// The eight tables of ability levels, as the balance files give them. Without them every ability would last no time
/// and cost none, and a punch would not move.
void SetUpgradeTables(RuntimeConfig& config) {
    // The first preset serves only to get a whole configuration built. Just its eight upgrade
    // tables are copied, so the map chosen by the caller stays. Without a preset the tables are
    // left as they were.
    const std::vector<const Simulation::MapPreset*> presets = SimulationAssets()->All<Simulation::MapPreset>();
    if (presets.empty()) return;
    const RuntimeConfig built = Simulation::BuildRuntimeConfig(Simulation::GameMode::Brawl, *presets.front(),
                                                               Simulation::MatchBalance::Load(), false);
    config.StunUpgrades = built.StunUpgrades;
    config.TriggerUpgrades = built.TriggerUpgrades;
    config.BuildUpgrades = built.BuildUpgrades;
    config.JumpUpgrades = built.JumpUpgrades;
    config.KickUpgrades = built.KickUpgrades;
    config.RemoteUpgrades = built.RemoteUpgrades;
    config.ShieldUpgrades = built.ShieldUpgrades;
    config.GhostUpgrades = built.GhostUpgrades;
}

}  // namespace

std::vector<std::string> HarnessMapScenes() {
    std::vector<std::string> scenes;
    for (const MapAsset* map : SimulationAssets()->All<MapAsset>()) {
        // Maps may share a scene, and FindMap would return the same one for each, so the scene is
        // listed once.
        if (std::ranges::find(scenes, map->Scene) == scenes.end()) scenes.push_back(map->Scene);
    }
    std::ranges::sort(scenes);
    return scenes;
}

std::string MapGuidOf(const std::string& mapScene) {
    const MapAsset* map = FindMap(mapScene);
    return map ? map->Guid : std::string();
}

std::optional<RuntimeConfig> HarnessConfigFor(const std::string& mapScene, int playerSlots) {
    const MapAsset* map = FindMap(mapScene);
    if (!map) {
        LogWarning("[Harness] No map has the scene \"{}\".", mapScene);
        return std::nullopt;
    }
    RuntimeConfig config;
    config.RecordingFlags = Simulation::RecordingFlags::Default;
    config.Map = map->Guid;
    // An Error from the tables or from the seeding ends as a warning and no configuration, not as
    // an exception in the caller's Update.
    try {
        SetUpgradeTables(config);
        // Every bomber reads its bot's number, which names it and seeds its draws, from these: one for each slot, of
        // which a new configuration has none.
        Simulation::SetSeed(config, config.Seed, playerSlots);
    } catch (const Error& error) {
        LogWarning("[Harness] Can't set up a match: {}", error.what());
        return std::nullopt;
    }
    return config;
}

std::string WhyNotResumable(ByteView frame) {
    const services::Room* room = Realtime().CurrentRoom();
    if (!room) return Translate("Harness/NotInRoom");
    try {
        const Simulation::Frame::SnapshotShape shape = Simulation::Frame::ShapeOf(frame);
        if (!SimulationAssets()->Find(shape.Map)) return Translate("Harness/UnknownArena");
        // With a frame of 3 bombers in a room for 4, the player is told both numbers, 3 and 4.
        if (shape.Bombers != RoomSlots(*room))
            return Translate("Harness/OtherRoomSize", shape.Bombers, RoomSlots(*room));
    } catch (const FormatError& error) {
        LogWarning("[Harness] {}", error.what());
        return Translate("Harness/Unreadable");
    }
    return {};
}

std::string MapSceneOf(ByteView frame) {
    try {
        const MapAsset* map = SimulationAssets()->Find(Simulation::Frame::ShapeOf(frame).Map);
        return map ? map->Scene : std::string();
    } catch (const FormatError&) {
        return {};
    }
}

bool StartHarnessSession(std::optional<lockstep::Snapshot> snapshot) {
    const services::Room* room = Realtime().CurrentRoom();
    if (!room) {
        LogWarning("[Harness] A match starts only in a room.");
        return false;
    }
    if (snapshot) {
        // Done first, because MapSceneOf below gives only an empty name for an unreadable frame,
        // without the reason.
        if (const std::string why = WhyNotResumable(snapshot->data); !why.empty()) {
            LogWarning("[Harness] Can't go on from the snapshot: {}", why);
            return false;
        }
    }
    // A resumed match goes on on its own arena, whatever the room was playing before.
    const std::string map =
        snapshot ? MapSceneOf(snapshot->data) : room->properties.Get<std::string>("MAP").value_or("");
    const int slots = RoomSlots(*room);
    std::optional<RuntimeConfig> config = HarnessConfigFor(map, slots);
    if (!config) return false;
    // Nothing past this point returns false: the map is known and the configuration is built.
    SessionRunner::ShutdownAll();
    // The snapshot is moved away here, so its scene has to be read before this call.
    SessionRunner::StartGame(NewGuid(), slots,
                             {.runtimeConfig = std::move(*config),
                              .mode = lockstep::SessionMode::Multiplayer,
                              .snapshot = std::move(snapshot)});
    return true;
}

}  // namespace fizzwick::inline MatchReconnect

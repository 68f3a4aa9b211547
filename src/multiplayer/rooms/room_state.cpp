// What RoomManager reads from a room and publishes in it, and the start of its match. Peers write all of it, so nothing
// that is read here is trusted.

#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/net/room_properties.h"
#include "framework/util/json_helper.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {
namespace {

using namespace services;

// One peer's list is cut to this length in GetPlayerProperties, so a single device can't use up
// the room's slots or inflate the session's player count.
constexpr size_t kMaxPlayersAtOneDevice = 4;

/// A session has one slot more than the match has robots.
constexpr int kSpectatorSlots = 1;

// A missing count reads as 0. The lower bound is negative because UpdateRoomSlots publishes slots
// minus taken without a floor: 4 slots with 5 taken are published as -1, and that must survive
// reading.
int SlotCount(const Properties& properties, std::string_view key) {
    return std::clamp(properties.Get<int32_t>(key).value_or(0), -kMaxRoomPlayers, kMaxRoomPlayers);
}

// A missing and an unreadable configuration both come back as nullopt and differ only in the log.
// Only FormatError is caught here; any other exception reaches the caller.
std::optional<RuntimeConfig> ReadRuntimeConfig(const Properties& properties) {
    const std::optional<Bytes> bytes = properties.Get<Bytes>(RoomKeys::RUNTIMECONFIG_KEY);
    if (!bytes) {
        LogInfo("[ROOM MANAGER] Config key not found");
        return std::nullopt;
    }
    try {
        return RuntimeConfig::FromByteArray(*bytes);
    } catch (const FormatError& error) {
        LogWarning("[ROOM MANAGER] Config is unreadable: {}", error.what());
        return std::nullopt;
    }
}

// Counts the expected users who are not in the room yet. Those who have arrived are counted
// through their player entries in UpdateRoomSlots, so nobody takes two slots: of 3 expected users
// with 1 present, 2 are counted here.
int UsersStillExpected(const Room& room) {
    const auto absent = [&](const std::string& userId) { return !room.FindUser(userId); };
    return static_cast<int>(std::ranges::count_if(room.settings.expectedUsers, absent));
}

/// A party's size does not follow the match.
bool HasFixedSize(const Room& room) {
    // The key's presence decides, not its value; even a value of false would mark a party.
    // SenderCheck tests the same key in the same way.
    return room.properties.Contains(RoomKeys::USINGFRIENDFEATURE_KEY);
}

}  // namespace

int RoomManager::GetSlotsLeft(const RoomListing& room) {
    return SlotCount(room.properties, SLOTSLEFT_KEY);
}

int RoomManager::GetMaxSlots(const RoomListing& room) {
    return SlotCount(room.properties, MAXSLOTS_KEY);
}

std::optional<RuntimeConfig> RoomManager::GetRoomRuntimeConfig(const RoomListing& room) {
    return ReadRuntimeConfig(room.properties);
}

int RoomManager::GetSlotsLeft() const {
    const Room* room = Realtime().CurrentRoom();
    return room ? SlotCount(room->properties, SLOTSLEFT_KEY) : 0;
}

int RoomManager::GetMaxSlots() const {
    const Room* room = Realtime().CurrentRoom();
    return room ? SlotCount(room->properties, MAXSLOTS_KEY) : 0;
}

std::optional<RuntimeConfig> RoomManager::GetRoomRuntimeConfig() const {
    const Room* room = Realtime().CurrentRoom();
    return room ? ReadRuntimeConfig(room->properties) : std::nullopt;
}

CustomArenaType RoomManager::GetArenaType() const {
    const std::optional<int32_t> number = RoomProperties::TryGetRoomProperty<int32_t>(ARENATYPE_KEY);
    if (!Realtime().InRoom()) {
        LogInfo("[RoomManager] Can't get the ARENATYPE key. Reason: Room is null");
    } else if (!number) {
        LogInfo("[RoomManager] Room does not contain the key: ARENATYPE");
    }
    // A peer may have written any number, so the cast result is usable only after the range test
    // below. It relies on the valid types lying without gaps between Small and Large.
    const auto type = static_cast<CustomArenaType>(number.value_or(-1));
    return type >= CustomArenaType::Small && type <= CustomArenaType::Large ? type : CustomArenaType::Invalid;
}

int RoomManager::GetCurrentRoomTimer() const {
    const std::optional<int32_t> seconds = RoomProperties::TryGetRoomProperty<int32_t>(ROOMTIMER_KEY);
    if (!Realtime().InRoom()) {
        LogInfo("[RoomManager] Trying to get a timer from a non-existing room");
    } else if (!seconds) {
        LogInfo("[RoomManager] Room doesn't have the property {}", ROOMTIMER_KEY);
    }
    // -1 stands for no timer, whether the room or the property is missing. A peer's negative
    // number is folded into it: -30 becomes -1, while 0 stays 0.
    return std::max(seconds.value_or(-1), -1);
}

// The list is a copy, so a caller can keep it while the room changes.
std::vector<RoomPlayer> RoomManager::GetAllPhotonPlayers() const {
    const Room* room = Realtime().CurrentRoom();
    return room ? room->players : std::vector<RoomPlayer>{};
}

std::vector<PlayerProperty> RoomManager::GetPlayerProperties(const RoomPlayer& player) {
    auto entries =
        JsonHelper::FromJson<PlayerProperty>(player.properties.Get<std::string>(LOCALPLAYERS_KEY).value_or(""));
    if (entries.size() > kMaxPlayersAtOneDevice) entries.resize(kMaxPlayersAtOneDevice);
    // Whether a player is local depends on which device reads the entry, so the value in the
    // peer's JSON is overwritten with what this client knows of the sender.
    for (PlayerProperty& entry : entries) entry.LocalPlayer = player.isLocal;
    return entries;
}

// Joins the lists of all devices in the order of the room's players. Its size is the number of
// people, not of connections: two devices with 2 and 1 players give 3 entries.
std::vector<PlayerProperty> RoomManager::GetAllPlayerProperties() const {
    std::vector<PlayerProperty> all;
    for (const RoomPlayer& player : GetAllPhotonPlayers()) {
        const std::vector<PlayerProperty> entries = GetPlayerProperties(player);
        if (entries.empty()) LogInfo("[RoomManager] Got empty localplayer list.");
        all.insert(all.end(), entries.begin(), entries.end());
    }
    return all;
}

std::optional<PlayerProperty> RoomManager::GetPlayerProperty(const std::string& userID) const {
    const Room* room = Realtime().CurrentRoom();
    if (!room || userID.empty()) {
        LogInfo("[RoomManager] Can't get player properties of user \"{}\". Reason: {} is null", userID,
                room ? "userID" : "Room");
        return std::nullopt;
    }
    const RoomPlayer* player = room->FindUser(userID);
    if (!player) return std::nullopt;
    const std::vector<PlayerProperty> entries = GetPlayerProperties(*player);
    // A device with several players is represented by its first entry.
    if (!entries.empty()) return entries.front();
    LogInfo("[RoomManager] Player has no properties.");
    return std::nullopt;
}

bool RoomManager::AllPlayersScenesReady() const {
    const Room* room = Realtime().CurrentRoom();
    const auto ready = [](const RoomPlayer& player) { return player.properties.Contains(SCENEREADY_KEY); };
    // A replay or a missing room counts as ready, so that nobody waits for peers who don't exist.
    // Otherwise every player must carry the key, whatever its value; one without it holds the
    // result at false.
    return IsReplayRunning() || !room || std::ranges::all_of(room->players, ready);
}

bool RoomManager::IsSpectator() const {
    return RoomProperties::TryGetPlayerProperty<bool>(Realtime().LocalPlayer(), SPECTATOR_KEY).value_or(false);
}

// Copies the room's published setup into this client's Config. The checks come before the write,
// so a refusal leaves Config as it was. A slot count below 1 covers both a missing property, which
// reads as 0, and a negative one.
bool RoomManager::AdoptRoomSetup() {
    std::optional<RuntimeConfig> config = GetRoomRuntimeConfig();
    const int slots = GetMaxSlots();
    if (!config || slots < 1) return false;
    // Whatever its master says, a room's match is played together.
    config->IsLocalGame = false;
    // An unknown arena doesn't stop the adoption; it is handed on as Invalid.
    Config::Instance()->SetRuntimeConfig(GetArenaType(), slots, std::move(*config));
    return true;
}

// Publishes the master's menu choices to the room. CurrentRoom is dereferenced below without a
// check, which relies on IsMaster being true only inside a room.
void RoomManager::UpdateRuntimeConfig() {
    // A tournament's room has its size and its configuration from the match handler, not from the menu.
    if (!Realtime().IsMaster() || RoomProperties::IsInTournamentRoom()) return;
    const Config& config = *Config::Instance();
    // For a party the room's player limit stays as it is, but its slots and configuration are
    // still published.
    if (!HasFixedSize(*Realtime().CurrentRoom())) {
        Realtime().ChangeRoomSettings({.maxPlayers = config.CurrentPlayerCount});
    }
    // The slots first, so that whoever hears of the configuration finds those that go with it.
    UpdateRoomSlots();
    if (!config.CurrentRuntimeConfig) return;
    Realtime().SetRoomProperties({{ARENATYPE_KEY, static_cast<int32_t>(config.CurrentArenaType)},
                                  {RUNTIMECONFIG_KEY, config.CurrentRuntimeConfig->ToByteArray()}});
}

// Publishes how many slots the room has and how many are open. It has to run again after a change
// to the expected users or the player lists, since the published number is computed only here.
void RoomManager::UpdateRoomSlots() {
    RealtimeClient& client = Realtime();
    if (!client.IsMaster()) return;
    // In a tournament the published maximum is read back and written unchanged, so the menu's
    // player count can't replace it.
    const int slots = RoomProperties::IsInTournamentRoom() ? GetMaxSlots() : Config::Instance()->CurrentPlayerCount;
    // With 4 slots, 1 expected user still absent and one device with 2 players, 3 are taken and 1
    // is left.
    const int taken = UsersStillExpected(*client.CurrentRoom()) + static_cast<int>(GetAllPlayerProperties().size());
    client.SetRoomProperties({{MAXSLOTS_KEY, slots}, {SLOTSLEFT_KEY, slots - taken}});
    // The settings are changed only when the listed keys differ, which spares the room a settings
    // change on each slot update.
    if (client.CurrentRoom()->settings.listedKeys != visibleRoomProperties_) {
        client.ChangeRoomSettings({.listedKeys = visibleRoomProperties_});
    }
    LogDebug("slots left set to: {}", slots - taken);
}

// An expected user who has left would again be counted as absent by UsersStillExpected and keep a
// slot. Removing the id frees that slot at the next UpdateRoomSlots; this method doesn't publish
// the new number itself.
void RoomManager::UpdateExpectedUsers(const RoomPlayer& toRemove) {
    if (!Realtime().IsMaster() || Realtime().CurrentRoom()->settings.expectedUsers.empty()) return;
    Realtime().ChangeRoomSettings({.noLongerExpected = toRemove.userId});
}

void RoomManager::CloseRoom() {
    if (!Realtime().InRoom()) return LogWarning("[RoomManager] Cannot close room. Reason: room is null.");
    RoomProperties::SetRoomProperty(ROOMCLOSED_KEY, true);
}

void RoomManager::SetStartGameProperty() {
    if (!Realtime().InRoom()) {
        return LogWarning("[RoomManager] Can't set \"{}\" property. Reason: Room is null", STARTGAME_KEY);
    }
    // The server would refuse it too.
    if (!Realtime().IsMaster()) {
        return LogWarning("[RoomManager] Can't set \"{}\" property. Reason: Not the master", STARTGAME_KEY);
    }
    RoomProperties::SetRoomProperty(STARTGAME_KEY, true);
}

bool RoomManager::StartMatch(std::optional<lockstep::Snapshot> snapshot) {
    // A client in a room that isn't its master takes the setup from the room; the master, or a
    // client outside a room, uses its own Config.
    const bool follows = Realtime().InRoom() && !Realtime().IsMaster();
    // This must stay a reference: AdoptRoomSetup, called in the condition below, may replace the
    // configuration, and a copy taken here would still hold the old one.
    const std::optional<RuntimeConfig>& config = Config::Instance()->CurrentRuntimeConfig;
    // The order matters. Adoption runs first, and only then are the configuration's presence and
    // its IsLocalGame examined. A match that isn't local also needs a room.
    if ((follows && !AdoptRoomSetup()) || !config || (!config->IsLocalGame && !Realtime().InRoom())) {
        LogWarning("[RoomManager] Can't start the match. Reason: No configuration, or no room for it.");
        return false;
    }
    const SessionMode mode = config->IsLocalGame ? SessionMode::Local : SessionMode::Multiplayer;
    SessionRunner::StartGame(Realtime().LocalPlayer().nickname, SessionPlayerCount(),
                             {*config, mode, std::move(snapshot)});
    return true;
}

// The configuration is dereferenced unchecked, so it must be present, as StartMatch makes sure
// before calling.
int RoomManager::SessionPlayerCount() const {
    const Config& config = *Config::Instance();
    const bool bots = config.CurrentRuntimeConfig->EnableBots;
    const int localPlayers = static_cast<int>(LocalRuntimePlayerManager::Instance()->Players.size());
    // A local session gets no spectator slot. Bots fill it up to the chosen player count; without
    // them it has as many players as this device.
    if (config.CurrentRuntimeConfig->IsLocalGame) return bots ? config.CurrentPlayerCount : localPlayers;
    // Without bots a robot for every player of every device, not one for each device in the room.
    return (bots ? GetMaxSlots() : static_cast<int>(GetAllPlayerProperties().size())) + kSpectatorSlots;
}

}  // namespace fizzwick

#pragma once

#include <string>
#include <vector>

namespace fizzwick {

/// Every key of a room's or a player's properties. A flag is written as true and tested by its presence.
struct RoomKeys {
    // Of a room, from its creation.

    /// Flag: matchmaking never enters.
    static constexpr const char* CUSTOM_KEY = "CUSTOM";
    /// Text: what others type to join a custom room.
    static constexpr const char* ROOMTAG_KEY = "ROOMTAG";
    /// Text of four digits. Matchmaking never enters.
    static constexpr const char* PASSCODE_KEY = "PASSCODE";
    /// Text: the name of the room where a custom room's players meet after their match.
    static constexpr const char* CUSTOMREMATCHROOM_KEY = "CUSTOMREMATCHROOM";
    /// Flag: a party's room.
    static constexpr const char* USINGFRIENDFEATURE_KEY = "USINGFRIENDFEATURE";
    /// Text: a title for room lists.
    static constexpr const char* ROOMNAME_KEY = "ROOMNAME";

    // Of a room, kept up by its master.

    /// Bytes: the RuntimeConfig.
    static constexpr const char* RUNTIMECONFIG_KEY = "RUNTIMECONFIG";
    /// int32: the CustomArenaType.
    static constexpr const char* ARENATYPE_KEY = "ARENATYPE";
    /// int32: the robots of the match, and how many of those are neither taken nor held. That may be negative.
    static constexpr const char* MAXSLOTS_KEY = "MAXSLOTS";
    static constexpr const char* SLOTSLEFT_KEY = "SLOTSLEFT";
    /// int32: the seconds of the lobby's or the party's countdown.
    static constexpr const char* ROOMTIMER_KEY = "ROOMTIMER";
    /// Text: a nickname.
    static constexpr const char* ROOMMASTER_KEY = "ROOMMASTER";
    /// Flag: matchmaking and joins by tag pass the room over.
    static constexpr const char* ROOMCLOSED_KEY = "ROOMCLOSED";
    /// Flag: a custom room's owner has pressed Start.
    static constexpr const char* STARTGAME_KEY = "STARTGAME";
    /// Flag, deleted again at once: a custom room waits for nobody any more.
    static constexpr const char* ALLPLAYERSARRIVED_KEY = "ALLPLAYERSARRIVED";
    /// bool: everybody's match scene is ready.
    static constexpr const char* GAMERUNNING_KEY = "GAMERUNNING";

    /// The room's keys that only its master may change, which the server holds to: all those above. A tournament's
    /// are written by whoever starts the game session.
    static std::vector<std::string> MastersOnly() {
        return {CUSTOM_KEY,     ROOMTAG_KEY,       PASSCODE_KEY,   CUSTOMREMATCHROOM_KEY, USINGFRIENDFEATURE_KEY,
                ROOMNAME_KEY,   RUNTIMECONFIG_KEY, ARENATYPE_KEY,  MAXSLOTS_KEY,          SLOTSLEFT_KEY,
                ROOMTIMER_KEY,  ROOMMASTER_KEY,    ROOMCLOSED_KEY, STARTGAME_KEY,         ALLPLAYERSARRIVED_KEY,
                GAMERUNNING_KEY};
    }

    // Of a tournament's room, all int64.

    static constexpr const char* TOURNAMENTID_KEY = "TOURNAMENTID";
    static constexpr const char* TOURNAMENTMATCHID_KEY = "TOURNAMENTMATCHID";
    static constexpr const char* TOURNAMENSESSIONID_KEY = "SESSIONID";

    // Of a player.

    /// Text: a JSON list with a PlayerProperty for each player at that device.
    static constexpr const char* LOCALPLAYERS_KEY = "LOCALPLAYERS";
    /// Flags, forgotten with the room: the match scene has loaded, and the player's records are in the simulation.
    static constexpr const char* SCENEREADY_KEY = "SCENEREADY";
    static constexpr const char* PLAYERDATASET_KEY = "PLAYERDATASET";
    /// bool.
    static constexpr const char* SPECTATOR_KEY = "SPECTATOR";
    /// The tournament service's user (int64) and team (uint8).
    static constexpr const char* QZUSERID_KEY = "QZUSERID";
    static constexpr const char* QZTEAMID_KEY = "QZTEAMID";
};

}  // namespace fizzwick

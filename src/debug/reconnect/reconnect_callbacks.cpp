/*
 * Notes the room's name whenever a match starts, afresh or from a snapshot, for SnapshotJoinRoom
 * to fall back on. When the match is destroyed, the load state and the starter's flags are reset
 * before another one uses them.
 */
#include "debug/reconnect/reconnect_callbacks.h"

#include "debug/reconnect/snapshot_game_starter.h"
#include "engine/scene.h"
#include "framework/net/realtime.h"
#include "match/session/frame_setup.h"

namespace fizzwick::inline MatchReconnect {
namespace {

void RememberRoom() {
    if (const services::Room* room = Realtime().CurrentRoom()) FrameSetup::SetLastRoom(room->name);
}

}  // namespace

void ReconnectCallbacks::OnGameStart(MatchGame&) {
    RememberRoom();
}

void ReconnectCallbacks::OnGameStartFromSnapshot(MatchGame&, int) {
    RememberRoom();
}

void ReconnectCallbacks::OnGameDestroyed(MatchGame&) {
    FrameSetup::Instance()->ResetLoadGameSetup();
    if (const Ref<SnapshotGameStarter> starter = SnapshotGameStarter::Instance()) starter->ResetStarter();
}

}  // namespace fizzwick::inline MatchReconnect

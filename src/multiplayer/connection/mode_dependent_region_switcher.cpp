/*
 * Moves a connected client to the ranked region when the gameplay status becomes Ranked, and to
 * its best region when it leaves Ranked; other changes of status do nothing.
 */
#include "multiplayer/connection/mode_dependent_region_switcher.h"

#include "framework/core/events.h"
#include "framework/net/realtime.h"
#include "multiplayer/connection/photon_init_manager.h"

namespace fizzwick {
namespace {

constexpr services::Region kRankedRegion = services::Region::eu;

}  // namespace

void ModeDependentRegionSwitcher::OnEnable() {
    Listen(Events::Instance()->OnGameplayStatusChange, OnGameModeSet);
}

void ModeDependentRegionSwitcher::OnGameModeSet(GameplayStatus oldGameplayStatus, GameplayStatus newGameplayStatus) {
    const bool entering = newGameplayStatus == GameplayStatus::Ranked;
    if (!Realtime().IsConnected() || (!entering && oldGameplayStatus != GameplayStatus::Ranked)) return;
    const services::Region region = entering ? kRankedRegion : Realtime().BestRegion();
    // A change of region disconnects first, so it is spared when the client is already there.
    if (Realtime().CurrentRegion() != region) PhotonInitManager::Instance()->ChangeRegion(region);
}

}  // namespace fizzwick

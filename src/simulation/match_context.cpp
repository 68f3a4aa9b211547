/*
 * Turns a session, its configuration and the loaded assets into the context of a match, and throws
 * when the rules could not run on them. The factory decodes the configuration bytes and hands them
 * to the constructor, which checks them before it stores them. The grid, the spawn cells and the
 * bot data are then built from the members set before them, so the order of the members in the
 * class matters.
 */
#include "simulation/match_context.h"

#include "simulation/frame.h"
#include "simulation/systems/system_setup.h"

namespace fizzwick::Simulation {
namespace {

// The session is validated first, because its player count is then used to judge the
// configuration. This runs as config_ is initialised, so the bounds never see an unchecked size.
RuntimeConfig Playable(RuntimeConfig config, const lockstep::SessionConfig& session) {
    session.Validate();
    config.CheckPlayable(session.PlayerCount);
    return config;
}

template <class T>
const T& Require(const lockstep::AssetDatabase& assets, KnownAsset<T> asset) {
    const T* found = assets.Find<T>(asset.Guid);
    if (!found) throw FormatError("the asset \"{}\" is missing, or of another kind", asset.Guid);
    return *found;
}

/// Priority cells come first, the last of them foremost. One off the grid would put a bomber where nothing can reach
/// it, and is left out.
std::vector<MapLayoutCell> FindSpawnCells(const std::vector<MapLayoutCell>& layout, GridBounds bounds) {
    std::vector<MapLayoutCell> spawns;
    for (const MapLayoutCell& cell : layout) {
        if (cell.Content != CellContent::PlayerSpawn) continue;
        // Layout cells are relative to the centre. On a 13 by 11 grid the centre is (6, 5), so
        // (-6, -5) lands on (0, 0), while (7, 0) lands on X 13 and is dropped.
        if (bounds.OutOfBounds(bounds.Centre() + Point{cell.X, cell.Y})) continue;
        // Inserting at the front reverses the priority cells: P1, a, P2, b ends up as P2, P1, a,
        // b.
        spawns.insert(cell.IsPrioritySpawnPoint ? spawns.begin() : spawns.end(), cell);
    }
    return spawns;
}

}  // namespace

MatchContext::MatchContext(const lockstep::SessionConfig& session, RuntimeConfig runtimeConfig, SharedAssets assets)
    : FrameContext(session),
      config_(Playable(std::move(runtimeConfig), session)),
      assets_(std::move(assets)),
      settings_(Require(*assets_, kSettings)),
      bounds_(config_.GridWidth, config_.GridHeight),
      spawnCells_(FindSpawnCells(config_.MapLayoutData, bounds_)),
      systems_(CreateSystems()),
      broadphase_(bounds_),
      botGrid_(bounds_),
      botRecords_(settings_) {
    // The results are dropped; the calls are made for their exception, so a missing ability or
    // power-up stops the match before its first frame.
    Require(*assets_, kDummyAbility);
    for (const auto& ability : kAbilities) Require(*assets_, ability);
    for (const auto& powerUp : {kAddRange, kAddCapacity, kAddSpeed}) Require(*assets_, powerUp);
}

std::unique_ptr<lockstep::FrameBase> MatchContext::CreateFrame() {
    return std::make_unique<Frame>(*this);
}

lockstep::GameFactory CreateGameFactory(SharedAssets assets) {
    return [assets = std::move(assets)](const lockstep::SessionConfig& session, ByteView runtimeConfig) {
        return std::make_unique<MatchContext>(session, RuntimeConfig::FromByteArray(runtimeConfig), assets);
    };
}

}  // namespace fizzwick::Simulation

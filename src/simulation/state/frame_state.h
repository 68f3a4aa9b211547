#pragma once

#include <map>
#include <memory>
#include <vector>

#include "simulation/runtime_player.h"
#include "simulation/state/bomb.h"
#include "simulation/state/entity_pool.h"
#include "simulation/state/globals.h"
#include "simulation/state/vuzora_vad.h"

namespace fizzwick::Simulation {

struct Entities {
    EntityPool<VuzoraVad> Bombers;
    EntityPool<Bomb> Bombs;

    void Describe(auto& field) {
        field("VuzoraVad", Bombers.Slots);
        field("Bomb", Bombs.Slots);
        field("VuzoraVadHeader", Bombers.Header);
        field("BombHeader", Bombs.Header);
    }
};

static_assert(std::is_trivially_copyable_v<Globals> && std::is_trivially_copyable_v<Entities> &&
                  std::is_trivially_copyable_v<CellData>,
              "Rollback copies these as raw memory");

/// By player index.
using PlayerDataMap = std::map<int, RuntimePlayerData>;

/// All that differs from one tick to the next.
struct FrameState {
    /// Shared with the frames that this one was copied from and to, and so replaced rather than changed.
    std::shared_ptr<const PlayerDataMap> players;
    Globals globals;
    Entities entities;
    /// Row by row from the bottom left.
    std::vector<CellData> grid;
};

/// Throws FormatError unless the rules could go on from this state in the match of `f`.
void CheckFrameState(const FrameState& state, const Frame& f);

}  // namespace fizzwick::Simulation

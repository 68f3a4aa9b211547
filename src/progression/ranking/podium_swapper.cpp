/*
 * Fills a fixed row of positions with copies of the podiums around one tier. SwapPodium can run
 * again for another tier, since each position is cleared of the named podium before the new one
 * gets that same name.
 */
#include "progression/ranking/podium_swapper.h"

#include "engine/scene.h"
#include "framework/util/node_helpers.h"
#include "progression/ranking/ranking_util.h"

namespace fizzwick {

void PodiumSwapper::Describe(Fields& fields) {
    fields.Required("PodiumByRank", podiumByRank_);
    fields.Required("PodiumPositions", podiumPositions_);
    fields.Optional("toReplace", toReplace_);
    fields.Optional("spread", spread_);
}

void PodiumSwapper::SwapPodium(int rank) const {
    // The window has 2 * spread + 1 items, and there must be as many positions. With a spread of
    // 1, rank 0 gives {empty, podium 0, podium 1}, and the empty item hides the left position.
    const std::vector<Ref<Node>> podiums = ListExtensions::GetAroundWithDefault(podiumByRank_, rank, spread_);
    if (podiums.size() != podiumPositions_.size()) {
        return LogError("Numer of podiums to display and number of positions to display podium onto are different");
    }
    for (size_t i = 0; i < podiums.size(); ++i) {
        Node& position = TransformEx::Clear(*podiumPositions_[i], toReplace_);
        if (podiums[i]) Instantiate(podiums[i], position)->SetName(toReplace_);
        position.SetActive(static_cast<bool>(podiums[i]));
    }
}

}  // namespace fizzwick

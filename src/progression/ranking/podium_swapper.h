#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace fizzwick {

/// A row of podiums: that of one tier in the middle, between those of the tiers below and above.
class PodiumSwapper : public Component {
public:
    void Describe(Fields& fields) override;
    void SwapPodium(int rank) const;

private:
    std::vector<Ref<Node>> podiumByRank_;
    /// From left to right.
    std::vector<Ref<Node>> podiumPositions_;
    /// The name that a placed podium gets.
    std::string toReplace_ = "Podium";
    int spread_ = 1;
};

}  // namespace fizzwick

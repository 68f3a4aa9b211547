#pragma once

#include <array>
#include <cstdint>

#include "lockstep/asset.h"
#include "lockstep/fp.h"

namespace fizzwick::lockstep {

class HFSMRoot;

/// Where one bot stands in its state machine (hfsm.h). Plain data: it lives in the frame.
struct HFSMData {
    static constexpr int kMaxDepth = 4;

    AssetRef<HFSMRoot> Root;
    /// The innermost state, counted from 1; 0 is none.
    int32_t CurrentState = 0;
    /// The time spent in the current state and in each around it, outermost first.
    std::array<FP, kMaxDepth> Times{};

    bool HasState() const { return CurrentState != 0; }

    void Describe(auto& field) {
        field("Root", Root);
        field("CurrentState", CurrentState);
        field("Times", Times);
    }
};

}  // namespace fizzwick::lockstep

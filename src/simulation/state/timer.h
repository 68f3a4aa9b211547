#pragma once

#include "simulation/types.h"

namespace fizzwick::Simulation {

/// Seconds that the owning system counts up or down while StartTimer is set.
struct Timer {
    bool StartTimer = false;
    FP Time;

    void Start(FP seconds) { *this = {true, seconds}; }

    /// True in the tick in which a running timer runs out, which stops it at 0.
    bool CountDown(FP deltaTime) {
        if (!StartTimer) return false;
        Time -= deltaTime;
        if (Time > 0) return false;
        *this = {};
        return true;
    }

    void Describe(auto& field) {
        field("StartTimer", StartTimer);
        field("Time", Time);
    }
};

}  // namespace fizzwick::Simulation

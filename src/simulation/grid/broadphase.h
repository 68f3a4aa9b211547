#pragma once

#include <vector>

#include "simulation/state/vuzora_vad.h"

namespace fizzwick::Simulation {

/// Which living bombers stand in which cell. All frames of a session share one, which is sound because every tick
/// refills it before anything reads it.
class Broadphase {
public:
    explicit Broadphase(GridBounds bounds) : bounds_(bounds), counts_(bounds.CellCount()) {
        entries_.reserve(VuzoraVad::MAX_COUNT);
    }

    void Reset() {
        for (const Entry& entry : entries_) counts_[bounds_.IndexOf(entry.point)] = 0;
        entries_.clear();
    }

    /// A bomber off the grid is left out.
    void Add(const VuzoraVad& man) {
        const Point point = bounds_.NearestPoint(man.Position());
        if (bounds_.OutOfBounds(point)) return;
        entries_.push_back({point, man.EntityRef()});
        ++counts_[bounds_.IndexOf(point)];
    }

    int GetEntityCountInCell(Point point) const {
        return bounds_.OutOfBounds(point) ? 0 : counts_[bounds_.IndexOf(point)];
    }

    /// Calls back for each bomber in the cell, in the order of their entry.
    void Execute(Point point, std::invocable<EntityRefVuzoraVad> auto&& callback) const {
        if (GetEntityCountInCell(point) == 0) return;
        for (const Entry& entry : entries_) {
            if (entry.point == point) callback(entry.man);
        }
    }

private:
    struct Entry {
        Point point;
        EntityRefVuzoraVad man;
    };

    GridBounds bounds_;
    std::vector<uint8_t> counts_;
    std::vector<Entry> entries_;
};

}  // namespace fizzwick::Simulation

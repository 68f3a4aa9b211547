/*
 * Applies a collected power-up to a bomber: each override first raises the event through
 * PowerUpData::Apply, then changes one stat and the matching count in Pinata. Increase and
 * Decrease hold the rules for the limits, so stat and count move together or not at all.
 */
#include "simulation/assets/power_ups.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

template <class Number>
void Increase(Number& value, Number amount, int& collected, int cap) {
    // A cap below 1 means no limit. With a cap of 3, the fourth item changes neither value nor
    // count, though its event has already been raised.
    if (cap >= 1 && collected >= cap) return;
    value += amount;
    ++collected;
}

template <class Number>
void Decrease(Number& value, Number amount, int& collected) {
    // A value of exactly 1 is left alone, and so is the count.
    if (value == 1) return;
    value -= amount;
    --collected;
}

}  // namespace

template <class Number>
void PowerUpWithAmount<Number>::Members(JsonMembers& member) {
    member("Amount", Amount);
}

// The header declares these two as extern, so this is where their code comes from. They must
// follow the definition of Members, or it would not be instantiated. Another Number type needs a
// line in both places.
template struct PowerUpWithAmount<int>;
template struct PowerUpWithAmount<FP>;

void PowerUpData::Apply(Frame& f, VuzoraVad& man) const {
    f.Events().PowerUpCollected(man.EntityRef(), this);
}

void IncreaseRange::Apply(Frame& f, VuzoraVad& man) const {
    PowerUpData::Apply(f, man);
    Increase(man.Fields.BombReach, Amount, man.Pinata.RangeCount, f.RuntimeConfig().PowerUpConfig.BombRangeCap);
}

void IncreaseBombCapacity::Apply(Frame& f, VuzoraVad& man) const {
    PowerUpData::Apply(f, man);
    Increase(man.Fields.MaxBombs, Amount, man.Pinata.CapacityCount, f.RuntimeConfig().PowerUpConfig.BombCapacityCap);
}

void IncreaseSpeed::Apply(Frame& f, VuzoraVad& man) const {
    PowerUpData::Apply(f, man);
    Increase(man.Fields.Speed, Amount, man.Pinata.SpeedCount, f.RuntimeConfig().PowerUpConfig.SpeedCap);
}

void DecreaseRange::Apply(Frame& f, VuzoraVad& man) const {
    PowerUpData::Apply(f, man);
    Decrease(man.Fields.BombReach, Amount, man.Pinata.RangeCount);
}

void DecreaseBombCapacity::Apply(Frame& f, VuzoraVad& man) const {
    PowerUpData::Apply(f, man);
    Decrease(man.Fields.MaxBombs, Amount, man.Pinata.CapacityCount);
}

void DecreaseSpeed::Apply(Frame& f, VuzoraVad& man) const {
    PowerUpData::Apply(f, man);
    Decrease(man.Fields.Speed, Amount, man.Pinata.SpeedCount);
}

}  // namespace fizzwick::Simulation

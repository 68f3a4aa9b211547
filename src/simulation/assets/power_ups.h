/*
 * Declares power-ups as assets that act through one virtual call, Apply, so a caller needs no
 * knowledge of the concrete kind. The kinds differ in the stat they change and in whether its
 * number is whole or fixed-point.
 */
#pragma once

// What a bomber gets from a power-up. The game drops only the three that increase.

#include "simulation/types.h"

namespace fizzwick::Simulation {

struct PowerUpData : lockstep::AssetObject {
    /// Raises EventPowerUpCollected.
    virtual void Apply(Frame& f, VuzoraVad& man) const;
};

template <class Number>
struct PowerUpWithAmount : PowerUpData {
    // Added or subtracted as it is, so the decreasing kinds take a positive number too. At zero,
    // an increase below its cap still counts the item.
    Number Amount{};

    void Members(JsonMembers& member) override;
};

extern template struct PowerUpWithAmount<int>;
extern template struct PowerUpWithAmount<FP>;

struct IncreaseRange final : PowerUpWithAmount<int> {
    void Apply(Frame& f, VuzoraVad& man) const override;
};

struct IncreaseBombCapacity final : PowerUpWithAmount<int> {
    void Apply(Frame& f, VuzoraVad& man) const override;
};

struct IncreaseSpeed final : PowerUpWithAmount<FP> {
    void Apply(Frame& f, VuzoraVad& man) const override;
};

struct DecreaseRange final : PowerUpWithAmount<int> {
    void Apply(Frame& f, VuzoraVad& man) const override;
};

struct DecreaseBombCapacity final : PowerUpWithAmount<int> {
    void Apply(Frame& f, VuzoraVad& man) const override;
};

struct DecreaseSpeed final : PowerUpWithAmount<FP> {
    void Apply(Frame& f, VuzoraVad& man) const override;
};

}  // namespace fizzwick::Simulation

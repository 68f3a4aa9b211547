#pragma once

// What the rules take from the lockstep layer, and the names of the assets that they ask for.

#include <array>
#include <string_view>

#include "lockstep/asset.h"
#include "lockstep/fp.h"
#include "lockstep/player.h"

namespace fizzwick::Simulation {

using lockstep::AssetRef;
using lockstep::Button;
using lockstep::FP;
using lockstep::FPVector2;
using lockstep::PlayerRef;

class Frame;
struct Entity;
struct VuzoraVad;
struct Bomb;

struct AbilityData;
struct MapAsset;
struct PowerUpData;
struct VuzoraVadSettings;

using AssetRefAbilityData = AssetRef<AbilityData>;
using AssetRefPowerUpData = AssetRef<PowerUpData>;
using AssetRefVuzoraVadSettings = AssetRef<VuzoraVadSettings>;

/// An asset that the code knows by name. It converts to a reference, and compares with one.
template <class T>
struct KnownAsset : AssetRef<T> {
    constexpr explicit KnownAsset(std::string_view guid) : AssetRef<T>(guid), Guid(guid) {}

    std::string_view Guid;
};

inline constexpr KnownAsset<AbilityData> kStunAbility("stun-ability");
inline constexpr KnownAsset<AbilityData> kShieldAbility("shield-ability");
inline constexpr KnownAsset<AbilityData> kKickAbility("kick-ability");
inline constexpr KnownAsset<AbilityData> kTriggerAbility("trigger-ability");
inline constexpr KnownAsset<AbilityData> kRemoteAbility("remote-ability");
inline constexpr KnownAsset<AbilityData> kBuildAbility("build-ability");
inline constexpr KnownAsset<AbilityData> kJumpAbility("jump-ability");
inline constexpr KnownAsset<AbilityData> kGhostAbility("ghost-ability");
/// An empty slot.
inline constexpr KnownAsset<AbilityData> kDummyAbility("dummy-ability");

/// The eight, in the order in which a block draws from them.
inline constexpr std::array kAbilities = {kBuildAbility,   kJumpAbility, kShieldAbility, kStunAbility,
                                          kTriggerAbility, kKickAbility, kRemoteAbility, kGhostAbility};

inline constexpr KnownAsset<PowerUpData> kAddRange("add-range");
inline constexpr KnownAsset<PowerUpData> kAddCapacity("add-capacity");
inline constexpr KnownAsset<PowerUpData> kAddSpeed("add-speed");

inline constexpr KnownAsset<VuzoraVadSettings> kSettings("settings");

}  // namespace fizzwick::Simulation

#pragma once

// The cells of the arena. They are values: copy one out of the frame, change it, and write it back with SetCell.

#include "simulation/grid/point.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick::Simulation {

/// PlayerSpawn, DeathZoneEndPoint and Waypoint mark places in a layout; a built grid never holds them.
enum class CellContent : int32_t {
    None,
    FixedBlock,
    DestructibleBlock,
    Bomb,
    PowerUp,
    BuiltBlock,
    Ability,
    PlayerSpawn,
    DeathZone,
    DeathZoneEndPoint,
    Waypoint,
};

/// Invalid is a hole, a wiped cell, or off the grid.
enum class CellType : int32_t { Invalid, Floor, ConveyorBelt, ConveyorBeltSwitch };

enum class ItemType : int32_t { None, Range, Capacity, Speed };

struct CellReferences {
    /// The bomb that lies here, or the one whose flame has just cleared the cell and spares what it uncovered.
    EntityRefBomb Bomb;
    AssetRefPowerUpData PowerUpData;
    AssetRefAbilityData AbilityData;

    bool operator==(const CellReferences&) const = default;

    void Describe(auto& field) {
        field("Bomb", Bomb);
        field("PowerUpData", PowerUpData);
        field("AbilityData", AbilityData);
    }
};

/// The operations that take a mutable frame change this copy and write it back.
struct CellData {
    CellReferences Data;
    Direction PrimaryDirection = Direction::None;
    Direction SecondaryDirection = Direction::None;
    CellContent Content = CellContent::None;
    CellType Type = CellType::Invalid;
    Simulation::Point Point;
    int32_t AreaID = 0;

    /// The cell of every point off the grid.
    static constexpr CellData Invalid() { return {.Point = {-1000, -1000}}; }

    bool IsValid() const { return Type != CellType::Invalid; }
    bool HoldsPickUp() const { return Content == CellContent::PowerUp || Content == CellContent::Ability; }
    bool IsBreakable() const { return Content == CellContent::DestructibleBlock || Content == CellContent::BuiltBlock; }

    /// Which way a belt runs at present.
    Direction GetCurrentDirection(const Frame& f) const;

    /// Whether a bomber, or else the given bomb, may enter. Forgets a bomb that no longer exists on the way.
    bool Movable(Frame& f, EntityRefBomb bombRef = {}) {
        if (!IsValid() || Content == CellContent::DeathZone) return false;
        if (HoldsPickUp()) return true;
        if (!Data.Bomb.IsNone()) CheckBombValidity(f);
        if (bombRef.IsNone()) return Content == CellContent::None;
        if (!Data.Bomb.IsNone() && Data.Bomb != bombRef) return false;
        return Content == CellContent::None || Content == CellContent::Bomb;
    }

    /// Empties the cell. Its references stay.
    void Reset(Frame& f);

    /// Draws what a block leaves behind when the bomb's flame breaks it.
    void Loot(Frame& f, const Simulation::Bomb& bomb);

    void SpawnAbility(Frame& f, AssetRefAbilityData ability);
    void SpawnPowerUp(Frame& f, ItemType itemType);
    /// Of a kind drawn at random, which may be None.
    void SpawnPowerUp(Frame& f);

    bool operator==(const CellData&) const = default;

    void Describe(auto& field) {
        field("PrimaryDirection", PrimaryDirection);
        field("SecondaryDirection", SecondaryDirection);
        field("Content", Content);
        field("Type", Type);
        field("AreaID", AreaID);
        field("Data", Data);
        field("Point", Point);
    }

private:
    void CheckBombValidity(Frame& f);
    bool TryCreateRandomPowerUp(const Frame& f, FP luck);
    bool TryCreateRandomAbility(Frame& f, FP luck);
    bool CreateCertainPowerUp(Frame& f, FP luck);
};

/// The slots after the filled ones are all zero, and so of type Invalid.
struct CellsContainer {
    static constexpr int CellDatasSize = 200;

    std::array<CellData, CellDatasSize> CellDatas{};

    void Describe(auto& field) { field("CellDatas", CellDatas); }
};

/// One cell of an authored arena. X and Y count from the centre of the grid.
struct MapLayoutCell {
    CellType Type = CellType::Invalid;
    CellContent Content = CellContent::None;
    Direction PrimaryDirection = Direction::None;
    Direction SecondaryDirection = Direction::None;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AreaID = 0;
    /// No part of the byte form, and so lost on the way into a session.
    bool IsPrioritySpawnPoint = false;

    bool operator==(const MapLayoutCell&) const = default;

    void Describe(auto& field) {
        field("Type", Type);
        field("Content", Content);
        field("PrimaryDirection", PrimaryDirection);
        field("SecondaryDirection", SecondaryDirection);
        field("X", X);
        field("Y", Y);
        field("AreaID", AreaID);
    }
};

}  // namespace fizzwick::Simulation

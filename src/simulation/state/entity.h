#pragma once

// What bombers and bombs have in common: a slot in a pool, a place in the world and a look.

#include "simulation/grid/point.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick::Simulation {

enum EntityFlags : int32_t { kActive = 1, kDestroyPending = 2, kCulled = 4, kNotCullable = 8 };

struct EntityHeader {
    static constexpr int kNoSlot = -1;

    int32_t Flags = 0;
    EntityRef Ref;
    /// The neighbours in the list of used slots. Next also links the free ones.
    int32_t Prev = kNoSlot;
    int32_t Next = kNoSlot;

    bool IsLive() const { return (Flags & (kActive | kDestroyPending)) == kActive; }

    void Describe(auto& field) {
        field("Flags", Flags);
        field("Ref", Ref);
        field("Next", Next);
        field("Prev", Prev);
    }
};

struct Transform2D {
    FPVector2 Position;
    /// In radians, anticlockwise from Up.
    FP Rotation;

    void Describe(auto& field) {
        field("Position", Position);
        field("Rotation", Rotation);
    }
};

struct Movement {
    static constexpr Point kNoTurn = {1000, 1000};

    /// None while standing.
    Direction LastDirection = Direction::None;
    /// The cell of the last turn.
    Point LastDirectionChange;

    FPVector2 MovementDirection() const { return ToVector(Offset(LastDirection)); }

    void Describe(auto& field) {
        field("LastDirection", LastDirection);
        field("LastDirectionChange", LastDirectionChange);
    }
};

/// EnumName gives the name of the template that shows the entity.
enum class ViewTemplate : int32_t { None, VuzoraVad, Bomb, TriggerBomb, RemoteBomb };

struct Entity {
    EntityHeader Header;
    Simulation::Transform2D Transform2D;
    Simulation::Movement Movement;
    Simulation::ViewTemplate ViewTemplate{};

    EntityTypes Type() const { return Header.Ref.Type; }
    int EntityIndex() const { return Header.Ref.Index; }

    FPVector2& Position() { return Transform2D.Position; }
    FPVector2 Position() const { return Transform2D.Position; }

    // Null for the other kind.
    const VuzoraVad* CastToVuzoraVad() const;
    const Bomb* CastToBomb() const;

    /// Faces the direction of the last step, if there was one.
    void UpdateRotation();
};

}  // namespace fizzwick::Simulation

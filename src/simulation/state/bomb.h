#pragma once

#include "simulation/grid/cell.h"
#include "simulation/state/entity.h"

namespace fizzwick::Simulation {

struct BombFields {
    /// The ticks left on the fuse; once Exploding, the ticks since.
    int32_t TTL = 0;
    bool Exploding = false;
    bool Kickable = false;
    /// Sliding after a kick, or being steered.
    bool Moving = false;
    bool TriggeredBySuddenDeath = false;
    Direction MoveDirection = Direction::None;
    FP Speed;
    FP StunDuration;
    /// The arms of the flame that still grow.
    DirectionByte Directions;
    /// How many cells burn on each side. The left one is -1 for a bomb on a wiped cell.
    Point ReachLeftDown;
    Point ReachRightUp;
    /// The length of the flame plus one.
    int32_t Power = 0;
    CellContent PreviousCellContent = CellContent::None;
    EntityRefVuzoraVad Owner;
    AssetRefVuzoraVadSettings Settings;
    EntityRefVuzoraVad kickedBy;

    void Describe(auto& field) {
        field("TTL", TTL);
        field("Exploding", Exploding);
        field("Kickable", Kickable);
        field("Moving", Moving);
        field("TriggeredBySuddenDeath", TriggeredBySuddenDeath);
        field("MoveDirection", MoveDirection);
        field("Speed", Speed);
        field("StunDuration", StunDuration);
        field("Directions", Directions.Bits);
        field("Power", Power);
        field("PreviousCellContent", PreviousCellContent);
        field("ReachLeftDown", ReachLeftDown);
        field("ReachRightUp", ReachRightUp);
        field("Owner", Owner);
        field("Settings", Settings);
        field("kickedBy", kickedBy);
    }
};

/// A normal, trigger or remote bomb, from the moment it is placed until its flame has died down.
struct Bomb : Entity {
    static constexpr EntityTypes kType = EntityTypes::Bomb;
    static constexpr int MAX_COUNT = 64;

    BombFields Fields;

    EntityRefBomb EntityRef() const { return {Header.Ref.Index, Header.Ref.Version}; }

    void PlaceNormal(Frame& f, VuzoraVad& man, const CellData& cell);
    void PlaceTrigger(Frame& f, VuzoraVad& man, const CellData& cell, int detonationTimeInTicks);
    void PlaceRemote(Frame& f, VuzoraVad& man, const CellData& cell, int detonationTimeInTicks, FP speed);

    /// The bomb covers what lies in its cell, and gives it back on leaving.
    void FillCell(Frame& f, CellData cell);
    void FreeCell(Frame& f) const;

    void Slide(Direction direction, FP speed, FP stunDuration, EntityRefVuzoraVad kicker);
    /// At the centre of its cell.
    void Stop();

    /// Does nothing to a bomb that is exploding already.
    void Detonate(bool suddenDeath);

    /// How far an unhindered flame has come, in cells.
    int Extension(const Frame& f) const;
    bool Done(const Frame& f) const { return Extension(f) >= Fields.Power; }

    int MaxDirectionReach(Direction direction) const;
    void SetMaxReach(Direction direction, int reach);
    void DisableDirection(Direction direction) { Fields.Directions = Without(Fields.Directions, direction); }

    /// Credits the owner, burns what lies under the victim, and lets it die.
    void Kill(Frame& f, VuzoraVad& victim) const;

    void Describe(auto& field) {
        field("Header", Header);
        field("Transform2D", Transform2D);
        field("Movement", Movement);
        field("ViewTemplate", ViewTemplate);
        field("Fields", Fields);
    }

private:
    void Place(Frame& f, VuzoraVad& man, const CellData& cell, Simulation::ViewTemplate kind, int fuseTicks);
};

}  // namespace fizzwick::Simulation

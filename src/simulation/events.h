#pragma once

// What a tick tells the outside. Each event is heard once, after its tick was verified, newest first within the tick.
// By then the current frame may be ahead: a bomb named in an event may be gone from it.
//
//     handlers.OnRaised<EventBombPlaced>().Subscribe(this, &GridView::OnBombPlaced);

#include "lockstep/frame.h"
#include "simulation/state/globals.h"

namespace fizzwick::Simulation {

enum class TutorialInfo : int32_t { None, Movement, BombPlacement, PowerUps, KillEnemy, PlayerDied, Abilities };

template <int Number>
struct NumberedEvent : lockstep::Event {
    static constexpr int kId = Number;

    void Describe(auto&) {}
};

/// A power-up has landed; the cell is as it is now.
struct EventPowerUpDropped : NumberedEvent<0> {
    CellData Cell;

    void Describe(auto& field) { field("Cell", Cell); }
};

/// A block, power-up or ability pick-up was broken, burnt, collected or swapped.
struct EventBlockChanged : NumberedEvent<1> {
    CellData Before;
    CellData After;

    void Describe(auto& field) {
        field("Before", Before);
        field("After", After);
    }
};

/// By the build ability.
struct EventBlockPlaced : NumberedEvent<2> {
    CellData Cell;

    void Describe(auto& field) { field("Cell", Cell); }
};

/// By sudden death; the cell is as it is after the wipe.
struct EventCellDestroyed : NumberedEvent<3> {
    CellData Cell;

    void Describe(auto& field) { field("Cell", Cell); }
};

/// By one step of the zone; the cells are as they were before it.
struct EventCellsDestroyed : NumberedEvent<4> {
    CellsContainer Cells;

    void Describe(auto& field) { field("Cells", Cells); }
};

struct EventAbilityActivated : NumberedEvent<5> {
    AssetRefAbilityData AbilityData;
    EntityRefVuzoraVad Man;

    void Describe(auto& field) {
        field("AbilityData", AbilityData);
        field("Man", Man);
    }
};

struct EventAbilityDeactivated : NumberedEvent<6> {
    AssetRefAbilityData AbilityData;
    EntityRefVuzoraVad Man;

    void Describe(auto& field) {
        field("AbilityData", AbilityData);
        field("Man", Man);
    }
};

/// ID is a Stun::Step or a KickBomb::Outcome.
struct EventAbilityCustomEvent : NumberedEvent<7> {
    AssetRefAbilityData AbilityData;
    EntityRefVuzoraVad Man;
    int ID = 0;

    void Describe(auto& field) {
        field("AbilityData", AbilityData);
        field("Man", Man);
        field("ID", ID);
    }
};

struct EventAbilityNotCharged : NumberedEvent<8> {
    AssetRefAbilityData AbilityData;
    EntityRefVuzoraVad Man;

    void Describe(auto& field) {
        field("AbilityData", AbilityData);
        field("Man", Man);
    }
};

struct EventAbilityCharged : NumberedEvent<9> {
    AssetRefAbilityData AbilityData;
    EntityRefVuzoraVad Man;

    void Describe(auto& field) {
        field("AbilityData", AbilityData);
        field("Man", Man);
    }
};

/// Also raised by a reset.
struct EventStunStateChanged : NumberedEvent<10> {
    EntityRefVuzoraVad Man;

    void Describe(auto& field) { field("Man", Man); }
};

/// CellData::Invalid() when none remains.
struct EventShowNextWaypoint : NumberedEvent<12> {
    CellData Cell;

    void Describe(auto& field) { field("Cell", Cell); }
};

struct EventTutorialPhaseFinished : NumberedEvent<13> {
    int Phase = 0;

    void Describe(auto& field) { field("Phase", Phase); }
};

struct EventShowTutorialInfo : NumberedEvent<14> {
    TutorialInfo InfoType{};

    void Describe(auto& field) { field("InfoType", InfoType); }
};

/// The grid was built, or built anew.
struct EventGridInitialized : NumberedEvent<15> {};

/// Also when a cap kept it from taking effect.
struct EventPowerUpCollected : NumberedEvent<16> {
    EntityRefVuzoraVad Man;
    AssetRefPowerUpData PowerUpData;

    void Describe(auto& field) {
        field("Man", Man);
        field("PowerUpData", PowerUpData);
    }
};

struct EventVuzoraVadDeceased : NumberedEvent<17> {
    EntityRefVuzoraVad Man;

    void Describe(auto& field) { field("Man", Man); }
};

/// For every bomber when a round opens, and for one that a player takes over.
struct EventVuzoraVadReset : NumberedEvent<18> {
    EntityRefVuzoraVad Man;

    void Describe(auto& field) { field("Man", Man); }
};

/// Without a winner, Winner is none.
struct EventRoundFinished : NumberedEvent<19> {
    bool GameOver = false;
    bool Draw = false;
    PlayerScoreContainer ScoreContainer;
    PlayerRef Winner;
    int DrawCount = 0;

    void Describe(auto& field) {
        field("GameOver", GameOver);
        field("Draw", Draw);
        field("ScoreContainer", ScoreContainer);
        field("Winner", Winner);
        field("DrawCount", DrawCount);
    }
};

struct EventRoundStarted : NumberedEvent<20> {};

struct EventSuddenDeathStarted : NumberedEvent<21> {
    CellData StartCell;
    Direction StartDirection{};

    void Describe(auto& field) {
        field("StartCell", StartCell);
        field("StartDirection", StartDirection);
    }
};

struct EventTheZoneStarted : NumberedEvent<23> {
    int Radius = 0;
    Point EndCell;

    void Describe(auto& field) {
        field("Radius", Radius);
        field("EndCell", EndCell);
    }
};

/// The zone has reached its end radius, and pauses.
struct EventTheZoneStopped : NumberedEvent<24> {};

/// ID is the item's place in Globals::DroppedItems.
struct EventItemDropped : NumberedEvent<25> {
    int ID = 0;

    void Describe(auto& field) { field("ID", ID); }
};

struct EventBotColorsInitialzed : NumberedEvent<26> {};

struct EventVerizivodStunned : NumberedEvent<27> {
    EntityRefVuzoraVad stunnedMan;
    EntityRefVuzoraVad stunningMan;

    void Describe(auto& field) {
        field("stunnedMan", stunnedMan);
        field("stunningMan", stunningMan);
    }
};

struct EventBombPlaced : NumberedEvent<28> {
    EntityRefBomb bomb;

    void Describe(auto& field) { field("bomb", bomb); }
};

struct EventBlockDestroyed : NumberedEvent<29> {
    EntityRefVuzoraVad destroyedBy;

    void Describe(auto& field) { field("destroyedBy", destroyedBy); }
};

struct EventKillWithBomb : NumberedEvent<30> {
    EntityRefBomb Bomb;
    EntityRefVuzoraVad victim;

    void Describe(auto& field) {
        field("Bomb", Bomb);
        field("victim", victim);
    }
};

struct EventConveyorChangedDirection : NumberedEvent<31> {
    bool IsPrimaryDirection = false;

    void Describe(auto& field) { field("IsPrimaryDirection", IsPrimaryDirection); }
};

/// It swapped an ability with a pick-up.
struct EventPlayerSwitchedAbility : NumberedEvent<32> {
    EntityRefVuzoraVad Man;

    void Describe(auto& field) { field("Man", Man); }
};

/// How the rules raise them: `f.Events().BombPlaced(bomb)`.
class FrameEvents {
public:
    /// 11 and 22 belong to no type.
    static constexpr int EVENT_TYPE_COUNT = 33;

    explicit FrameEvents(lockstep::FrameBase& frame) : frame_(frame) {}

    void PowerUpDropped(const CellData& cell) { Add<EventPowerUpDropped>(cell); }
    void BlockChanged(const CellData& before, const CellData& after) { Add<EventBlockChanged>(before, after); }
    void BlockPlaced(const CellData& cell) { Add<EventBlockPlaced>(cell); }
    void CellDestroyed(const CellData& cell) { Add<EventCellDestroyed>(cell); }
    void CellsDestroyed(const CellsContainer& cells) { Add<EventCellsDestroyed>(cells); }
    void AbilityActivated(AssetRefAbilityData ability, EntityRefVuzoraVad man) {
        Add<EventAbilityActivated>(ability, man);
    }
    void AbilityDeactivated(AssetRefAbilityData ability, EntityRefVuzoraVad man) {
        Add<EventAbilityDeactivated>(ability, man);
    }
    void AbilityCustomEvent(AssetRefAbilityData ability, EntityRefVuzoraVad man, int id) {
        Add<EventAbilityCustomEvent>(ability, man, id);
    }
    void AbilityNotCharged(AssetRefAbilityData ability, EntityRefVuzoraVad man) {
        Add<EventAbilityNotCharged>(ability, man);
    }
    void AbilityCharged(AssetRefAbilityData ability, EntityRefVuzoraVad man) { Add<EventAbilityCharged>(ability, man); }
    void StunStateChanged(EntityRefVuzoraVad man) { Add<EventStunStateChanged>(man); }
    void ShowNextWaypoint(const CellData& cell) { Add<EventShowNextWaypoint>(cell); }
    void TutorialPhaseFinished(int phase) { Add<EventTutorialPhaseFinished>(phase); }
    void ShowTutorialInfo(TutorialInfo infoType) { Add<EventShowTutorialInfo>(infoType); }
    void GridInitialized() { Add<EventGridInitialized>(); }
    void PowerUpCollected(EntityRefVuzoraVad man, AssetRefPowerUpData powerUp) {
        Add<EventPowerUpCollected>(man, powerUp);
    }
    void VuzoraVadDeceased(EntityRefVuzoraVad man) { Add<EventVuzoraVadDeceased>(man); }
    void VuzoraVadReset(EntityRefVuzoraVad man) { Add<EventVuzoraVadReset>(man); }
    void RoundFinished(bool gameOver, bool draw, const PlayerScoreContainer& scores, PlayerRef winner, int drawCount) {
        Add<EventRoundFinished>(gameOver, draw, scores, winner, drawCount);
    }
    void RoundStarted() { Add<EventRoundStarted>(); }
    void SuddenDeathStarted(const CellData& startCell, Direction startDirection) {
        Add<EventSuddenDeathStarted>(startCell, startDirection);
    }
    void TheZoneStarted(int radius, Point endCell) { Add<EventTheZoneStarted>(radius, endCell); }
    void TheZoneStopped() { Add<EventTheZoneStopped>(); }
    void ItemDropped(int id) { Add<EventItemDropped>(id); }
    void BotColorsInitialzed() { Add<EventBotColorsInitialzed>(); }
    void VerizivodStunned(EntityRefVuzoraVad stunnedMan, EntityRefVuzoraVad stunningMan) {
        Add<EventVerizivodStunned>(stunnedMan, stunningMan);
    }
    void BombPlaced(EntityRefBomb bomb) { Add<EventBombPlaced>(bomb); }
    void BlockDestroyed(EntityRefVuzoraVad destroyedBy) { Add<EventBlockDestroyed>(destroyedBy); }
    void KillWithBomb(EntityRefBomb bomb, EntityRefVuzoraVad victim) { Add<EventKillWithBomb>(bomb, victim); }
    void ConveyorChangedDirection(bool isPrimaryDirection) { Add<EventConveyorChangedDirection>(isPrimaryDirection); }
    void PlayerSwitchedAbility(EntityRefVuzoraVad man) { Add<EventPlayerSwitchedAbility>(man); }

private:
    template <class T>
    void Add(const auto&... fields) {
        frame_.AddEvent(T{{}, fields...});
    }

    lockstep::FrameBase& frame_;
};

}  // namespace fizzwick::Simulation

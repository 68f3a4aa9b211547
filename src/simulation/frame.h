#pragma once

#include <optional>
#include <span>

#include "base/log.h"
#include "simulation/abilities/ability_data.h"
#include "simulation/assets/power_ups.h"
#include "simulation/events.h"
#include "simulation/match_context.h"
#include "simulation/state/frame_state.h"

namespace fizzwick::Simulation {

using VuzoraVadIterator = EntityIterator<VuzoraVad>;
using BombIterator = EntityIterator<Bomb>;

/// The complete state of a match at one tick, and the way to everything that the rules need. Views get it const.
class Frame final : public lockstep::FrameBase {
public:
    explicit Frame(MatchContext& context);

    // The match.

    const Simulation::RuntimeConfig& RuntimeConfig() const { return match_.config_; }
    const VuzoraVadSettings& Settings() const { return match_.settings_; }
    const lockstep::AssetDatabase& Assets() const { return *match_.assets_; }
    bool IsTutorial() const { return RuntimeConfig().GameMode == GameMode::Tutorial; }
    bool IsBattleRoyale() const { return RuntimeConfig().GameMode == GameMode::BattleRoyale; }

    /// Null for none.
    template <class T>
    const T* Find(AssetRef<T> asset) const {
        return Assets().Find(asset);
    }

    Globals& Global() { return state_.globals; }
    const Globals& Global() const { return state_.globals; }
    NewRNGSession& NewRNG() { return Global().NewRNGSession; }
    FP DeltaTime() const { return Global().DeltaTime; }

    /// A bomber's player has the required wins.
    bool IsGameOver() const;
    bool IsFinal() const override { return IsGameOver(); }

    // Entities. A handle resolves to null from the moment that its entity is destroyed. Lists run newest first, so
    // the bomber of player 0 comes last.

    VuzoraVad* GetVuzoraVad(EntityRefVuzoraVad ref) { return Bombers().Get(ref); }
    const VuzoraVad* GetVuzoraVad(EntityRefVuzoraVad ref) const { return state_.entities.Bombers.Get(ref); }
    Bomb* GetBomb(EntityRefBomb ref) { return Bombs().Get(ref); }
    const Bomb* GetBomb(EntityRefBomb ref) const { return state_.entities.Bombs.Get(ref); }
    const Entity* GetEntity(EntityRef ref) const;

    VuzoraVadIterator GetAllVeriziVod(bool excludeCulled = false) { return Bombers().All(excludeCulled); }
    BombIterator GetAllBombs(bool excludeCulled = false) { return Bombs().All(excludeCulled); }

    EntityIterator<const VuzoraVad> GetAllVeriziVod(bool excludeCulled = false) const {
        return state_.entities.Bombers.All(excludeCulled);
    }

    EntityIterator<const Bomb> GetAllBombs(bool excludeCulled = false) const {
        return state_.entities.Bombs.All(excludeCulled);
    }

    /// All that has a view template: the bombers, then the bombs.
    void ForEachEntity(bool excludeCulled, std::invocable<const Entity&> auto&& visit) const {
        for (const Entity& entity : GetAllVeriziVod(excludeCulled)) visit(entity);
        for (const Entity& entity : GetAllBombs(excludeCulled)) visit(entity);
    }

    /// Every slot, used or not: the bombers', then the bombs'.
    std::vector<const Entity*> GetAllEntitiesUnsafe() const;

    /// Null for a player without a bomber.
    const VuzoraVad* FindBomberOf(PlayerRef player) const;
    VuzoraVad* FindBomberOf(PlayerRef player);
    int GetAlivePlayerCount() const;

    // Both give null when all slots are taken.
    VuzoraVad* CreateVuzoraVad();
    Bomb* CreateBomb();

    /// Its slot is freed at the end of the tick. Its cell is left as it is.
    void DestroyBomb(Bomb& bomb);
    void DestroyAllBombs();

    // The grid.

    GridBounds Bounds() const { return match_.bounds_; }
    std::span<const CellData> Grid() const { return state_.grid; }
    Point PointOf(const Entity& entity) const { return Bounds().NearestPoint(entity.Position()); }

    /// CellData::Invalid() off the grid.
    CellData GetCell(Point point) const {
        return Bounds().OutOfBounds(point) ? CellData::Invalid() : state_.grid[Bounds().IndexOf(point)];
    }

    CellData GetCell(FPVector2 position) const { return GetCell(Bounds().NearestPoint(position)); }
    CellData GetNeighbor(const CellData& cell, Direction direction) const;

    /// At its own point, unless that is off the grid.
    void SetCell(const CellData& cell) {
        if (!Bounds().OutOfBounds(cell.Point)) state_.grid[Bounds().IndexOf(cell.Point)] = cell;
    }

    /// Builds the arena anew, from the layout or else by the generator. Entities are not touched.
    void ResetMap();
    /// Takes the cell away, killing who stands on it and setting off its bomb. Gives the cell as it is afterwards.
    CellData WipeCell(CellData cell);
    void SwitchConveyorBeltDirection();

    /// In the order of their use; relative to the centre.
    const std::vector<MapLayoutCell>& GetPlayerSpawnCells() const { return match_.spawnCells_; }

    Simulation::Broadphase& Broadphase() { return match_.broadphase_; }

    /// Those who stood there, alive, after this tick's movement.
    void ForEachBomberIn(Point point, std::invocable<VuzoraVad&> auto&& visit) {
        Broadphase().Execute(point, [&](EntityRefVuzoraVad ref) {
            if (VuzoraVad* man = GetVuzoraVad(ref)) visit(*man);
        });
    }

    // Players.

    /// The number of bombers. PlayerCount() is that of the session's slots.
    int GetPlayerCount() const { return RuntimeConfig().GetPlayerCount(PlayerCount()); }

    /// Null for a bot or an empty slot. It holds until the frame is next simulated or copied to.
    const RuntimePlayer* GetPlayerData(PlayerRef player) const;
    /// The room's number of the client whose record that is, as the relay signed it. None for a bot or an empty slot.
    std::optional<int> GetPlayerActor(PlayerRef player) const;

    /// Changes the record for the rounds to come, if there is one.
    void SetLoadout(PlayerRef player, const AbilityDataLink& abilityA, const AbilityDataLink& abilityB);

    // All three throw std::out_of_range for no player.
    Input& GetPlayerInput(PlayerRef player) { return Global().input.at(player.Index()); }
    const Input& GetPlayerInput(PlayerRef player) const { return Global().input.at(player.Index()); }
    /// The slot's buttons keep their own record of when they went down and up.
    void SetPlayerInput(PlayerRef player, const Input& input);

    bool BlockPlayerInput() const { return IsTutorial() && Global().TutorialData.BlockInput; }

    // Bots. Neither the grid nor the records are part of the frame.

    BotGridData& BotGrid() const { return match_.botGrid_; }
    Simulation::BotRecords& BotRecords() const { return match_.botRecords_; }
    /// Gives the bots' records the colours after the highest that a player has.
    void SetBotColors();
    std::string_view GetBotAssetName() const;

    // Systems.

    template <class... Systems>
    void SystemEnable() {
        (match_.systems_.Enable<Systems>(*this), ...);
    }

    template <class... Systems>
    void SystemDisable() {
        (match_.systems_.Disable<Systems>(*this), ...);
    }

    template <class T>
    bool SystemIsEnabled() const {
        const T* system = match_.systems_.Find<T>();
        return system && Global().Systems.IsSet(system->RuntimeIndex());
    }

    lockstep::BitSet256& EnabledSystems() { return Global().Systems; }

    /// Raises one of System's signals.
    void Signal(auto handler, const auto&... arguments) { match_.systems_.Raise(handler, *this, arguments...); }

    FrameEvents Events() { return FrameEvents(*this); }

    // Like events, log lines come only from verified ticks: a predicted one may be simulated many times.

    template <class... Args>
    void LogInfo(fmt::format_string<const Args&...> format, const Args&... args) const {
        Log(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void LogError(fmt::format_string<const Args&...> format, const Args&... args) const {
        Log(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Names the rest of the caller's scope to the match's profiler.
    lockstep::ProfileScope Profile(std::string_view label) const { return {match_.profiler, label}; }

    // Snapshots: four blocks, of the player records, the globals, the entities and the grid.

    Bytes Serialize() const override;
    /// Without the fourth block the grid stays as it is.
    void Deserialize(ByteView snapshot) override;

    /// What a match must be set up with before it can go on from a snapshot, which holds no configuration.
    struct SnapshotShape {
        AssetRef<MapAsset> Map;
        int Bombers = 0;
    };
    /// Throws FormatError as Deserialize does.
    static SnapshotShape ShapeOf(ByteView snapshot);

    /// Of the whole snapshot when the session asks for the cross-platform form, else of globals and entities alone.
    uint64_t CalculateChecksum() const override;
    std::string DumpFrame() const override;

private:
    void CopyState(const FrameBase& other) override;
    void InitSystems() override;
    void StoreInput(PlayerRef player, lockstep::PackedInput input) override;
    void UpdatePlayerData() override;
    void PreSimulatePrepare() override;
    void UpdateSystems() override;
    void PostSimulateCleanup() override;

    EntityPool<VuzoraVad>& Bombers() { return state_.entities.Bombers; }
    EntityPool<Bomb>& Bombs() { return state_.entities.Bombs; }

    void ClearGrid();
    void InitMap();
    void InitGrid();
    std::optional<RuntimePlayerData> ReadPlayerData(PlayerRef player) const;
    void Log(LogLevel level, fmt::string_view format, fmt::format_args args) const;

    MatchContext& match_;
    FrameState state_;
    /// The slots of the bombs destroyed in this tick.
    std::vector<int> destroyQueue_;
};

}  // namespace fizzwick::Simulation

/*
 * Holds the life cycle of a match's state: setting it up, creating and finding entities, and the
 * work around each tick. PreSimulatePrepare empties the destroy queue and refreshes the culling
 * flags, UpdateSystems runs the rules, and PostSimulateCleanup frees the bombs that were queued
 * meanwhile. All that CopyState carries over sits in state_; the queue does not.
 */
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

void Cull(Entity& entity, const lockstep::PredictionArea& area) {
    int32_t& flags = entity.Header.Flags;
    if (flags & kNotCullable) return;
    // Squares spare a root. The edge counts as inside: radius 5 and an offset of (3, 4) compare 25
    // < 25, which is false.
    const bool outside = area.radius * area.radius < (entity.Position() - area.center).SqrMagnitude();
    flags = outside ? flags | kCulled : flags & ~kCulled;
}

template <class T>
T* Create(Frame& f, EntityPool<T>& pool, void (System::*onCreated)(Frame&, const T&)) {
    T* entity = pool.Create();
    // A full pool raises no signals, so callers must handle null.
    if (!entity) return nullptr;
    f.Signal(&System::OnEntityCreated, *entity);
    f.Signal(onCreated, *entity);
    return entity;
}

}  // namespace

Frame::Frame(MatchContext& context) : FrameBase(context), match_(context) {
    // The map is const and shared, so copying a state copies only the pointer. A change has to put
    // a new map in place.
    state_.players = std::make_shared<const PlayerDataMap>();
    Global().Map = AssetRef<MapAsset>(RuntimeConfig().Map);
    Global().DeltaTime = SessionConfig().DeltaTime();
    Global().Systems = match_.systems_.StartEnabled();
    ClearGrid();
    destroyQueue_.reserve(Bomb::MAX_COUNT);
}

bool Frame::IsGameOver() const {
    // Only players with a bomber are looked at; without bombers the match is not over.
    return std::ranges::any_of(GetAllVeriziVod(), [&](const VuzoraVad& man) {
        return Global().ScoreContainer.Data(man.Player()).WinCount >= RuntimeConfig().WinsRequired;
    });
}

const Entity* Frame::GetEntity(EntityRef ref) const {
    if (ref.Type == EntityTypes::VuzoraVad) return GetVuzoraVad(EntityRefVuzoraVad::From(ref));
    if (ref.Type == EntityTypes::Bomb) return GetBomb(EntityRefBomb::From(ref));
    return nullptr;
}

std::vector<const Entity*> Frame::GetAllEntitiesUnsafe() const {
    std::vector<const Entity*> slots;
    slots.reserve(state_.entities.Bombers.Slots.size() + state_.entities.Bombs.Slots.size());
    for (const Entity& slot : state_.entities.Bombers.Slots) slots.push_back(&slot);
    for (const Entity& slot : state_.entities.Bombs.Slots) slots.push_back(&slot);
    return slots;
}

const VuzoraVad* Frame::FindBomberOf(PlayerRef player) const {
    for (const VuzoraVad& man : GetAllVeriziVod()) {
        if (man.Player() == player) return &man;
    }
    return nullptr;
}

VuzoraVad* Frame::FindBomberOf(PlayerRef player) {
    // Casting const away is valid here because this overload runs on a frame that is itself not
    // const.
    return const_cast<VuzoraVad*>(std::as_const(*this).FindBomberOf(player));
}

int Frame::GetAlivePlayerCount() const {
    // Culled bombers count too, so the prediction area does not change the result.
    const auto alive = [](const VuzoraVad& man) { return !man.Fields.Deceased; };
    return static_cast<int>(std::ranges::count_if(GetAllVeriziVod(), alive));
}

VuzoraVad* Frame::CreateVuzoraVad() {
    return Create(*this, Bombers(), &System::OnVuzoraVadCreated);
}

Bomb* Frame::CreateBomb() {
    return Create(*this, Bombs(), &System::OnBombCreated);
}

void Frame::DestroyBomb(Bomb& bomb) {
    if (!bomb.Header.IsLive()) return;
    // The slot is only marked and queued, so its data can still be read until the end of the tick.
    bomb.Header.Flags |= kDestroyPending;
    destroyQueue_.push_back(bomb.EntityIndex());
}

void Frame::DestroyAllBombs() {
    for (Bomb& bomb : GetAllBombs()) DestroyBomb(bomb);
}

std::string_view Frame::GetBotAssetName() const {
    const GameMode mode = RuntimeConfig().GameMode;
    if (mode == GameMode::Tutorial) return "TutorialBot";
    // Relies on the order of the GameMode enumerators: a new mode between these two gets
    // CommonBot, one outside them the error and an empty name.
    if (mode >= GameMode::Brawl && mode <= GameMode::Quickplay) return "CommonBot";
    LogError("Unhandled GameMode: {}", EnumName(mode));
    return "";
}

void Frame::CopyState(const FrameBase& other) {
    state_ = static_cast<const Frame&>(other).state_;
}

void Frame::InitSystems() {
    match_.systems_.Init(*this);
}

void Frame::PreSimulatePrepare() {
    // Slots left from an earlier tick would otherwise be freed a second time, perhaps under a new
    // bomb.
    destroyQueue_.clear();
    const std::optional<lockstep::PredictionArea> area = CullingArea();
    if (!area) return;
    // Walks culled entities as well, or one that came back into the area would never lose its
    // flag.
    for (Entity& entity : GetAllVeriziVod()) Cull(entity, *area);
    for (Entity& entity : GetAllBombs()) Cull(entity, *area);
}

void Frame::UpdateSystems() {
    match_.systems_.Update(*this);
}

void Frame::PostSimulateCleanup() {
    for (const int slot : destroyQueue_) {
        // Both signals precede Free, so that handlers still see the bomb's data.
        Signal(&System::OnBombDestroy, Bombs().Slots[slot]);
        Signal(&System::OnEntityDestroy, Bombs().Slots[slot]);
        Bombs().Free(slot);
    }
}

void Frame::Log(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    if (!IsVerified()) return;
    fmt::memory_buffer line;
    fmt::vformat_to(fmt::appender(line), format, args);
    WriteLog(level, {line.data(), line.size()});
}

}  // namespace fizzwick::Simulation

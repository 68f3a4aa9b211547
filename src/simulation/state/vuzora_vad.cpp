#include "simulation/state/vuzora_vad.h"

#include "lockstep/hfsm.h"
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

/// An ability that the player does not own leaves the slot empty.
AssetRefAbilityData GetAbility(const Frame& f, std::string_view guid, const RuntimePlayer& record) {
    if (const std::optional<int> level = record.AbilityLevel(guid)) {
        if (*level > 0) return AssetRefAbilityData(guid);
    } else if (guid != kDummyAbility.Guid) {
        f.LogError("[Vuzoravad] Unhandled ability guid: {}", guid);
    }
    return kDummyAbility;
}

}  // namespace

const Input& VuzoraVad::GetInput(const Frame& f) const {
    return f.GetPlayerInput(Player());
}

PlayerScore& VuzoraVad::Score(Frame& f) const {
    return f.Global().ScoreContainer.Data(Player());
}

bool VuzoraVad::CanDrop() const {
    return !Fields.Deceased && !Fields.Stunned && Fields.BombsActive < Fields.MaxBombs &&
           !IsAbilityActive(kJumpAbility) && !IsAbilityActive(kRemoteAbility);
}

std::optional<CellData> VuzoraVad::FindDropCell(Frame& f) const {
    if (!CanDrop()) return std::nullopt;
    FPVector2 point = Position();
    if (Fields.Moving) point -= Movement.MovementDirection() * Fields.Speed * f.Settings().BompPlacementCompensation;

    CellData cell = f.GetCell(point);
    if (!cell.Movable(f)) return std::nullopt;
    return cell;
}

void VuzoraVad::Reset(Frame& f, PlayerRef player, int positionIndex) {
    f.LogInfo("reset player {} - seed: {}", player.Index(), f.RuntimeConfig().Seed);
    Fields.Player = player;
    SeedGenerator(f);
    ResetStats(f);
    TakeLoadout(f);
    if (positionIndex >= 0) SetRandomPosition(f, positionIndex);
    if (Fields.isAI) {
        Fields.HFSMAgent = {};
        Fields.BotData = {};
    }
    Movement.LastDirection = Fields.LookDirection;
    UpdateRotation();
    f.Events().VuzoraVadReset(EntityRef());
    f.Events().StunStateChanged(EntityRef());
}

/// A player beyond the configured numbers keeps the number of the bot that it took over.
void VuzoraVad::SeedGenerator(const Frame& f) {
    const RuntimeConfig& config = f.RuntimeConfig();
    const int index = Player().Index();
    if (index < std::ssize(config.BotRandomNumbers)) Fields.botNameIndex = config.BotRandomNumbers.at(index);
    f.LogInfo("botNameIndex set to: {}", Fields.botNameIndex);

    const auto seed = static_cast<int32_t>(int64_t{config.Seed} + Fields.botNameIndex);
    Fields.RNG = lockstep::RNGSession(seed);
    f.LogInfo("RNGSession seed set to: {}", seed);
}

void VuzoraVad::ResetStats(const Frame& f) {
    ViewTemplate = ViewTemplate::VuzoraVad;
    Fields.LookDirection = Direction::Up;
    Fields.Shielded = Fields.Stunned = Fields.Moving = Fields.Deceased = false;
    Fields.CanMove = true;
    Fields.StunTime = 0;
    Fields.BombsActive = 0;
    Fields.MaxBombs = Fields.BombReach = 1;
    Fields.Speed = f.Settings().VuzoraVadInitialSpeed;
    Pinata = {.Timer = {false, f.Settings().PinataTimeBeforeDropStarts}};
}

void VuzoraVad::TakeLoadout(Frame& f) {
    const RuntimePlayer* record = f.GetPlayerData(Player());
    // A spectator sends no input, and would leave its bomber standing where it started for the rest of the match.
    Fields.isAI = !record || record->Spectator;
    if (Fields.isAI) {
        record = &f.BotRecords().GetAIData(Fields.botNameIndex);
    } else {
        f.BotRecords().RemoveAIData(Fields.botNameIndex);
    }
    Abilities.EquipTimer = 0;
    Abilities.CanEquipNewAbility = true;
    Abilities.A.Equip(GetAbility(f, record->AbilityA, *record));
    Abilities.B.Equip(GetAbility(f, record->AbilityB, *record));
}

/// With too few spawn cells they are shared, and a layout without any starts its bombers as a generated grid does.
void VuzoraVad::SetRandomPosition(const Frame& f, int positionIndex) {
    const std::vector<MapLayoutCell>& spawns = f.GetPlayerSpawnCells();
    if (spawns.empty()) return SetStartPosition(f, positionIndex);
    const MapLayoutCell& spawn = spawns[positionIndex % spawns.size()];
    Position() = {spawn.X, spawn.Y};
}

/// The corners, the middles of the sides, and for all the rest the middles of the bottom and the top.
void VuzoraVad::SetStartPosition(const Frame& f, int positionIndex) {
    const GridBounds bounds = f.Bounds();
    const Point half = bounds.Centre();
    const std::array<Point, 4> fromCorner = {{{0, 0}, {2 * half.X, 0}, {bounds.Width() - 1, half.Y}, {half.X, 0}}};
    const FPVector2 bottomOrRight = bounds.MinWorld() + ToVector(fromCorner[std::min(positionIndex / 2, 3)]);
    Position() = positionIndex % 2 == 0 ? bottomOrRight : -bottomOrRight;
    f.LogInfo("({}, {})", ToString(Position().X), ToString(Position().Y));
}

void VuzoraVad::ChargeAbilities(Frame& f) {
    AbilityData::SetReady(f, *this, Abilities.A);
    AbilityData::SetReady(f, *this, Abilities.B);
}

void VuzoraVad::Stun(Frame& f, FP duration, EntityRefVuzoraVad by) {
    Fields.Stunned = true;
    Fields.StunTime = duration;
    f.Events().StunStateChanged(EntityRef());
    f.Events().VerizivodStunned(EntityRef(), by);
}

// Once only: a bomber burnt in this tick still stands in the broadphase when the wipe or the zone comes, and a jump
// that lands in a death zone stays there for the ticks to come. A second death would be counted and shown twice.
void VuzoraVad::Die(Frame& f) {
    if (Fields.Deceased) return;
    Fields.Deceased = true;
    Pinata.PowerUpsToSpawn = CalcPinataSpawnCount(f);
    if (Pinata.PowerUpsToSpawn > 0) Pinata.Timer.StartTimer = true;
    f.Events().VuzoraVadDeceased(EntityRef());
    f.Signal(&System::OnPlayerDeceased);
    Score(f).SurvivedFrames = f.Number();
}

int VuzoraVad::CalcPinataSpawnCount(const Frame& f) const {
    const int total = TotalPowerUpCount();
    if (total <= 0) return 0;
    return std::clamp(FloorToInt(f.Settings().PinataDropPercentage * total), 1, f.Settings().PinataItemCountMax);
}

void VuzoraVad::InitBot(const Frame& f) {
    if (const auto* graph = f.Assets().Find<lockstep::HFSMRoot>(f.GetBotAssetName())) graph->Init(Fields.HFSMAgent);
}

}  // namespace fizzwick::Simulation

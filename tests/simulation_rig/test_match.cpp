/*
 * Builds match configs, either on a stock arena or on a drawn picture, and steps one frame by hand
 * with the inputs a test sets. Held inputs stay in inputs_ from tick to tick, while records and
 * commands queue there as payloads for a single tick. Whatever moves time ends up in Run, so
 * events reach the handlers right after the tick is simulated.
 */
#include "simulation_rig/test_match.h"

#include "lockstep/input_packing.h"
#include "simulation/commands.h"

namespace fizzwick::Simulation {

const SharedAssets& TestAssets() {
    static const SharedAssets assets = LoadSimulationAssets();
    return assets;
}

const MatchBalance& TestBalance() {
    static const MatchBalance balance = MatchBalance::Load();
    return balance;
}

RuntimeConfig ArenaConfig(std::string_view arena, GameMode mode, int seed) {
    const MapPreset* preset = TestAssets()->Find<MapPreset>(arena);
    if (!preset) throw Error("There is no arena \"{}\"", arena);
    RuntimeConfig config = BuildRuntimeConfig(mode, *preset, TestBalance(), true);
    SetSeed(config, seed, preset->PlayerCount);
    return config;
}

RuntimeConfig PictureConfig(const std::vector<std::string>& picture) {
    // A copy, so that the edits below leave the shared assets alone for other tests.
    MapPreset preset = *TestAssets()->Find<MapPreset>("workshop");
    preset.SetLayout(picture);
    preset.NormalBlockSpawnChance = 100;
    preset.RoundTime = 0;
    preset.ItemChanceBombRange = preset.ItemChanceBombCapacity = preset.ItemChanceSpeed = 0;
    RuntimeConfig config = BuildRuntimeConfig(GameMode::Brawl, preset, TestBalance(), true);
    SetSeed(config, 1, preset.MaxPlayerCount);
    return config;
}

RuntimePlayer Loadout(KnownAsset<AbilityData> a, KnownAsset<AbilityData> b, int level) {
    RuntimePlayer record{.AbilityA = std::string(a.Guid), .AbilityB = std::string(b.Guid)};
    for (const auto& ability : kAbilities) record.SetAbilityLevel(ability.Guid, level);
    return record;
}

TestMatch::TestMatch(RuntimeConfig config, const lockstep::SessionConfig& session, SharedAssets assets)
    : context(session, std::move(config), std::move(assets)), inputs_(session.PlayerCount) {
    f.Initialize();
}

void TestMatch::Send(PlayerRef player, const RuntimePlayer& record) {
    inputs_.payloads.push_back({player.Index(), lockstep::PayloadKind::Record, record.ToByteArray()});
    inputs_.payloads.back().Sign(player.Index() + 1);
}

void TestMatch::Begin(const std::vector<RuntimePlayer>& players) {
    for (int player = 0; player < std::ssize(players); ++player) Send(player, players[player]);
    // The records get a tick of their own, ahead of the start command.
    Run();
    Send(0, StartMatchCommand{});
    // Send has only queued the command, so this starts listening before the round can start.
    RunUntil<EventRoundStarted>();
}

void TestMatch::BeginInOrder(const std::vector<RuntimePlayer>& players) {
    Begin(players);
    for (int player = 0; player < f.GetPlayerCount(); ++player) {
        const MapLayoutCell& spawn = f.GetPlayerSpawnCells().at(player);
        Man(player).Position() = {spawn.X, spawn.Y};
    }
}

void TestMatch::Hold(PlayerRef player, const Input& input, lockstep::InputFlags flags) {
    inputs_.players.at(player.Index()) = {lockstep::PackInput(input), flags};
}

void TestMatch::Press(PlayerRef player, const Input& input, int ticks) {
    Hold(player, input);
    Run(ticks);
    // The tick after the release lets the frame see it; two presses in a row would otherwise merge
    // into one long hold.
    Hold(player, {});
    Run();
}

void TestMatch::Walk(PlayerRef player, std::string_view steps) {
    constexpr std::array kDirections = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};
    for (const char step : steps) {
        // The index in "RLUD" is the index in kDirections: 'U' is 2, which is Up. For another
        // letter, find gives npos and at() throws.
        const Direction direction = kDirections.at(std::string_view("RLUD").find(step));
        const FPVector2 goal = f.Bounds().ToWorld(Where(player) + Offset(direction));
        Hold(player, {.Direction = direction});
        // Blocked input ends the step as well, and the letters that remain then pass without a
        // tick.
        RunUntil([&] { return f.BlockPlayerInput() || Distance(Man(player).Position(), goal) < FP(1) / 10; });
    }
    Hold(player, {});
    Run();
}

void TestMatch::Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        f.Simulate(inputs_, true);
        // Clearing after the tick makes each payload count once.
        inputs_.payloads.clear();
        context.events.Deliver(f.Number(), handlers);
    }
}

int TestMatch::RunUntil(const std::function<bool()>& done) {
    int ticks = 0;
    // The condition is tested before the first tick, so one that already holds gives 0.
    for (; !done(); ++ticks) {
        if (ticks == 10 * 60 * f.SimulationRate()) throw Error("What the test waits for never happened");
        Run();
    }
    return ticks;
}

void TestMatch::Put(PlayerRef player, Point point, Direction facing) {
    Man(player).Position() = f.Bounds().ToWorld(point);
    Man(player).Fields.LookDirection = facing;
}

Bomb& TestMatch::PlaceBomb(PlayerRef owner, Point point) {
    Bomb& bomb = *f.CreateBomb();
    bomb.PlaceNormal(f, Man(owner), f.GetCell(point));
    return bomb;
}

}  // namespace fizzwick::Simulation

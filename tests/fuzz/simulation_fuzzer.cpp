// Damages a configuration, a player record and a snapshot as a peer could, and plays on whatever is accepted.

#include "simulation_rig/random_player.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

RuntimeConfig SmallMatch() {
    RuntimeConfig config = PictureConfig({"1 . x * 3", "> > @ # .", "4 . x a 2"});
    config.RoundTimeInSec = 30;
    config.CanSpawnAbilities = true;
    return config;
}

/// Random bytes would never get past the first checks, so they say which bytes of sound data to change.
Bytes Damage(Bytes data, ByteView changes) {
    for (ByteReader reader(changes); reader.Remaining() >= 3;) {
        const size_t at = reader.Read<uint16_t>() % data.size();
        data[at] ^= reader.Read<uint8_t>();
    }
    return data;
}

void Play(TestMatch& match) {
    RandomPlayer player(1);
    for (int tick = 0; tick < 200; ++tick) {
        match.Hold(0, player.Next());
        match.Run();
    }
}

void FuzzConfig(ByteView changes) {
    static const Bytes sound = SmallMatch().ToByteArray();
    TestMatch match(RuntimeConfig::FromByteArray(Damage(sound, changes)), 4);
    match.Begin({Loadout(kStunAbility, kRemoteAbility)});
    Play(match);
}

void FuzzRecord(ByteView changes) {
    TestMatch match(SmallMatch(), 4);
    match.Inputs().payloads = {
        {0, lockstep::PayloadKind::Record, Damage(Loadout(kJumpAbility).ToByteArray(), changes)}};
    match.Inputs().payloads[0].Sign(1);
    match.Begin();
    Play(match);
}

void FuzzSnapshot(ByteView changes) {
    static const Bytes sound = [] {
        TestMatch match(SmallMatch(), 4);
        match.Begin({Loadout(kKickAbility, kTriggerAbility)});
        match.RunUntil<EventBombPlaced>();
        return match.f.Serialize();
    }();
    TestMatch match(SmallMatch(), 4);
    match.f.Load(1000, Damage(sound, changes));
    Play(match);
}

}  // namespace
}  // namespace fizzwick::Simulation

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fizzwick::Simulation;
    if (size == 0) return 0;
    fizzwick::SetConsoleLogLevel(fizzwick::LogLevel::Off);
    try {
        std::array{FuzzConfig, FuzzRecord, FuzzSnapshot}[data[0] % 3]({data + 1, size - 1});
    } catch (const fizzwick::FormatError&) {
    }
    return 0;
}

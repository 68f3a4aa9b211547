/*
 * Supplies ticks from local players or from a recording, at the pace of a clock. Update moves the
 * clock, ConfirmedTick derives the last due tick from it, and each TakeConfirmed hands out the
 * inputs of one more tick. The caller has to take them one by one, as neither source is told which
 * tick is wanted.
 */
#include "lockstep/session/offline_sources.h"

#include <algorithm>

namespace fizzwick::lockstep {

void OfflineSource::Update(Duration elapsed, bool playing) {
    if (playing) time_ += elapsed;
}

int OfflineSource::ConfirmedTick() const {
    // The clock may run past the end, but the tick stops at lastTick_, which is what makes the
    // source exhausted.
    return std::min(setup_.startTick + setup_.config.TicksIn(time_), lastTick_);
}

double OfflineSource::TickFraction() const {
    return setup_.config.FractionOfTick(time_, ConfirmedTick() - setup_.startTick);
}

LocalSource::LocalSource(MatchSetup setup, InputPoll poll)
    : OfflineSource(std::move(setup), kMaxTick),
      poll_(std::move(poll)),
      inputs_(Setup()->config.PlayerCount, PlayerInput::Absent()) {}

const TickInputs& LocalSource::TakeConfirmed() {
    // Players who are not local keep the absent input from the constructor.
    for (const PlayerRef player : Setup()->localPlayers) inputs_.players[player.Index()] = poll_(player);
    payloads_.FillTick(inputs_);
    return inputs_;
}

void LocalSource::Send(Payload payload) {
    payload.Sign(0);
    payloads_.Add(std::move(payload));
}

ReplaySource::ReplaySource(MatchSetup setup, const InputHistory& history, Checksums expected)
    : OfflineSource(std::move(setup), history.inputs.lastTick),
      player_(Setup()->startTick, Setup()->config.PlayerCount),
      expected_(std::move(expected)) {
    player_.Add(history.inputs.changes);
    for (const TimedPayload& payload : history.payloads) player_.Add(payload);
}

void ReplaySource::CompareChecksum(TickChecksum checksum) {
    // The binary search needs the checksums in tick order. A tick with no recorded checksum is
    // passed over.
    const auto recorded = std::ranges::lower_bound(expected_, checksum.Tick, {}, &TickChecksum::Tick);
    if (recorded != expected_.end() && recorded->Tick == checksum.Tick && *recorded != checksum) {
        NoteDesync(checksum.Tick);
    }
}

}  // namespace fizzwick::lockstep

/*
 * Drives one tick through the steps that the game's frame type implements. Simulate lends the
 * inputs to the frame while RunTick runs, and the input getters read them through that pointer, so
 * outside a tick they find nothing. An exception skips the remaining steps, but the frame keeps
 * its new number and the state reached so far.
 */
#include "lockstep/frame.h"

#include <algorithm>

#include "base/log.h"

namespace fizzwick::lockstep {

// Numbering starts at the rollback window: with a window of 60, the first Simulate runs tick 61.
FrameBase::FrameBase(FrameContext& context) : context_(context), number_(context.Config().RollbackWindow) {}

InputFlags FrameBase::GetPlayerInputFlags(PlayerRef player) const {
    if (!inputs_ || !player.IsValid() || player.Index() >= std::ssize(inputs_->players)) return InputFlags::None;
    const InputFlags flags = inputs_->players[player.Index()].flags;
    const Payload* payload = FindPayload(player);
    return payload && payload->kind == PayloadKind::Command ? flags | InputFlags::Command : flags;
}

ByteView FrameBase::GetRawPlayerData(PlayerRef player) const {
    const Payload* payload = FindPayload(player);
    return payload ? ByteView(payload->data) : ByteView();
}

const Payload* FrameBase::FindPayload(PlayerRef player) const {
    if (!inputs_) return nullptr;
    const auto found = std::ranges::find(inputs_->payloads, player.Index(), &Payload::player);
    return found == inputs_->payloads.end() ? nullptr : &*found;
}

void FrameBase::Initialize() {
    verified_ = true;
    InitSystems();
}

void FrameBase::Load(int number, ByteView snapshot) {
    // Must come first: when it throws, the number and the verified flag are still the old ones.
    Deserialize(snapshot);
    number_ = number;
    verified_ = true;
}

void FrameBase::Simulate(const TickInputs& inputs, bool verified) {
    ++number_;
    verified_ = verified;
    inputs_ = &inputs;
    // Every peer fails in the same place, so going on keeps them in step.
    try {
        RunTick();
    } catch (const std::exception& error) {
        LogError("Tick {} failed: {}", number_, error.what());
    }
    // Reached after a failure too, so no pointer to the caller's inputs stays behind.
    inputs_ = nullptr;
}

void FrameBase::RunTick() {
    for (int player = 0; player < std::ssize(inputs_->players); ++player) {
        StoreInput(player, inputs_->players[player].bits);
    }
    if (std::ranges::count(inputs_->payloads, PayloadKind::Record, &Payload::kind) > 0) UpdatePlayerData();
    PreSimulatePrepare();
    UpdateSystems();
    PostSimulateCleanup();
}

void FrameBase::CopyFrom(const FrameBase& other) {
    number_ = other.number_;
    verified_ = other.verified_;
    CopyState(other);
}

}  // namespace fizzwick::lockstep

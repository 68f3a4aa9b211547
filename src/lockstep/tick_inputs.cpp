/*
 * Marks records with their sender and checks payloads against a session's limits.
 */
#include "lockstep/tick_inputs.h"

namespace fizzwick::lockstep {

void Payload::Sign(int actorNumber) {
    if (kind != PayloadKind::Record) return;
    ByteWriter writer;
    writer.WriteRaw(data);
    writer.Write<int32_t>(actorNumber);
    data = writer.Take();
}

bool Payload::IsValid(int playerCount, size_t extraSize) const {
    // With an extraSize of 4, up to 8196 bytes pass.
    return player >= 0 && player < playerCount && kind <= PayloadKind::Command && data.size() <= kMaxSize + extraSize;
}

}  // namespace fizzwick::lockstep

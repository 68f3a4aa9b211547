#include "lockstep/tick_inputs.h"

namespace fizzwick::lockstep {

void Payload::Sign(int actorNumber) {
    if (kind != PayloadKind::Record) return;
    ByteWriter writer;
    writer.WriteRaw(data);
    writer.Write<int32_t>(actorNumber);
    data = writer.Take();
}

}  // namespace fizzwick::lockstep

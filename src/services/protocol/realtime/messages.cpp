/*
 * Turns messages into bytes and back through one generic pair of helpers, so that both directions
 * differ only in the variant they name.
 */
#include "services/protocol/realtime/messages.h"

#include "services/protocol/realtime/wire.h"

namespace fizzwick::services {
namespace {

Bytes Encode(const auto& message) {
    WireWriter wire;
    wire(message);
    return wire.Take();
}

template <class Message>
Message Decode(ByteView bytes) {
    WireReader wire(bytes);
    Message message;
    wire(message);
    wire.ExpectEnd();
    return message;
}

}  // namespace

Bytes EncodeClientMessage(const ClientMessage& message) {
    return Encode(message);
}

Bytes EncodeServerMessage(const ServerMessage& message) {
    return Encode(message);
}

ClientMessage DecodeClientMessage(ByteView bytes) {
    return Decode<ClientMessage>(bytes);
}

ServerMessage DecodeServerMessage(ByteView bytes) {
    return Decode<ServerMessage>(bytes);
}

// The first byte is the place in the variant, 0 for Hello, and the second begins the protocol
// number. With kRealtimeProtocol at 2, the bytes 0, 1 give true and 0, 2 give false, as does
// anything shorter than two bytes.
bool IsHelloOfAnotherProtocol(ByteView bytes) {
    static_assert(kRealtimeProtocol < 128, "The varint must be one byte");
    return bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != kRealtimeProtocol;
}

}  // namespace fizzwick::services

/*
 * Turns messages into bytes and back, with one template each way for both directions of travel.
 * The kind is the message's index in its variant, so reordering the alternatives changes the
 * protocol. Decoding reads the header, picks the type by its kind and then fills in the fields.
 */
#include "lockstep/net/messages.h"

namespace fizzwick::lockstep {
namespace {

constexpr int kKindBits = 3;
constexpr int kSessionBits = 5;
static_assert(kSessionNumberMask == (1 << kSessionBits) - 1);

template <class Message>
Bytes EncodeAny(uint8_t session, const Message& message) {
    BitWriter stream(Link::kMaxReliableSize);
    stream.WriteBits(message.index(), kKindBits);
    stream.WriteBits(session, kSessionBits);
    std::visit([&](const auto& body) { FieldWriter(stream).Write(body); }, message);
    return stream.Take();
}

// Finds the type for a kind by trying one index after another: kind 2 passes 0 and 1 and reads the
// third alternative, while kind 7 runs past the last and fails.
template <class Message, size_t Index = 0>
Message ReadBody(BitReader& stream, size_t kind) {
    if constexpr (Index == std::variant_size_v<Message>) {
        stream.Fail("the kind is unknown");
    } else {
        if (kind != Index) return ReadBody<Message, Index + 1>(stream, kind);
        std::variant_alternative_t<Index, Message> body;
        FieldReader(stream).Read(body);
        return body;
    }
}

template <class Message>
Envelope<Message> DecodeAny(ByteView bytes) {
    BitReader stream(bytes, "match message");
    if (bytes.size() > Link::kMaxReliableSize) stream.Fail("it is too long");
    const size_t kind = stream.ReadBits(kKindBits);
    // Braced initialisers run left to right, so the session's bits are read before the body.
    Envelope<Message> envelope{static_cast<uint8_t>(stream.ReadBits(kSessionBits)), ReadBody<Message>(stream, kind)};
    // Up to seven bits may remain, as the unused end of the last byte.
    if (stream.BitsRemaining() >= 8) stream.Fail("bytes are left over");
    return envelope;
}

}  // namespace

Bytes EncodeMessage(uint8_t session, const ClientMessage& message) {
    return EncodeAny(session, message);
}

Bytes EncodeMessage(uint8_t session, const RelayMessage& message) {
    return EncodeAny(session, message);
}

Envelope<ClientMessage> DecodeClientMessage(ByteView bytes) {
    return DecodeAny<ClientMessage>(bytes);
}

Envelope<RelayMessage> DecodeRelayMessage(ByteView bytes) {
    return DecodeAny<RelayMessage>(bytes);
}

Delivery SendQuickly(Link& link, ByteView message) {
    const Delivery delivery = message.size() <= Link::kMaxUnreliableSize ? Delivery::Unreliable : Delivery::Reliable;
    link.Send(message, delivery);
    return delivery;
}

}  // namespace fizzwick::lockstep

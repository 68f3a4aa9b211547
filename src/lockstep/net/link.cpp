/*
 * Keeps arrived messages in order for Receive and bounds the memory they take; at the limit it
 * drops the newcomer and leaves the queue as it was.
 */
#include "lockstep/net/link.h"

namespace fizzwick::lockstep {
namespace {

constexpr size_t kMaxQueuedBytes = size_t{8} << 20;

// Counts the Bytes object too, so even empty messages use up the limit.
size_t MemoryOf(ByteView message) {
    return sizeof(Bytes) + message.size();
}

}  // namespace

void QueuedLink::Push(ByteView message) {
    if (queuedBytes_ + MemoryOf(message) > kMaxQueuedBytes) return;
    queuedBytes_ += MemoryOf(message);
    queue_.push_back(ToBytes(message));
}

std::optional<Bytes> QueuedLink::Receive() {
    if (queue_.empty()) return std::nullopt;
    Bytes message = std::move(queue_.front());
    queue_.pop_front();
    queuedBytes_ -= MemoryOf(message);
    return message;
}

}  // namespace fizzwick::lockstep

/*
 * Passes messages on to one connection until its peer is marked as dropped, which sending does
 * itself once the backlog is too large.
 */
#include "server/gateway/peer.h"

namespace fizzwick::server {

using services::Delivery;
using services::DisconnectReason;

void Peer::Send(const services::ServerMessage& message, Delivery delivery) {
    SendEncoded(EncodeServerMessage(message), delivery);
}

void Peer::SendEncoded(ByteView message, Delivery delivery) {
    if (listener_.Backlog(id_) > kMaxBacklog) Drop(DisconnectReason::Stalled);
    if (!dropped_) listener_.Send(id_, message, delivery);
}

void Peer::Drop(DisconnectReason reason) {
    // The first reason stays, so a later one cannot hide it.
    if (!dropped_) dropped_ = reason;
}

}  // namespace fizzwick::server

#pragma once

// A CONNECT as a flood sends it: ENet's first datagram of a connection, written by hand.

#include <cstdint>
#include <vector>

namespace fizzwick {

/// With `cookie` in its data, as the server asks of a CONNECT that is to begin a handshake; 0 carries none.
std::vector<uint8_t> EnetConnectDatagram(uint32_t connectId, uint32_t cookie);

}  // namespace fizzwick

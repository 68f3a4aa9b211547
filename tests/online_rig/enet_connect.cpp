#include "online_rig/enet_connect.h"

#include <arpa/inet.h>

#include <cstring>

#include <enet/enet.h>

namespace fizzwick {

std::vector<uint8_t> EnetConnectDatagram(uint32_t connectId, uint32_t cookie) {
    struct __attribute__((packed)) {
        enet_uint16 peerId = htons(ENET_PROTOCOL_MAXIMUM_PEER_ID);
        ENetProtocolConnect connect{};
    } datagram;
    ENetProtocolConnect& connect = datagram.connect;
    connect.header = {.command = ENET_PROTOCOL_COMMAND_CONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE},
                      .channelID = 0xFF,
                      .reliableSequenceNumber = htons(1)};
    connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(1400);
    connect.windowSize = htonl(32768);
    connect.channelCount = htonl(2);
    connect.packetThrottleInterval = htonl(5000);
    connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
    connect.connectID = connectId;
    connect.data = htonl(cookie);
    std::vector<uint8_t> bytes(sizeof datagram);
    std::memcpy(bytes.data(), &datagram, sizeof datagram);
    return bytes;
}

}  // namespace fizzwick

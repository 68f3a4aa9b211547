/*
 * Folds bytes into the checksum one at a time through a table, computed at compile time, whose 256
 * entries each hold the combined effect of eight single-bit steps on one byte.
 */
#include "lockstep/crc64.h"

#include <array>

namespace fizzwick::lockstep {
namespace {

constexpr uint64_t kPolynomial = 0xc96c5795d7870f42;

constexpr auto kTable = [] {
    std::array<uint64_t, 256> table{};
    for (uint64_t byte = 0; byte < table.size(); ++byte) {
        uint64_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

uint64_t Crc64(ByteView bytes, uint64_t crc) {
    for (const uint8_t byte : bytes) crc = kTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return crc;
}

}  // namespace fizzwick::lockstep

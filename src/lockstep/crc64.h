#pragma once

#include "base/bytes.h"

namespace fizzwick::lockstep {

/// The reflected CRC with the ECMA-182 polynomial, started at 0. Pass an earlier result as `crc` to continue it.
uint64_t Crc64(ByteView bytes, uint64_t crc = 0);

}  // namespace fizzwick::lockstep

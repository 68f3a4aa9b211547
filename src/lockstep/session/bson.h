#pragma once

// The part of BSON that a replay needs: one document of bools, 64-bit integers and binary data. As nothing nests, no
// file can exhaust the stack. On the JSON side, binary data is Base64 text.

#include "base/bytes.h"
#include "base/json.h"

namespace fizzwick::lockstep {

Bytes WriteFlatBson(const Json& object);

/// Throws a FormatError that names `what` was being read.
Json ReadFlatBson(ByteView bytes, std::string_view what);

}  // namespace fizzwick::lockstep

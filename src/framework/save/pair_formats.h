#pragma once

// The two forms in which pairs are stored. The readers throw FormatError for anything but a list of pairs.

#include "base/bytes.h"
#include "framework/save/pair.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The few records of MS-NRBF that a list of objects with two strings needs.
Bytes PairsToBinary(const std::vector<Pair>& pairs);
std::vector<Pair> PairsFromBinary(ByteView bytes);

std::string PairsToXml(const std::vector<Pair>& pairs);
std::vector<Pair> PairsFromXml(std::string_view xml);

}  // namespace fizzwick::inline Brackwen::inline Framework

#pragma once

#include <array>
#include <cstdint>

namespace fizzwick::lockstep {

/// Plain data with a fixed layout, so that it can live in a frame.
struct BitSet256 {
    std::array<uint32_t, 8> Words{};

    constexpr void Set(size_t bit) { Words.at(bit / 32) |= Mask(bit); }
    constexpr void Clear(size_t bit) { Words.at(bit / 32) &= ~Mask(bit); }
    constexpr bool IsSet(size_t bit) const { return (Words.at(bit / 32) & Mask(bit)) != 0; }

    void Describe(auto& field) { field("Words", Words); }

private:
    static constexpr uint32_t Mask(size_t bit) { return uint32_t{1} << (bit % 32); }
};

}  // namespace fizzwick::lockstep

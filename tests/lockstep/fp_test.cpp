/*
 * Pins the rounding, wrapping and square roots of the fixed-point type FP, and the spread of
 * RNGSession's draws. Where single units matter the checks compare RawValue, which is the number
 * times 2^16, so one unit is 1/65536. The square root test draws its inputs from an RNGSession
 * with a fixed seed.
 */
#include "lockstep/fp.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "lockstep/rng_session.h"

namespace fizzwick::lockstep {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(FP, RoundsTiesToEvenAndFloorsDownwards) {
    const struct {
        double value;
        int round, floor, ceiling;
    } cases[] = {{0.5, 0, 0, 1},     {1.5, 2, 1, 2},     {2.5, 2, 2, 3},     {-0.5, 0, -1, 0}, {-1.5, -2, -2, -1},
                 {-2.5, -2, -3, -2}, {0.50002, 1, 0, 1}, {1.49998, 1, 1, 2}, {-3, -3, -3, -3}, {-0.50002, -1, -1, 0}};
    // 0.50002 lies about 1.3 raw units above the half, enough to survive the conversion and round
    // up.
    for (const auto& [value, round, floor, ceiling] : cases) {
        const FP number = FP::FromFloat(value);
        EXPECT_EQ(RoundToInt(number), round) << value;
        EXPECT_EQ(FloorToInt(number), floor) << value;
        EXPECT_EQ(CeilToInt(number), ceiling) << value;
    }
}

TEST(FP, MultipliesDownwardsAndDividesTowardsZero) {
    const FP half = FP(1) / 2;
    // 1.5 and -1.5 raw units both go down, to 1 and -2.
    EXPECT_EQ((FP::FromRaw(3) * half).RawValue, 1);
    EXPECT_EQ((FP::FromRaw(-3) * half).RawValue, -2);
    // 65536 / 60 is 1092.27, so rounding downwards would give -1093.
    EXPECT_EQ((FP(-1) / 60).RawValue, -1092);
    EXPECT_EQ(FP(30000) * 30000, FP(900000000));
    EXPECT_THROW(half / 0, Error);
}

TEST(FP, WrapsRatherThanOverflows) {
    EXPECT_EQ((FP::FromRaw(INT64_MAX) + FP::FromRaw(1)).RawValue, INT64_MIN);
    // 2^47 x 2^16 is 2^63, whose negative is exactly INT64_MIN.
    EXPECT_EQ((FP::FromRaw(int64_t{1} << 47) / FP::FromRaw(-1)).RawValue, INT64_MIN);
    EXPECT_GT(FP::UsableMax * FP::UsableMax, FP::UsableMax);
}

TEST(FP, SquareRootIsTheLargestValueThatFits) {
    // The raw root r is the largest with r^2 <= raw x 2^16, which for the largest values exceeds 64 bits.
    __extension__ using Wide = unsigned __int128;
    RNGSession rng(1);
    for (int i = 0; i < 4000; ++i) {
        // The shift walks raw from 1 up to about 2^62; adding 1 keeps it above zero.
        const int shift = i % 63;
        const int64_t high = shift > 31 ? int64_t{rng.Next(0, INT32_MAX)} << (shift - 31) : 0;
        const int64_t raw = high + (rng.Next(0, INT32_MAX) >> (31 - std::min(shift, 31))) + 1;
        const Wide root = static_cast<uint64_t>(Sqrt(FP::FromRaw(raw)).RawValue);
        const Wide scaled = Wide(raw) << 16;
        ASSERT_LE(root * root, scaled) << raw;
        ASSERT_GT((root + 1) * (root + 1), scaled) << raw;
    }
    EXPECT_EQ(Sqrt(FP::FromRaw(int64_t{1} << 60)), FP(1 << 22));
    // (2^33 + 256)^2 exceeds the scaled value by 2^16, so the root stops at 255.
    EXPECT_EQ(Sqrt(FP::FromRaw((int64_t{1} << 50) + (int64_t{1} << 26))).RawValue, (int64_t{1} << 33) + 255);
    EXPECT_EQ(Sqrt(-4), 0);
    EXPECT_EQ(Distance({1, 1}, {-2, 5}), 5);
}

TEST(RNGSession, CoversAHalfOpenRangeEvenlyFromAnySeed) {
    for (const int seed : {0, 1, -1, INT32_MIN}) {
        RNGSession rng(seed);
        std::map<int, int> counts;
        for (int i = 0; i < 3000; ++i) ++counts[rng.Next(-1, 2)];
        // About 1000 draws of each are expected; 100 is almost four standard deviations.
        const auto even = testing::AllOf(testing::Gt(900), testing::Lt(1100));
        EXPECT_THAT(counts, ElementsAre(Pair(-1, even), Pair(0, even), Pair(1, even))) << seed;
        EXPECT_EQ(rng.Next(5, 5), 5);
    }
}

}  // namespace
}  // namespace fizzwick::lockstep

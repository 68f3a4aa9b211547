/*
 * Checks splitting, replacing, number parsing and UTF-8 conversion, mainly at their edges.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace fizzwick {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(SplitWords("  a\tbc \n"), ElementsAre("a", "bc"));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("{N} of {N}", "{N}", "{N}!"), "{N}! of {N}!");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, ANumberIsTheWholeTextAndFits) {
    EXPECT_EQ(ParseNumber<int>("-12"), -12);
    // The last is one more than an int holds.
    for (const char* bad : {"", "12 ", "1.5", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(Text, Utf8RoundTripsAndDamageIsReplaced) {
    EXPECT_EQ(DecodeUtf8("aß€😀"), U"aß€😀");
    EXPECT_EQ(EncodeUtf8(U"aß€😀"), "aß€😀");
    EXPECT_EQ(DecodeUtf8("\xE2x"), U"\uFFFDx");
    // A stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, and a
    // sequence cut short.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
    }
}

}  // namespace
}  // namespace fizzwick

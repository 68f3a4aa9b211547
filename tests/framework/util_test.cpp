/*
 * Checks the framework's small helpers against exact values: the random generator, the daily
 * renewal and countdown texts, the parsing of lists and grid vectors, and the counter shown in a
 * label. The tests on the Utilities fixture need a running app for its clock, language or
 * components, while the others call plain functions.
 */
#include "engine/localization.h"
#include "framework/bare_framework.h"
#include "framework/util/base_counter.h"
#include "framework/util/epoch.h"
#include "framework/util/json_helper.h"
#include "framework/util/random_generator.h"
#include "framework/util/vector2i.h"

namespace fizzwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Utilities = BareFramework;

TEST(MersenneTwister, IsSeededAsIn1998AndKeepsToItsRanges) {
    MersenneTwister twister(5489);
    EXPECT_EQ(twister.Next(1), 0);
    EXPECT_EQ(twister.NextUInt(), 876359936u);
    EXPECT_EQ(twister.NextUInt(), 1965004871u);
    EXPECT_EQ(twister.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), -753604564);
    std::set<int> drawn;
    // The bounds are given in reverse here and still work: the lower one can be drawn, the upper
    // one cannot, which leaves 3 to 6. The fixed seed makes the hundred draws the same in every
    // run.
    for (int i = 0; i < 100; ++i) drawn.insert(twister.Next(7, 3));
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5, 6));
    EXPECT_THROW(twister.Next(-1), Error);
}

TEST_F(Utilities, QuestsAreRenewedAtNineUtc) {
    const UtcTime nine = std::chrono::sys_days(2027y / 1 / 6) + 9h;
    // Each case holds the offset from nine, the time until the next renewal and the last renewal
    // relative to nine. Exactly at nine the new day has already begun and nothing is left to wait;
    // a second later 23:59:59 remain.
    const std::tuple<Duration, Duration, Duration> cases[] = {{-1s, 1s, -24h}, {0s, 0s, 0s}, {1s, 24h - 1s, 0s}};
    for (const auto& [now, untilNext, last] : cases) {
        host.clock.SetNow(nine + now);
        EXPECT_EQ(Epoch::TimeUntilNextQuestUpdate(), untilNext);
        EXPECT_EQ(Epoch::DateTimeOfLastQuestUpdate(), nine + last);
    }
}

TEST_F(Utilities, WritesCountdownsInTheGamesOwnUnitsAndMeasuresAcrossTheWholeRange) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(Epoch::SecondsToDayHourMinute(90061), "01d 01h 01m");
    EXPECT_EQ(Epoch::SecondsToRemaining(3599), "59m 59s");
    EXPECT_EQ(Epoch::SecondsToRemaining(-5), "00m 00s");
    EXPECT_EQ(Epoch::SecondsToRemaining(86400 + 61), "01d 00h 01m 01s");
    Localization::Current().SetLanguage("German");
    EXPECT_EQ(Epoch::SecondsToDayHour(90061), "01d 01h");
    // 3725 seconds are 62 minutes and 5 seconds, but the minutes start again at each hour, hence
    // 02.
    EXPECT_EQ(Epoch::SecondsToMinuteSecond(3725), "02:05");
    EXPECT_EQ(Epoch::SecondsToMinuteSecond(-65), "-01:-05");
    // The difference does not fit into 32 bits, so it has to be taken in a wider type.
    EXPECT_EQ(Epoch::SecondsElapsed(-2'000'000'000, 2'000'000'000), 4'000'000'000);
}

TEST(DataHelpers, MalformedTextGivesNothing) {
    EXPECT_THAT(JsonHelper::FromJson<int>(JsonHelper::ToJson(std::vector{1, 2}, true)), ElementsAre(1, 2));
    EXPECT_EQ(Vector2i::FromString(Vector2i(-3, 14).ToServerString()), Vector2i(-3, 14));
    // One bad element spoils the whole list, a bare array is refused as well, and a coordinate too
    // large for an int makes the vector absent rather than wrapped.
    for (const char* text : {"", "12", "ax1", "1x99999999999", R"({"Items":[1,"x"]})", "[1]"}) {
        EXPECT_THAT(JsonHelper::FromJson<int>(text), testing::IsEmpty());
        EXPECT_FALSE(Vector2i::FromString(text));
    }
}

TEST(DataHelpers, DirectionsSnapToTheGrid) {
    EXPECT_EQ(Vector2i::FromDirectionVector3XZ({2, 0, 0}), Vector2i::right);
    EXPECT_EQ(Vector2i::FromDirectionVector3XZ({-2, 0, 0}), Vector2i::left);
    EXPECT_EQ(Vector2i::FromDirectionVector3XZ({0, 0, 2}), Vector2i::up);
    // The height is dropped and z becomes y. Halves go to the even neighbour: 2.5 gives 2 and -1.5
    // gives -2.
    EXPECT_EQ(Vector2i::FromVector3XZ({2.5f, 9, -1.5f}), Vector2i(2, -2));
}

struct Lives : BaseCounter<Lives> {
    void UpdateValue() override { ++changes; }
    void UpdateVirtualValue(int) override {}

    int changes = 0;
};

TEST_F(Utilities, ACounterShowsItsCommittedValueWithinItsLimit) {
    // The component has to be registered before the markup below can name it as a tag.
    app->Components().Add<Lives>();
    const Ref<Label> label = LoadNode(R"(<Label name="L"><Lives textList="." maxValue="10"/></Label>)").Get<Label>();
    Lives& lives = *Lives::Instance();
    EXPECT_EQ(lives.changes, 0);
    lives.SetValue(3);
    lives.TakeOverVirtualValue();
    // A virtual value is only pending: the label still shows 3 until it is taken over, and then 15
    // is cut to the maximum of 10.
    lives.SetVirtualValue(15);
    EXPECT_EQ(label->Text(), "3");
    lives.TakeOverVirtualValue();
    EXPECT_EQ(label->Text(), "10");
    EXPECT_EQ(lives.changes, 2);
}

}  // namespace

}  // namespace fizzwick

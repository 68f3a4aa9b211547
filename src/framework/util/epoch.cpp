/*
 * Turns the host's clock into Unix seconds, splits counts of seconds into texts, and works out the
 * quest and shop times. The quest times subtract the 09:00 reset from the clock, so that a quest
 * day starts at midnight of the shifted time and can be cut off by whole days.
 */
#include "framework/util/epoch.h"

#include <fmt/format.h>

#include "engine/host.h"

namespace fizzwick::inline Util {
namespace {

using std::chrono::days;
using std::chrono::floor;

constexpr std::chrono::hours kResetTime(9);
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

int WholeSeconds(Duration duration) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// The sign is written apart because a width of two would count it: -5 becomes "-05", not "-5".
std::string TwoDigits(int number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

/// "05h": the game's own short units, the same in every language.
std::string InUnit(std::string_view unit, int64_t number) {
    return TwoDigits(static_cast<int>(number)) + std::string(unit);
}

// Takes the offset of 2 January in the current UTC year, so a converted time of day does not move
// when the clocks change during the year.
Duration JanuaryOffset() {
    const std::chrono::year_month_day today(floor<days>(Host::Current().Now()));
    return Host::Current().UtcOffset(std::chrono::sys_days(today.year() / std::chrono::January / 2));
}

// floor rounds down even below zero, so the result is at least 0 and less than 24 hours: -2 h
// gives 22 h, and 24 h gives 0.
Duration WrapAtMidnight(Duration time) {
    return time - floor<days>(time);
}

}  // namespace

int Epoch::Current() {
    return DateTimeToEpochInSeconds(Host::Current().Now());
}

int Epoch::DateTimeToEpochInSeconds(UtcTime time) {
    return WholeSeconds(time.time_since_epoch());
}

int Epoch::DateTimeToEpochInSeconds(LocalTime time) {
    return WholeSeconds(time.time_since_epoch());
}

std::string Epoch::SecondsToDayHour(int seconds) {
    return fmt::format("{} {}", InUnit("d", seconds / kDay), InUnit("h", seconds % kDay / kHour));
}

// 104940 seconds give "01d 05h 09m": one day leaves 18540, which holds 5 hours, and the 540 beyond
// them make 9 minutes.
std::string Epoch::SecondsToDayHourMinute(int seconds) {
    return fmt::format("{} {}", SecondsToDayHour(seconds), InUnit("m", seconds % kHour / kMinute));
}

std::string Epoch::SecondsToRemaining(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    std::string text = fmt::format("{} {}", InUnit("m", seconds / kMinute % 60), InUnit("s", seconds % kMinute));
    // Larger units are put in front only once reached, and those below them stay even at zero:
    // 86400 gives "01d 00h 00m 00s".
    if (seconds >= kHour) text = fmt::format("{} {}", InUnit("h", seconds / kHour % 24), text);
    if (seconds >= kDay) text = fmt::format("{} {}", InUnit("d", seconds / kDay), text);
    return text;
}

std::string Epoch::SecondsToMinuteSecond(int seconds) {
    return fmt::format("{}:{}", TwoDigits(seconds % kHour / kMinute), TwoDigits(seconds % kMinute));
}

Duration Epoch::LocalTimeSpanToUTC(Duration timeOfDay) {
    return WrapAtMidnight(timeOfDay - JanuaryOffset());
}

Duration Epoch::UTCTimeSpanToLocal(Duration timeOfDay) {
    return WrapAtMidnight(timeOfDay + JanuaryOffset());
}

// Three hours after a renewal this wraps -3 h to 21 h. At exactly 09:00 both this and the time
// since are zero.
Duration Epoch::TimeUntilNextQuestUpdate() {
    return WrapAtMidnight(-TimeSinceLastQuestUpdate());
}

Duration Epoch::TimeSinceLastQuestUpdate() {
    return WrapAtMidnight(Host::Current().Now().time_since_epoch() - kResetTime);
}

UtcTime Epoch::DateTimeOfLastQuestUpdate() {
    // At 08:00 the shifted clock still shows 23:00 of the day before, so the result is yesterday's
    // 09:00.
    return floor<days>(Host::Current().Now() - kResetTime) + kResetTime;
}

UtcTime Epoch::GetNextWeekday(UtcTime start, std::chrono::weekday day) {
    // Subtracting weekdays gives 0 to 6 days, never a negative number: from Wednesday to Monday is
    // 5. The time of day in start is kept.
    return start + (day - std::chrono::weekday(floor<days>(start)));
}

// In UTC, as the server turns the shop over on Mondays at 09:00 UTC: a countdown to 09:00 on the player's own clock
// would end hours before or after the shop changes.
UtcTime Epoch::DateTimeOfNextShopRotation() {
    const UtcTime now = Host::Current().Now();
    const UtcTime rotation = GetNextWeekday(floor<days>(now), std::chrono::Monday) + kResetTime;
    // On a Monday the date found is today's, so from 09:00 on a week is added. The strict
    // comparison makes 09:00 itself count as past.
    return now < rotation ? rotation : rotation + std::chrono::weeks(1);
}

}  // namespace fizzwick::inline Util

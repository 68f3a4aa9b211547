#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/host.h"

namespace fizzwick::inline Util {

/// Unix seconds, countdown texts and the game's fixed times: quests are renewed daily at 09:00 UTC, and the shop on
/// Mondays at that time.
struct Epoch {
    static int Current();
    static int64_t SecondsElapsed(int t1) { return SecondsElapsed(Current(), t1); }
    static int64_t SecondsElapsed(int t1, int t2) { return std::abs(int64_t{t1} - t2); }

    static int DateTimeToEpochInSeconds(UtcTime time);
    /// Reads the local clock as though it showed UTC.
    static int DateTimeToEpochInSeconds(LocalTime time);

    /// "01d 05h", "01d 05h 09m", and "09:30", which drops whole hours. The units are the language's.
    static std::string SecondsToDayHour(int seconds);
    static std::string SecondsToDayHourMinute(int seconds);
    /// "05h 09m 00s", from the largest unit that is not zero, and never below "00m 00s".
    static std::string SecondsToRemaining(int64_t seconds);
    static std::string SecondsToMinuteSecond(int seconds);

    /// Between times of day, as the time zone stands in January.
    static Duration LocalTimeSpanToUTC(Duration timeOfDay);
    static Duration UTCTimeSpanToLocal(Duration timeOfDay);

    static Duration TimeUntilNextQuestUpdate();
    static Duration TimeSinceLastQuestUpdate();
    static UtcTime DateTimeOfLastQuestUpdate();

    /// `start` itself when it falls on that day.
    static UtcTime GetNextWeekday(UtcTime start, std::chrono::weekday day);
    /// Always later than now.
    static UtcTime DateTimeOfNextShopRotation();
};

}  // namespace fizzwick::inline Util

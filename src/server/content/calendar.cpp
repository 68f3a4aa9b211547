/*
 * Turns a UnixTime into whole days, weeks and seasons by integer division. Weeks and seasons count
 * from the first season's start, days from the first Monday morning of 1970.
 */
#include "server/content/calendar.h"

#include <algorithm>

namespace fizzwick::server {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kWeek = 7 * kDay;
// 1970 began on a Thursday.
constexpr UnixTime kFirstMondayMorning = 4 * kDay + 9 * 60 * 60;

}  // namespace

Calendar::Calendar(UnixTime firstSeasonStart, int weeksPerSeason)
    : origin_(firstSeasonStart), weeksPerSeason_(weeksPerSeason) {
    if ((origin_ - kFirstMondayMorning) % kWeek != 0) throw Error("the first season must start on a Monday, 09:00 UTC");
    if (weeksPerSeason_ < 1) throw Error("a season must last at least a week");
}

int64_t Calendar::DayAt(UnixTime time) const {
    return (time - kFirstMondayMorning) / kDay;
}

int64_t Calendar::WeekAt(UnixTime time) const {
    // Times before the first season count as week 0, so the result can serve as an index and
    // SeasonAt starts at 1.
    return std::max<int64_t>(time - origin_, 0) / kWeek;
}

int Calendar::SeasonAt(UnixTime time) const {
    // With 4 weeks to a season, week 9 gives 9 / 4 + 1 = season 3, which StartOfSeason puts 2 * 4
    // = 8 weeks after the origin.
    return static_cast<int>(WeekAt(time) / weeksPerSeason_) + 1;
}

UnixTime Calendar::StartOfSeason(int season) const {
    return origin_ + int64_t{season - 1} * weeksPerSeason_ * kWeek;
}

}  // namespace fizzwick::server

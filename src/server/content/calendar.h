#pragma once

#include "services/protocol/backend/call.h"

namespace fizzwick::server {

using services::UnixTime;

/// The server's days, weeks and seasons. Each begins at 09:00 UTC, a week and a season on a Monday, and they follow
/// one another without end.
class Calendar {
public:
    Calendar() = default;

    /// Throws Error unless `firstSeasonStart` is a Monday at 09:00 UTC.
    Calendar(UnixTime firstSeasonStart, int weeksPerSeason);

    int64_t DayAt(UnixTime time) const;
    int64_t WeekAt(UnixTime time) const;

    /// Counted from 1.
    int SeasonAt(UnixTime time) const;
    UnixTime StartOfSeason(int season) const;

private:
    UnixTime origin_ = 0;
    int weeksPerSeason_ = 1;
};

}  // namespace fizzwick::server

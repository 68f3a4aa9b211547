#pragma once

// Dates as the player's wall clock shows them. `Host` converts between these and UTC.

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace fizzwick {

using LocalTime = std::chrono::local_time<Duration>;

struct CalendarTime {
    int year = 0;
    int month = 0;    ///< January is 1.
    int day = 0;      ///< From 1.
    int weekday = 0;  ///< Sunday is 0.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

CalendarTime ToCalendar(LocalTime time);

/// Writes a time by a pattern such as "'<b>'dd. MMM'</b>' HH:mm": yyyy, MM, dd, HH, mm and ss are numbers of that many
/// digits (one letter: no padding), MMM is one of the twelve `monthNames`, and quoted parts and all else stand as they
/// are. `FormatLocalTime` supplies the current language's names.
std::string FormatTime(LocalTime time, std::string_view pattern, std::span<const std::string_view> monthNames = {});

}  // namespace fizzwick

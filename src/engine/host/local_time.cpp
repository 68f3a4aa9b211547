/*
 * Breaks a local time into calendar fields and writes them by a pattern. `FormatTime` cuts the
 * pattern into runs of one repeated character and lets `FormatRun` replace those outside quotes.
 */
#include "engine/host/local_time.h"

#include <fmt/format.h>

namespace fizzwick {
namespace {

/// What a run of one letter stands for.
std::string FormatRun(std::string_view run, const CalendarTime& time, std::span<const std::string_view> monthNames) {
    // Months count from 1, the names from 0. Without exactly twelve names, MMM falls through to
    // the numbers, and March becomes "003".
    if (run == "MMM" && monthNames.size() == 12) return std::string(monthNames[time.month - 1]);
    const std::pair<char, int> numbers[] = {{'y', time.year}, {'M', time.month},  {'d', time.day},
                                            {'H', time.hour}, {'m', time.minute}, {'s', time.second}};
    for (const auto& [letter, number] : numbers) {
        // The run's length is the least width, filled with zeros: 7 is "07" under HH and "7" under
        // H.
        if (run[0] == letter) return fmt::format("{:0{}}", number, run.size());
    }
    return std::string(run);
}

}  // namespace

CalendarTime ToCalendar(LocalTime time) {
    // Rounds down, not towards zero, so one second before 1970 is 23:59:59 on 31 December 1969,
    // not a negative time of day.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::milliseconds>(time - midnight));
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .weekday = static_cast<int>(std::chrono::weekday(midnight).c_encoding()),
        .hour = static_cast<int>(clock.hours().count()),
        .minute = static_cast<int>(clock.minutes().count()),
        .second = static_cast<int>(clock.seconds().count()),
        .millisecond = static_cast<int>(clock.subseconds().count()),
    };
}

std::string FormatTime(LocalTime time, std::string_view pattern, std::span<const std::string_view> monthNames) {
    const CalendarTime calendar = ToCalendar(time);
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        // A quote is a run by itself, so two in a row switch quoting on and off and write nothing.
        // At the last run the search finds no end, and `substr` takes what is left.
        const std::string_view run = pattern.substr(0, pattern[0] == '\'' ? 1 : pattern.find_first_not_of(pattern[0]));
        pattern.remove_prefix(run.size());
        if (run == "'") {
            quoted = !quoted;
        } else {
            text += quoted ? std::string(run) : FormatRun(run, calendar, monthNames);
        }
    }
    return text;
}

}  // namespace fizzwick

/*
 * Converts between dates and a count of microseconds with the calendar of std::chrono. The day and
 * the time of day are both rounded towards the past, so they agree for readings before 1970 too.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::int64_t MicrosPerDay = 86'400'000'000;

std::chrono::sys_days DayOf(DateTime time) {
    // The calendar types stop at the year 32767.
    constexpr std::int64_t Limit = 10'000'000 * MicrosPerDay;
    // Ten million days are about 27,000 years either way; readings beyond that get the date of the
    // limit.
    const std::chrono::microseconds sinceEpoch(std::clamp(time.micros, -Limit, Limit));
    // Division would round towards zero and put -1 microsecond on 1970-01-01 instead of
    // 1969-12-31.
    return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(sinceEpoch));
}

std::chrono::year_month_day CalendarOf(DateTime time) {
    return DayOf(time);
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    // The month must be from 1 to 12, but a day past its end runs on: April 31 becomes May 1.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return DateTime{date.time_since_epoch().count() * MicrosPerDay} +
           TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}
TimeSpan DateTime::TimeOfDay() const {
    // The remainder of a negative count is negative, so a day is added: -1 gives 86,399,999,999,
    // the last microsecond of the day.
    return {(micros % MicrosPerDay + MicrosPerDay) % MicrosPerDay};
}
int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}
int DateTime::DayOfYear() const {
    return (Date() - FromDate(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

}  // namespace engine

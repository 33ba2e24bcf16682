#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/math/numbers.h"

namespace engine {

/// A length of time in whole microseconds, possibly negative. Arithmetic saturates.
struct TimeSpan {
    std::int64_t micros = 0;

    static constexpr TimeSpan FromMilliseconds(double ms) {
        return {SaturatingCast<std::int64_t>(ms * 1e3 + (ms < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr double TotalMilliseconds() const { return static_cast<double>(micros) / 1e3; }
    constexpr double TotalSeconds() const { return static_cast<double>(micros) / 1e6; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of a clock reading, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(micros / 86'400'000'000); }
    constexpr int Hours() const { return static_cast<int>(micros / 3'600'000'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(micros / 60'000'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(micros / 1'000'000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(micros / 1'000 % 1'000); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {SaturatingAdd(micros, other.micros)}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {SaturatingSubtract(micros, other.micros)}; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar clock: microseconds since 1970-01-01 00:00:00 on that clock. Whether the clock is UTC or
/// the device's local one is up to whoever took the reading.
struct DateTime {
    std::int64_t micros = 0;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromUnixSeconds(double seconds) { return {TimeSpan::FromSeconds(seconds).micros}; }
    /// Earlier than any real reading: the first day of the year 1.
    static constexpr DateTime MinValue() { return {-62'135'596'800'000'000}; }

    constexpr double UnixSeconds() const { return static_cast<double>(micros) / 1e6; }
    /// Midnight at the start of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The first of January is 1.
    int DayOfYear() const;
    /// As "2026-12-26 17:05:00".
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return {SaturatingAdd(micros, span.micros)}; }
    constexpr DateTime operator-(TimeSpan span) const { return {SaturatingSubtract(micros, span.micros)}; }
    constexpr TimeSpan operator-(DateTime other) const { return {SaturatingSubtract(micros, other.micros)}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

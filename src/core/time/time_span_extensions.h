#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/time/date_time.h"

/// Durations as the player reads them. The names of the units are translated once, on first use.
namespace tolvane::TimeSpanExtensions {

enum class TimeUnit { Day, Hour, Minute, Second, Millisecond };

/// As a clock, "01:02:03", without a sign. Leading units that are zero are dropped, down to the smallest unit.
std::string ToString(TimeSpan span, TimeUnit smallestUnit = TimeUnit::Second, bool showMilliseconds = false);
/// The two largest units in words, as "3h 5m".
std::string ToTwoUnitString(TimeSpan span, bool showMilliseconds = false, bool outlineUnitNames = false,
                            bool hideZeroUnits = false);
/// The units of ToString in words, as "1h 2m 3s". The last argument has no effect.
std::string ToTranslatedString(TimeSpan span, TimeUnit smallestUnit = TimeUnit::Second, bool showMilliseconds = false,
                               bool fixRightToLeft = false);

}  // namespace tolvane::TimeSpanExtensions

/*
 * Splits a duration into five components, picks the first unit worth showing, and writes from
 * there downwards as a clock or in words. FirstUnit makes that choice for all three formats, and
 * InWords supplies the translated names from a cache shared by the process.
 */
#include "core/time/time_span_extensions.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/scene/process_wide.h"
#include "ui/localization/localization.h"

namespace tolvane::TimeSpanExtensions {
namespace {

// Units are indices here, in the order of TimeUnit.
constexpr int Days = 0, Minutes = 2, Seconds = 3, Milliseconds = 4;
constexpr std::array UnitTerms{"TimeUnit/Day", "TimeUnit/Hour", "TimeUnit/Minute", "TimeUnit/Second",
                               "TimeUnit/Millisecond"};
using Components = std::array<int, UnitTerms.size()>;

ProcessWide<std::array<std::string, UnitTerms.size()>> plainNames, outlinedNames;

// The order must match UnitTerms, as one index reads both arrays.
Components Split(TimeSpan span) {
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()};
}

std::string InWords(const Components& components, int unit, bool outline) {
    // A reference into the cache, so the assignment below stores the name for later calls. Plain
    // and outlined names are kept apart.
    std::string& name = (outline ? *outlinedNames : *plainNames)[unit];
    if (name.empty()) {
        name = outline ? Localization::TranslateOutline(UnitTerms[unit]) : Localization::Translate(UnitTerms[unit]);
    }
    return fmt::format("{}{}", components[unit], name);
}

/// The largest unit that is positive, but none smaller than asked for.
int FirstUnit(const Components& components, TimeUnit smallestUnit, bool showMilliseconds) {
    // For 45 seconds, a smallest unit of Minute stops the search at minutes and gives "00:45",
    // while Second gives "45".
    int last = static_cast<int>(smallestUnit);
    // A value outside the enum falls back to days, so every unit is shown.
    if (last > Milliseconds) last = Days;
    // Without milliseconds on show, the search must stop at seconds or the callers' loops would
    // write nothing.
    if (last == Milliseconds && !showMilliseconds) last = Seconds;
    int unit = Days;
    while (unit < last && components[unit] <= 0) ++unit;
    return unit;
}

}  // namespace

std::string ToString(TimeSpan span, TimeUnit smallestUnit, bool showMilliseconds) {
    const Components components = Split(span);
    std::string text;
    for (int unit = FirstUnit(components, smallestUnit, showMilliseconds); unit <= Seconds; ++unit) {
        text += fmt::format("{}{:02}", text.empty() ? "" : ":", std::abs(components[unit]));
    }
    if (showMilliseconds) {
        // Hundredths, cut and not rounded: 1.234 seconds gives "01.23". The text is still empty
        // when milliseconds are the first unit, and the point is then left out.
        text += fmt::format("{}{:02}", text.empty() ? "" : ".", std::abs(components[Milliseconds]) / 10);
    }
    return text;
}

std::string ToTwoUnitString(TimeSpan span, bool showMilliseconds, bool outlineUnitNames, bool hideZeroUnits) {
    const Components components = Split(span);
    // Asking for milliseconds leaves the limit to the flag alone: a zero span reads as zero
    // seconds, or as zero milliseconds when these are shown.
    const int first = FirstUnit(components, TimeUnit::Millisecond, showMilliseconds);
    const int second = first + 1;
    std::string text = InWords(components, first, outlineUnitNames);
    // The first unit is already the smallest on show, so there is no second one.
    if (second > (showMilliseconds ? Milliseconds : Seconds)) return text;

    // No hours after days, or no minutes after hours, are never spelled out.
    const bool showsZero = first >= Minutes && !hideZeroUnits;
    // Five minutes exactly show their zero seconds unless hideZeroUnits is set; two days exactly
    // show the days alone.
    if (components[second] > 0 || showsZero) text += ' ' + InWords(components, second, outlineUnitNames);
    return text;
}

std::string ToTranslatedString(TimeSpan span, TimeUnit smallestUnit, bool showMilliseconds, bool fixRightToLeft) {
    const Components components = Split(span);
    const int last = showMilliseconds ? Milliseconds : Seconds;
    std::string text;
    // Zero units after the first are kept, so an hour and five seconds also names its zero
    // minutes.
    for (int unit = FirstUnit(components, smallestUnit, showMilliseconds); unit <= last; ++unit) {
        text += (text.empty() ? "" : " ") + InWords(components, unit, false);
    }
    return text;
}

}  // namespace tolvane::TimeSpanExtensions

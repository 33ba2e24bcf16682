#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "world/resources/resource_type.h"

namespace tolvane {

enum class Language : int;

/// The text of every resource figure on screen.
namespace LongExtensions {

/// Numbers of at least `threshold` are shown in units of `divisor`, through the term "Numbers/<suffix>".
struct Abbreviation {
    std::int64_t threshold;
    std::int64_t divisor;
    std::string_view suffix;
};

/// Largest first. East Asian languages count in ten thousands.
std::span<const Abbreviation> GetNumberTable(Language language);

/// "99,999" in full, and from there on abbreviated to two decimals, cut off rather than rounded.
std::string ToFormattedString(std::int64_t number);
/// The number followed by the resource's icon.
std::string ToResourceString(std::int64_t number, ResourceType type, bool useColor, bool useSpaceBeforeIcon);
inline std::string ToResourceString(std::int64_t number) {
    return ToFormattedString(number);
}

}  // namespace LongExtensions

/// Rounded to at most that many decimals, without trailing zeros: "2.3", "7".
std::string ToShortDecimal(double number, int decimals);

}  // namespace tolvane

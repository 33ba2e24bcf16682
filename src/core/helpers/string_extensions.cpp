/*
 * Trims, compares, parses and rewrites texts, and spells out an object's place in the scene. The
 * value parsers trim first and log a failure, then return a fallback instead of throwing. IntValue
 * reads through FloatValue, so both share one set of parsing rules and one log message.
 */
#include "core/helpers/string_extensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/parse_number.h"

namespace tolvane {

namespace StringExtensions {

std::string ToSize(std::string_view s, float size) {
    return fmt::format("<size={}>{}</size>", size, s);
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // For nothing but white space the prefix step has emptied the view; the search then gives
    // npos, and adding 1 wraps it to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

Optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return {};
}

std::string ToSnakeCase(std::string_view name) {
    std::string snake;
    // The letters are unsigned because isupper and tolower are undefined for negative values other
    // than EOF.
    for (const unsigned char letter : name) {
        // Each capital after the first character starts a new word, so "HTTPServer" gives
        // "h_t_t_p_server".
        if (std::isupper(letter) && !snake.empty()) snake += '_';
        snake += static_cast<char>(std::tolower(letter));
    }
    return snake;
}

}  // namespace StringExtensions

namespace ExtensionMethods {

bool BooleanValue(std::string_view text) {
    const Optional<bool> value = StringExtensions::TryParseBool(text);
    if (!value) Log::Info("string cannot be casted to bool");
    return value.GetValue(false);
}

float FloatValue(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(StringExtensions::Trim(text));
    if (!value) Log::Info("string cannot be casted to floa");
    return value.value_or(std::numeric_limits<float>::quiet_NaN());
}

int IntValue(std::string_view text) {
    const float value = FloatValue(text);
    // Not-a-number is caught before the cast, as it has no integer value.
    return std::isnan(value) ? std::numeric_limits<int>::max() : SaturatingCast<int>(value);
}

std::string RemoveBetween(std::string_view s, char begin, char end) {
    const char stops[] = {end, '\n'};
    std::string kept;
    for (std::size_t index = 0; index < s.size(); ++index) {
        // The search starts after the opening character, so begin and end may be the same. The
        // count is passed because stops has no terminating zero.
        const std::size_t stop = s[index] == begin ? s.find_first_of(stops, index + 1, std::size(stops)) : s.npos;
        if (stop != s.npos && s[stop] == end) {
            // Continues after the closing character, so "x(ab)y" gives "xy". If a line break or
            // the end of the text comes first, the opening character is kept.
            index = stop;
        } else {
            kept += s[index];
        }
    }
    return kept;
}

std::string GetSceneObjectPath(const SceneObject& object) {
    // The recursion ends at an object without a parent, which gives "/A" for the name A.
    return (object.Parent() ? GetSceneObjectPath(*object.Parent()) : "") + '/' + object.Name();
}

}  // namespace ExtensionMethods
}  // namespace tolvane

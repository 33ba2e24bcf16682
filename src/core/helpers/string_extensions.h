#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/optional.h"

namespace tolvane {

namespace StringExtensions {

/// Wraps the text in a rich-text size tag.
std::string ToSize(std::string_view s, float size);
/// Without the white space at its ends.
std::string_view Trim(std::string_view text);
/// ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// "true" or "false" in any letter case, with white space around it allowed.
Optional<bool> TryParseBool(std::string_view text);
/// "HealthPotion" gives "health_potion": how enumeration names become the names of pictures and sounds.
std::string ToSnakeCase(std::string_view name);

}  // namespace StringExtensions

namespace ExtensionMethods {

template <class Map>
void AddOrUpdate(Map& map, const std::string& key, int val) {
    map[key] = val;
}

// A text that does not parse is logged, and gives false, not-a-number and the largest integer.
bool BooleanValue(std::string_view text);
float FloatValue(std::string_view text);
int IntValue(std::string_view text);

/// Removes every shortest span from begin to end, both included, that lies within one line.
std::string RemoveBetween(std::string_view s, char begin, char end);
/// As "/A/B/C", from the top-level ancestor down.
std::string GetSceneObjectPath(const SceneObject& object);

template <class List>
void Swap(List& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

}  // namespace ExtensionMethods
}  // namespace tolvane

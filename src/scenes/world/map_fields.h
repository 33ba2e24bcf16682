#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/math/math.h"
#include "engine/storage/yaml_reader.h"

// The kinds of value that the world's files are made of. Each fails with file and line. Numbers are held to ranges
// in which building the map stays quick.
namespace tolvane::MapFields {

/// Reads a name of the enumeration; `where` is blamed when it is none.
template <NamedEnum T>
T Named(const std::string& name, const YamlNode& where) {
    const std::optional<T> value = TryParseEnum<T>(name);
    if (!value || !IsDefined(*value) || EnumName(*value) != name) where.Fail("unknown id '" + name + "'");
    return *value;
}
template <NamedEnum T>
T Named(const YamlNode& node) {
    return Named<T>(node.As<std::string>(), node);
}

float Number(const YamlNode& node, float min, float max);
Vec2 Point(const YamlNode& node);
/// `{left, bottom, right, top}`.
Rect Box(const YamlNode& node);
/// "#rrggbb".
Color Colour(const YamlNode& node);
/// By its name under the map's art folder, with the suffix added.
const Sprite* Picture(const YamlNode& node, const std::string& suffix = "");

}  // namespace tolvane::MapFields

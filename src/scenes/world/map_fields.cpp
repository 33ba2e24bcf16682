/*
 * Turns single YAML nodes into checked numbers, points, boxes, colours and pictures, and fails at
 * the node that is wrong. Point and Box read their coordinates through Number, so both keep within
 * 500 map units of the origin on each axis.
 */
#include "scenes/world/map_fields.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/render/sprite.h"

namespace tolvane::MapFields {
namespace {

constexpr float MapReach = 500;

}  // namespace

float Number(const YamlNode& node, float min, float max) {
    const float value = node.As<float>();
    // The test is written as a negation so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(value >= min && value <= max)) node.Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

Vec2 Point(const YamlNode& node) {
    const std::vector<YamlNode> items = node.Items();
    if (items.size() != 2) node.Fail("expected [x, y]");
    return {Number(items[0], -MapReach, MapReach), Number(items[1], -MapReach, MapReach)};
}

Rect Box(const YamlNode& node) {
    const auto edge = [&](const char* key) { return Number(node[key], -MapReach, MapReach); };
    const Rect box{{edge("left"), edge("bottom")}, {edge("right"), edge("top")}};
    if (box.IsEmpty()) node.Fail("the box is empty");
    return box;
}

Color Colour(const YamlNode& node) {
    const std::string text = node.As<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The length is tested first, so text[0] exists. from_chars stops at the first character that
    // is no hex digit, so "#12g456" leaves its pointer short of the end and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        node.Fail("expected a colour as \"#rrggbb\"");
    }
    return Color::FromHex(rgb);
}

const Sprite* Picture(const YamlNode& node, const std::string& suffix) {
    // With the suffix "_beaten", a node that says "tower" asks for "map/tower_beaten".
    const std::string name = "map/" + node.As<std::string>() + suffix;
    const Sprite* picture = Sprite::Find(name);
    if (!picture) node.Fail("missing picture '" + name + "'");
    return picture;
}

}  // namespace tolvane::MapFields

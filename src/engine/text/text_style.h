#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace engine {

/// How a text looks where its tags say nothing else.
struct TextStyle {
    /// Canvas units.
    float size = 26;
    Color color;
    /// Drawn around every letter unless it is clear. The outline material of a font tag turns it on in ink.
    Color outline = Color::Clear();
    /// Off for dark text on a light ground, which an outline would only blot.
    bool allowsOutlineTag = true;
    /// Off: only line breaks in the text start a new line.
    bool wraps = true;
    /// A text that does not fit its box shrinks, but not below this size.
    float minSize = 20;
};

/// Says which picture the tag `<sprite="asset" name="name">` shows; with no name, `<sprite="asset" index=0>`.
void RegisterInlineSprite(std::string_view asset, std::string_view name, std::string_view spriteName);

}  // namespace engine

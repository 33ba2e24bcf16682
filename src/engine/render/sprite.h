#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

class Texture;

/// A baked picture. Sprites live as long as the program and are passed as `const Sprite*`; null draws
/// nothing.
struct Sprite {
    /// Pixels of a picture's source to one map unit.
    static constexpr float PixelsPerUnit = 50;

    std::string name;
    /// Every sprite has its own; the painter gathers them on atlas pages.
    const Texture* texture = nullptr;
    /// Texture coordinates: min is the picture's top left corner, max its bottom right.
    Rect uv{{0, 0}, {1, 1}};
    /// In the pixels of its source, which are canvas units, whatever scale it was baked at.
    Vec2 size{0, 0};
    /// From the bottom left, 0 to 1.
    Vec2 pivot{0.5f, 0.5f};
    /// The nine-slice border, in the units of size; all zero for a picture that stretches whole.
    Insets border;

    /// In map units, around the pivot.
    Rect Bounds() const { return {-pivot * size / PixelsPerUnit, (1.0f - pivot) * size / PixelsPerUnit}; }

    /// Reads the list of the baked pictures, once in a program's life. Throws when it cannot be read or names none.
    static void LoadIndex(const std::string& folder);
    /// By path under the art folder, as "icons/gold". Null when there is none.
    static const Sprite* Find(std::string_view name);
    /// As Find, and a missing picture is logged as an error. An empty name gives null quietly.
    static const Sprite* Get(std::string_view name);
};

}  // namespace engine

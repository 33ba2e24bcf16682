#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Texture;

/// One typeface of the system. Fonts are opened when a character first needs them and stay for the whole program.
class Font {
public:
    /// A shaped glyph, in ems.
    struct Glyph {
        unsigned index = 0;
        /// The first character that it stands for.
        int cluster = 0;
        float advance = 0;
        Vec2 offset{0, 0};
    };

    /// A glyph's picture in white, valid for this frame. The area is in pixels from the pen on the baseline.
    struct Bitmap {
        const Texture* texture = nullptr;
        Rect area;
        Rect uv;
    };

    /// The game's own face when it has the character, else the system's best for it. Throws when there is no font at
    /// all.
    static Font& For(char32_t character);

    Font(const std::string& file, int faceIndex);
    ~Font();

    bool Has(char32_t character) const;
    /// Shapes `length` characters from `start`, in the context of the whole text. The glyphs come in reading order.
    std::vector<Glyph> Shape(std::u32string_view text, int start, int length, bool rightToLeft) const;
    /// With `outline`, the glyph grown by the width of an outline, to be drawn behind it.
    Bitmap Render(unsigned glyph, int pixelSize, bool outline) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine

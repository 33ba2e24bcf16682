#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

class Painter;

/// Whether a line may break before the letter at `at`: between words and Chinese characters, after a slash in a path
/// and a hyphen in a word, but not before closing punctuation nor where a Chinese character would stand alone on the
/// last line of its paragraph. ShapedText breaks by it, and so do the texts that are broken before they are drawn.
bool CanBreakBefore(std::u32string_view letters, std::size_t at);

/// A rich text turned into glyphs and broken into lines. A Text owns one and makes it anew when its text changes.
/// Positions count from the top left of the block, y up.
class ShapedText {
public:
    ShapedText(RichText text, bool rightToLeft);

    const RichText& Source() const { return text_; }
    /// With no line breaks but its own.
    float NaturalWidth() const { return naturalWidth_; }
    /// The widest stretch that cannot be broken.
    float WidestWord() const { return widestWord_; }
    bool LacksGlyph() const { return lacksGlyph_; }

    /// Breaks between words and Chinese characters, never before closing punctuation, and inside a word only when it
    /// is wider than a line.
    void Wrap(float width);
    Vec2 Size() const { return size_; }
    /// The part of the height that is only air above and below the letters.
    float Leading() const;
    /// The letters of each line, from left to right.
    std::vector<std::string> Lines() const;

    struct Paint {
        Color color;
        Color outline;
        /// For letters under the outline material, when `outline` is clear.
        Color taggedOutline;
        /// 0 for lines flush left, 1 for flush right.
        float alignment = 0;
        /// The pixels to a unit at which glyphs are rendered. When that is how large they are drawn, they snap to
        /// pixels.
        float density = 1;
    };
    void Draw(Painter& painter, const Paint& paint) const;
    std::optional<std::string> LinkAt(Vec2 point, float alignment) const;

private:
    /// A glyph, a picture, a gap or the end of a paragraph.
    struct Piece {
        int character = 0;
        const Font* font = nullptr;
        unsigned glyph = 0;
        float advance = 0;
        Vec2 offset{0, 0};
        int level = 0;
        bool canBreakBefore = false;
    };
    struct Line {
        /// From left to right.
        std::vector<int> pieces;
        float width = 0;
        float top = 0;
        float size = 0;
    };

    void Shape(bool rightToLeft);
    void MeasureNatural();
    void AddLine(int begin, int end);
    char32_t LetterOf(int piece) const;
    /// Calls `visit(piece, character, pen)` for everything on the lines.
    template <class Visit>
    void ForEachPiece(float alignment, Visit visit) const;

    RichText text_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    Vec2 size_{0, 0};
    float wrappedAt_ = -1;
    float naturalWidth_ = 0;
    float widestWord_ = 0;
    bool lacksGlyph_ = false;
};

}  // namespace engine

/*
 * Turns a rich text into pieces, breaks them into lines, draws them and finds the link under a
 * point. The constructor shapes once and then measures, which leaves the text wrapped at infinite
 * width; Wrap can be called again with other widths and rebuilds the lines and the size from the
 * same pieces. Pieces stay in reading order, and AddLine puts those of a line into visual order.
 * Draw and LinkAt place pieces through the same walk, so a link is found where it is drawn if both
 * get the same alignment.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fribidi.h>

#include "engine/render/painter.h"
#include "engine/text/right_to_left.h"

namespace engine {
namespace {

using Kind = RichText::Character::Kind;

// In ems.
constexpr float LineHeight = 1.3f;
constexpr float MiddleAboveBaseline = 0.37f;
constexpr float PictureHeight = 1.2f;
constexpr float PictureMargin = 0.06f;
/// In ems, and at least that many pixels: a strike no heavier than the strokes that it crosses is lost among the
/// horizontal strokes of Chinese characters. Its middle is a little below that of a Chinese character, towards that of
/// a small Latin letter.
constexpr float StrikeWeight = 0.18f;
constexpr float LeastStrikePixels = 3;
constexpr float StrikeAboveBaseline = 0.32f;

// In pixels. A glyph that would be larger is rendered at this size and stretched, and one that
// reaches it is not snapped.
constexpr int LargestGlyph = 180;

bool IsIdeographic(char32_t letter) {
    return (letter >= 0x2e80 && letter <= 0x9fff) || (letter >= 0xf900 && letter <= 0xfaff) ||
           (letter >= 0xff00 && letter <= 0xffef) || letter >= 0x20000;
}

bool IsLatinLetter(char32_t letter) {
    return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z');
}

bool CanBreakBetween(std::u32string_view letters, std::size_t at) {
    // The space among the closing marks forbids a break before a space, so a run of spaces stays
    // with the word before it.
    constexpr std::u32string_view Closing = U"，。、；：？！）】》」』”’…—·％,.;:?!)]% ";
    constexpr std::u32string_view Opening = U"（【《「『“‘([";
    const char32_t before = letters[at - 1], after = letters[at];
    // These bans come before the rule for Chinese characters, which would otherwise allow a break
    // on either side of every one.
    if (Closing.find(after) != Closing.npos || Opening.find(before) != Opening.npos) return false;
    // After a slash as in a path, but not in a fraction nor at the path's start; after a hyphen in a word, but not in a
    // number.
    const bool afterSlash = before == U'/' && at >= 2 && letters[at - 2] != U' ' && !(after >= U'0' && after <= U'9');
    const bool afterHyphen = before == U'-' && at >= 2 && IsLatinLetter(letters[at - 2]) && IsLatinLetter(after);
    return before == U' ' || afterSlash || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

/// Whether a break before this Chinese character would leave it alone on the last line of its paragraph.
bool WouldStandAlone(std::u32string_view letters, std::size_t at) {
    // Closing marks do not count as company. In "你好。" the search from index 2 finds nothing, so no
    // break may fall before "好"; in "你好吗" it finds "吗", and the break is allowed.
    const std::size_t next = letters.find_first_not_of(U"。！？…”", at + 1);
    return IsIdeographic(letters[at - 1]) && IsIdeographic(letters[at]) &&
           (next == letters.npos || letters[next] == U'\n');
}

/// The bidirectional level of each character: odd ones run from right to left.
std::vector<FriBidiLevel> LevelsOf(const std::u32string& letters, bool rightToLeft) {
    std::vector<FriBidiLevel> levels(letters.size(), 0);
    std::vector<FriBidiCharType> types(letters.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(letters.data());
    const auto count = static_cast<FriBidiStrIndex>(letters.size());
    fribidi_get_bidi_types(characters, count, types.data());
    // A left-to-right text with no right-to-left letter keeps level 0 throughout, and the
    // bidirectional algorithm is not run.
    if (!rightToLeft && std::ranges::none_of(types, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); }))
        return levels;

    std::vector<FriBidiBracketType> brackets(letters.size());
    fribidi_get_bracket_types(characters, count, types.data(), brackets.data());
    // Each paragraph is resolved on its own, so letters in one cannot affect the order in the
    // next. The line break itself is left out and keeps level 0.
    for (FriBidiStrIndex start = 0; start < count;) {
        const auto end = static_cast<FriBidiStrIndex>(std::min(letters.find(U'\n', start), letters.size()));
        FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        // The result is the highest level plus one, so zero means failure; the later paragraphs
        // then stay at level 0.
        if (fribidi_get_par_embedding_levels_ex(&types[start], &brackets[start], end - start, &direction,
                                                &levels[start]) == 0)
            break;
        start = end + 1;
    }
    return levels;
}

/// Through a piece from `left` to `right`, over the baseline at `y`. Snapped, it covers whole rows of pixels, so that
/// every piece of a line is struck as heavily as the others.
void Strike(Painter& painter, float left, float right, float y, float size, Color color, bool snaps) {
    const Affine toScreen = painter.transform;
    const float pixelsPerUnit = glm::length(toScreen.yAxis);
    // A transform that flattens the text to nothing would lead to a division by zero below.
    if (pixelsPerUnit <= 0) return;
    // At one pixel to a unit, size 20 gives 3.6, rounded to 4 pixels; size 10 gives 2, which is
    // raised to 3.
    const float pixels = std::max(std::round(StrikeWeight * size * pixelsPerUnit), LeastStrikePixels);
    const float middle = y + size * StrikeAboveBaseline;
    if (!snaps) {
        painter.FillRect({{left, middle - pixels / pixelsPerUnit / 2}, {right, middle + pixels / pixelsPerUnit / 2}},
                         color);
        return;
    }
    const Vec2 from = toScreen * Vec2(left, middle), to = toScreen * Vec2(right, middle);
    // With a whole number of pixels as height, rounding one edge puts both on pixel rows. The ends
    // are already in screen coordinates, so the rectangle is drawn under the identity transform.
    const float bottom = std::round(from.y - pixels / 2);
    painter.transform = Affine{};
    painter.FillRect({{from.x, bottom}, {to.x, bottom + pixels}}, color);
    painter.transform = toScreen;
}

}  // namespace

bool CanBreakBefore(std::u32string_view letters, std::size_t at) {
    // The check for 0 must come first, as both helpers read the letter before `at`.
    return at > 0 && CanBreakBetween(letters, at) && !WouldStandAlone(letters, at);
}

ShapedText::ShapedText(RichText text, bool rightToLeft) : text_(std::move(text)) {
    Shape(rightToLeft);
    MeasureNatural();
}

// Cuts the text into runs of one level, size and font and shapes each run as a whole, since the
// form of a letter can depend on its neighbours. Pictures, gaps and line breaks become pieces of
// their own.
void ShapedText::Shape(bool rightToLeft) {
    const std::vector<RichText::Character>& characters = text_.characters;
    std::u32string letters;
    // Pictures and gaps add their letter too, so an index into `letters` is also one into
    // `characters`.
    for (const RichText::Character& character : characters) letters += character.letter;
    const std::vector<FriBidiLevel> levels = LevelsOf(letters, rightToLeft);
    const auto isShaped = [&](int i) { return characters[i].kind == Kind::Letter && letters[i] != U'\n'; };

    const int count = static_cast<int>(characters.size());
    // The step moves `start` to the end of the run and `end` one further: after a run of 0 to 2,
    // `end` is 3, and the next round has 3 and 4.
    for (int start = 0, end = 1; start < count; start = end++) {
        const RichText::Character& first = characters[start];
        const float size = first.look.size;
        if (!isShaped(start)) {
            // An unknown picture takes the room of a square one: at size 20, 20 * (1.2 + 0.12) =
            // 26.4 units.
            const float aspect = first.picture ? first.picture->size.x / first.picture->size.y : 1;
            const float advance =
                first.kind == Kind::Picture ? size * (PictureHeight * aspect + 2 * PictureMargin) : first.gap;
            lacksGlyph_ |= first.kind == Kind::Picture && !first.picture;
            // The font stays null, by which Draw knows that there is no glyph to render.
            pieces_.push_back({.character = start, .advance = advance, .level = levels[start]});
            continue;
        }
        const Font& font = Font::For(first.letter);
        while (end < count && isShaped(end) && levels[end] == levels[start] && characters[end].look.size == size &&
               &Font::For(letters[end]) == &font)
            ++end;
        for (const Font::Glyph& glyph : font.Shape(letters, start, end - start, levels[start] % 2 != 0)) {
            // Index 0 is the glyph that a font shows for a character it does not have.
            lacksGlyph_ |= glyph.index == 0;
            pieces_.push_back(
                {glyph.cluster, &font, glyph.index, glyph.advance * size, glyph.offset * size, levels[start]});
        }
    }
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        const int at = pieces_[i].character;
        // Several glyphs can come from one character. Only the first of them may start a line, so
        // a character is not torn apart.
        pieces_[i].canBreakBefore = at > pieces_[i - 1].character && CanBreakBefore(letters, at);
    }
}

void ShapedText::MeasureNatural() {
    float word = 0;
    for (int i = 0; i < std::ssize(pieces_); ++i) {
        if (pieces_[i].canBreakBefore || LetterOf(i) == U'\n') word = 0;
        word += pieces_[i].advance;
        // A space adds to the sum but does not count as an end, so the width of "ab " is that of
        // "ab".
        if (LetterOf(i) != U' ') widestWord_ = std::max(widestWord_, word);
    }
    // Without a limit only the text's own line breaks count, so the widest line is the natural
    // width.
    Wrap(std::numeric_limits<float>::infinity());
    naturalWidth_ = size_.x;
}

char32_t ShapedText::LetterOf(int piece) const {
    return text_.characters[pieces_[piece].character].letter;
}

void ShapedText::Wrap(float width) {
    // Lets a text fit a box of exactly its measured width in spite of rounding in the sums.
    constexpr float Tolerance = 0.05f;
    width += Tolerance;
    // Two widths that both exceed the natural one give the same lines: at a natural width of 100,
    // going from 150 to 200 changes nothing. The first call gets through because `wrappedAt_`
    // starts at -1.
    if (width == wrappedAt_ || (wrappedAt_ > naturalWidth_ && width > naturalWidth_)) return;
    wrappedAt_ = width;
    lines_.clear();
    size_ = {0, 0};

    const int count = static_cast<int>(pieces_.size());
    int begin = 0, lastBreak = 0;
    float used = 0;
    for (int i = 0; i < count; ++i) {
        if (pieces_[i].canBreakBefore) lastBreak = i;
        used += pieces_[i].advance;
        if (LetterOf(i) == U'\n') {
            // The line break belongs to no line. Two in a row give an empty range, which AddLine
            // accepts.
            AddLine(begin, i);
            begin = i + 1;
            used = 0;
        } else if (used > width && i > begin && LetterOf(i) != U' ') {
            // Goes back to the last chance to break, or cuts the word here if this line has none.
            // With pieces 10 wide and a width of 60, "aaa bbb" overflows at index 6 with the last
            // chance at 4: the line takes 0 to 2, the space is dropped, and the next line begins
            // at 4. Since `i > begin`, each line gets ahead by at least one piece.
            int end = lastBreak > begin ? lastBreak : i;
            const int next = end;
            while (end > begin && LetterOf(end - 1) == U' ') --end;
            AddLine(begin, end);
            begin = next;
            // The loop's increment leads back to `next`, so the pieces carried over are measured
            // again for the new line.
            i = next - 1;
            used = 0;
        }
    }
    // A text that ends in a line break gets no empty line after it, and an empty text has no lines
    // at all.
    if (begin < count) AddLine(begin, count);
}

void ShapedText::AddLine(int begin, int end) {
    // As y points up, the top of a line is minus the height of the lines above it.
    Line line{.pieces = std::vector<int>(end - begin), .top = -size_.y};
    std::iota(line.pieces.begin(), line.pieces.end(), begin);
    const auto sizeOf = [&](int piece) { return text_.characters[pieces_[piece].character].look.size; };
    // An empty line takes its size from the piece at `begin`, usually its line break, so that it
    // keeps its height.
    line.size = begin == end ? sizeOf(begin) : 0;
    int highestLevel = 0;
    for (const int piece : line.pieces) {
        line.width += pieces_[piece].advance;
        line.size = std::max(line.size, sizeOf(piece));
        highestLevel = std::max(highestLevel, pieces_[piece].level);
    }
    // Reading order to visual order: from the highest level down, every stretch at that level or above is reversed.
    for (int level = highestLevel; level > 0; --level) {
        // For levels 0 1 1 2 2, as with a number after Hebrew letters, pieces 0 1 2 3 4 become 0 1
        // 2 4 3 and then 0 3 4 2 1: the number is turned twice and still reads from left to right.
        const auto raised = [&](int piece) { return pieces_[piece].level >= level; };
        for (auto from = line.pieces.begin(); from != line.pieces.end();) {
            from = std::find_if(from, line.pieces.end(), raised);
            const auto to = std::find_if_not(from, line.pieces.end(), raised);
            std::reverse(std::exchange(from, to), to);
        }
    }
    size_ = {std::max(size_.x, line.width), size_.y + line.size * LineHeight};
    lines_.push_back(std::move(line));
}

float ShapedText::Leading() const {
    return lines_.empty() ? 0 : lines_.front().size * (LineHeight - 1);
}

std::vector<std::string> ShapedText::Lines() const {
    std::vector<std::string> lines;
    for (const Line& line : lines_) {
        std::u32string letters;
        for (const int piece : line.pieces) letters += LetterOf(piece);
        lines.push_back(FromCodePoints(letters));
    }
    return lines;
}

template <class Visit>
void ShapedText::ForEachPiece(float alignment, Visit visit) const {
    for (const Line& line : lines_) {
        // An alignment of 0.5 centres the line. At size 20 the line is 26 high, its middle lies 13
        // below the top, and the baseline 7.4 below that.
        Vec2 pen((size_.x - line.width) * alignment, line.top - line.size * (LineHeight / 2 + MiddleAboveBaseline));
        for (const int index : line.pieces) {
            const Piece& piece = pieces_[index];
            visit(piece, text_.characters[piece.character], pen);
            pen.x += piece.advance;
        }
    }
}

void ShapedText::Draw(Painter& painter, const Paint& paint) const {
    const Affine toScreen = painter.transform;
    // Snapping needs a text that is not rotated and a scale within half a percent of the density,
    // so that one rendered pixel falls on one of the screen.
    const bool snaps = toScreen.xAxis.y == 0 && std::abs(toScreen.xAxis.x / paint.density - 1) < 0.005f;
    const auto drawGlyph = [&](const Piece& piece, float size, Vec2 pen, bool outline, Color color) {
        const int pixelSize = std::clamp(RoundToInt(size * paint.density), 4, LargestGlyph);
        const Font::Bitmap bitmap = piece.font->Render(piece.glyph, pixelSize, outline);
        if (!bitmap.texture) return;
        // Bitmap measures are in pixels, so they are scaled back to units: size 200 at density 1
        // is rendered at 180 and drawn 200 / 180 times as large.
        const Affine scaled =
            toScreen * Affine::From(pen + piece.offset, 0, Vec2(size / static_cast<float>(pixelSize)));
        // Snapped, the bitmap is drawn without scaling from a whole pixel, which keeps its edges
        // sharp.
        painter.transform = snaps && pixelSize < LargestGlyph ? Affine{.origin = glm::round(scaled.origin)} : scaled;
        painter.DrawQuad(bitmap.texture, bitmap.area, bitmap.uv, color);
        painter.transform = toScreen;
    };

    // All outlines first, so that none covers the letter before it.
    ForEachPiece(paint.alignment, [&](const Piece& piece, const RichText::Character& character, Vec2 pen) {
        const RichText::Look& look = character.look;
        // An outline set for the whole text wins over the one that a tag asks for.
        const Color outline = paint.outline.a == 0 && look.outlined ? paint.taggedOutline : paint.outline;
        if (piece.font && outline.a > 0)
            drawGlyph(piece, look.size, pen, true, outline.WithAlpha(outline.a * look.alpha));
    });
    ForEachPiece(paint.alignment, [&](const Piece& piece, const RichText::Character& character, Vec2 pen) {
        const RichText::Look& look = character.look;
        // Pictures take only the alpha of their look and not the text's colour.
        const Color fade = Color{}.WithAlpha(look.alpha);
        const Color color = look.color.value_or(paint.color) * fade;
        const Vec2 middle = pen + Vec2(piece.advance / 2, look.size * MiddleAboveBaseline);
        if (piece.font) drawGlyph(piece, look.size, pen, false, color);
        if (character.picture) {
            // Takes off the margins that Shape added: 26.4 - 2.4 = 24 units wide for a square
            // picture at size 20, as high as it is wide.
            const Vec2 size(piece.advance - 2 * PictureMargin * look.size, PictureHeight * look.size);
            painter.DrawSprite(*character.picture, Rect::FromCenter(middle, size), fade);
        }
        if (look.struck) Strike(painter, pen.x, pen.x + piece.advance, pen.y, look.size, color, snaps);
    });
}

std::optional<std::string> ShapedText::LinkAt(Vec2 point, float alignment) const {
    std::optional<std::string> id;
    ForEachPiece(alignment, [&](const Piece& piece, const RichText::Character& character, Vec2 pen) {
        const float size = character.look.size;
        const Rect cell = Rect::FromCenter(pen + Vec2(piece.advance / 2, size * MiddleAboveBaseline),
                                           {piece.advance, size * LineHeight});
        // The walk does not stop at a hit, so where cells overlap, the piece visited last decides.
        if (character.look.link >= 0 && cell.Contains(point)) id = text_.links[character.look.link];
    });
    return id;
}

}  // namespace engine

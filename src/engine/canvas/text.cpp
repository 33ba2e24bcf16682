#include "engine/canvas/text.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

constexpr Color TaggedOutline = Color::FromHex(0x33221a);

/// The pixels to a unit at which to render glyphs that are drawn at `drawn`. A text at rest on the screen gets exactly
/// its size; one that is being scaled moves along a coarse ladder, so that it does not fill the glyph sheets.
float Density(float drawn) {
    const float resting = Canvas::ScaleFactor();
    const float rungs = std::ceil(2 * std::log2(std::max(drawn / resting, 0.4f)) - 0.4f);
    return resting * std::exp2(rungs / 2);
}

}  // namespace

Text::Text(const TextStyle& style) : style_(style) {
    color = style.color;
}
Text::~Text() = default;

void Text::OnCreate() {
    GetRect().content = this;
    GetRect().Invalidate();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size) Invalidate();
}

void Text::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(rightToLeft_, rightToLeft) != rightToLeft) Invalidate();
}

void Text::SetRichText(bool richText) {
    if (std::exchange(richText_, richText) != richText) Invalidate();
}

void Text::Invalidate() {
    shaped_.reset();
    fittedBox_ = {-1, -1};
    GetRect().Invalidate();
}

ShapedText& Text::Shaped() {
    if (!shaped_) shaped_ = std::make_unique<ShapedText>(RichText::Parse(text_, style_.size, richText_), rightToLeft_);
    return *shaped_;
}

float Text::SmallestScale() const {
    return style_.size > style_.minSize ? style_.minSize / style_.size : 1;
}

LayoutContent::Span Text::MeasureWidth() {
    const float natural = Shaped().NaturalWidth();
    if (!style_.wraps) return {natural * SmallestScale(), natural};
    // Chinese can break anywhere, but a column of single characters helps nobody.
    return {std::min(natural, std::max(Shaped().WidestWord(), 4 * style_.size)), natural};
}

LayoutContent::Span Text::MeasureHeight(float width) {
    if (style_.wraps) Shaped().Wrap(width);
    fittedBox_ = {-1, -1};
    const float height = Shaped().Size().y;
    return {height, height};
}

bool Text::FitsAt(float scale, bool wholeWords) {
    constexpr float Tolerance = 0.5f;
    const Vec2 room = GetRect().Size() / scale;
    ShapedText& shaped = Shaped();
    shaped.Wrap(style_.wraps ? room.x : shaped.NaturalWidth());
    const float width = wholeWords ? std::max(shaped.Size().x, shaped.WidestWord()) : shaped.Size().x;
    return width <= room.x + Tolerance && shaped.Size().y - shaped.Leading() <= room.y + Tolerance;
}

Affine Text::FitToBox() {
    if (std::exchange(fittedBox_, GetRect().Size()) != GetRect().Size()) {
        fittedScale_ = 1;
        while (!FitsAt(fittedScale_, true) && fittedScale_ > SmallestScale()) {
            fittedScale_ = std::max(fittedScale_ - 1 / style_.size, SmallestScale());
        }
    }
    const Rect box = LocalBounds();
    const Vec2 size = Shaped().Size() * fittedScale_;
    return Affine::From(box.min + (box.Size() - size) * alignment + Vec2(0, size.y), 0, Vec2(fittedScale_));
}

std::string Text::PlainText() {
    return Shaped().Source().PlainText();
}

bool Text::IsClipped() {
    FitToBox();
    // As drawn: a word that is wider than the box even then is broken inside, and shows whole.
    return Shaped().LacksGlyph() || !FitsAt(fittedScale_, false);
}

float Text::FittedSize() {
    FitToBox();
    return style_.size * fittedScale_;
}

Rect Text::LetterBounds() {
    const Affine toBox = FitToBox();
    const Vec2 size = Shaped().Size();
    return toBox * Rect{{0, -size.y}, {size.x, 0}};
}

std::optional<std::string> Text::LinkAt(Vec2 screenPosition) {
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    const Affine toScreen = canvas->ToScreen() * GetObject().LocalToWorld() * FitToBox();
    return Shaped().LinkAt(toScreen.Inverse() * screenPosition, alignment.x);
}

void Text::Draw(Painter& painter) {
    const float drawn = painter.PixelsPerUnit();
    if (text_.empty() || drawn * style_.size < 1) return;
    painter.transform = painter.transform * FitToBox();
    // The colour is for the letters alone; only opacity reaches outlines and pictures.
    painter.tint = Color{}.WithAlpha(painter.tint.a);
    Shaped().Draw(painter, {.color = color.WithAlpha(1),
                            .outline = style_.outline,
                            .taggedOutline = style_.allowsOutlineTag ? TaggedOutline : Color::Clear(),
                            .alignment = alignment.x,
                            .density = Density(drawn) * fittedScale_});
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/text/text_style.h"

namespace engine {

class ShapedText;

/// Rich text in a box, which it gives its size. It understands the tags font, size, color, alpha, space, s, sprite and
/// link; anything else shows as written. `color` is the colour of letters outside a color tag, and its opacity fades
/// the whole text. The text is shaped when it has changed and is next measured or drawn.
class Text : public Renderer, private LayoutContent {
public:
    explicit Text(const TextStyle& style = {});
    ~Text() override;

    /// Where the lines stand in the box.
    Vec2 alignment = Anchor::Center;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return style_.size; }
    void SetFontSize(float size);
    /// Paragraphs run from right to left.
    bool IsRightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool rightToLeft);
    /// Off: tags show as written, for what the player typed.
    void SetRichText(bool richText);

    /// The text without its tags.
    std::string PlainText();
    /// Whether its lines run out of its box even at its smallest size, or it lacks a glyph or an inline picture. A word
    /// too wide for the box is broken inside, and shows whole.
    bool IsClipped();
    /// The size that it is drawn at, having shrunk to fit its box.
    float FittedSize();
    /// The part of its box that the lines take up.
    Rect LetterBounds();
    /// The id of the link under the position.
    std::optional<std::string> LinkAt(Vec2 screenPosition);

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }
    Rect LocalBounds() const override { return GetRect().LocalRect(); }
    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;

private:
    Span MeasureWidth() override;
    Span MeasureHeight(float width) override;
    void Invalidate();
    ShapedText& Shaped();
    float SmallestScale() const;
    /// Whether the lines at that scale stay in the box, and with `wholeWords` whether no word is broken inside either.
    bool FitsAt(float scale, bool wholeWords);
    /// Breaks and shrinks the lines to fit the box, and returns where they then stand in it.
    Affine FitToBox();

    std::string text_;
    TextStyle style_;
    bool rightToLeft_ = false;
    bool richText_ = true;
    std::unique_ptr<ShapedText> shaped_;
    Vec2 fittedBox_{-1, -1};
    float fittedScale_ = 1;
};

}  // namespace engine

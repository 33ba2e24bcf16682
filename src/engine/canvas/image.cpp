/*
 * Draws the sprite inside the box that layout gave it, as a cropped quad, a sliced picture or a
 * plain sprite, depending on border, fit and dissolve.
 */
#include "engine/canvas/image.h"

#include <algorithm>

namespace engine {

void Image::Draw(Painter& painter) {
    Rect area = LocalBounds();
    if (!sprite || area.IsEmpty()) return;
    painter.blend = blend;

    const Insets& border = sprite->border;
    const bool sliced = border.left + border.top + border.right + border.bottom > 0;
    if (!sliced && fit != Fit::Stretch) {
        const Vec2 ratio = area.Size() / sprite->size;
        const float scale = fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        if (fit == Fit::Cover) {
            // A square sprite in a 200 by 100 box has ratio (2, 1) and scale 2, so the full width
            // and the middle half of the height show.
            const Rect uv = Rect::FromCenter(sprite->uv.Center(), sprite->uv.Size() * ratio / scale);
            painter.DrawQuad(sprite->texture, area, uv);
            return;
        }
        area = Rect::FromCenter(area.Center(), sprite->size * scale);
    }
    if (sliced || dissolve > 0) {
        painter.DrawSliced(*sprite, area, {}, dissolve);
    } else {
        painter.DrawSprite(*sprite, area);
    }
}

}  // namespace engine

/*
 * Turns drawing calls into one list of points, indices and batches for a backend. Each call first
 * discards what cannot show, then runs the same three steps in a fixed order: Use finds the
 * texture's place on an atlas page and opens or continues a batch, AddIndices refers to points
 * about to come, and AddPoint appends them with transform, tint and page coordinates applied.
 * Positions have y up while texture coordinates run down, so the two are flipped against each
 * other wherever they meet. The public transform, tint, clip and blend are read at the time of
 * each call.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/draw_savings.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from 0 to 2, so the four corners must be listed in order
// around the quad.
constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

// Stands in for the texture of untextured shapes, so that they take the same path and can share a
// batch with pictures on the same page. The second static writes the pixel once, on the first
// call.
const Texture& White() {
    static Texture white(1, 1, Texture::Page::Shared);
    [[maybe_unused]] static const bool filled = (white.Write(0, 0, 1, 1, std::array{Pixel{255, 255, 255, 255}}), true);
    return white;
}

// Rounds to the nearest step: 0.5 gives 128, and anything below about 0.002 gives 0, which
// DrawQuad uses to skip quads that would come out fully transparent.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::floor(Clamp01(channel) * 255 + 0.5f));
}

Vec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

/// A line across a sliced picture: where it is drawn, and where it lies in the picture from 0 to 1.
struct Cut {
    float position;
    float fraction;
};

/// The cuts along one side, no further apart than `step`.
void CutSide(std::vector<Cut>& cuts, float from, float to, float size, float startBorder, float endBorder, float shrink,
             float step) {
    // `size` and the borders share one unit, and `shrink` turns it into that of the positions.
    // From 0 to 100 with a size of 32, borders of 8 and a shrink of 1, the cuts lie at 0, 8, 92
    // and 100, with fractions 0, 0.25, 0.75 and 1.
    const Cut corners[] = {{from, 0},
                           {from + startBorder * shrink, startBorder / size},
                           {to - endBorder * shrink, 1 - endBorder / size},
                           {to, 1}};
    cuts.assign(1, corners[0]);
    for (const Cut& next : corners) {
        // A copy, as push_back may move the cuts while they are still being interpolated from it.
        const Cut last = cuts.back();
        // Drops the first corner, which is already in, and the double that a missing border makes.
        // Corners that agree only in position stay, as the picture jumps there.
        if (next.position == last.position && next.fraction == last.fraction) continue;
        const int pieces = std::max(CeilToInt((next.position - last.position) / step), 1);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            cuts.push_back({Lerp(last.position, next.position, t), Lerp(last.fraction, next.fraction, t)});
        }
    }
}

/// Where the part from `partFrom` to `partTo` of the span from `from` to `to` lies along it, from 0 to 1, in order.
Vec2 Share(float from, float to, float partFrom, float partTo) {
    // `from` may exceed `to`, as for a mirrored picture, but must not equal it. The part from 0.5
    // to 1 of a span from 0.25 to 0.75 gives 0.5 to 1; a part outside the span gives two equal
    // ends, which the caller drops.
    const float start = (partFrom - from) / (to - from), end = (partTo - from) / (to - from);
    return {Clamp01(std::min(start, end)), Clamp01(std::max(start, end))};
}

/// Lerp that gives the ends exactly.
float Along(float from, float to, float share) {
    return share <= 0 ? from : share >= 1 ? to : Lerp(from, to, share);
}

/// Whether the box of texture coordinates overlaps a visible part of the texture by more than an edge.
bool ShowsAny(std::span<const Rect> parts, const Rect& uv) {
    // No parts means that the whole texture counts as visible.
    return parts.empty() || std::ranges::any_of(parts, [&](const Rect& part) {
               return part.min.x < uv.max.x && uv.min.x < part.max.x && part.min.y < uv.max.y && uv.min.y < part.max.y;
           });
}

/// What is left of a point of a dissolving picture; both of its coordinates run from 0 to 1.
float Remaining(Vec2 point, float dissolve) {
    constexpr float Softness = 0.12f;
    // The waves stay within -1.5 and 1.5, so 0.5 + patches / 3 stays within 0 and 1. That makes
    // the result 1 everywhere at a dissolve of 0 and 0 everywhere at 1; in between, a point whose
    // value is 0.5 is half gone at 0.5.
    const float patches = std::sin(point.x * 11 + 2 * std::sin(point.y * 9)) * std::sin(point.y * 13 + point.x * 4) +
                          0.5f * std::sin(point.x * 23 - point.y * 19);
    return Clamp01((0.5f + patches / 3 - dissolve * (1 + Softness)) / Softness + 1);
}

}  // namespace

PixelBox DrawList::ClipBox(const Batch& batch, float scale) const {
    const Rect clip = batch.clip.Intersection({{0, 0}, screenSize});
    // The target counts rows from the top, so y is flipped. Edges are rounded rather than sizes,
    // so clips that touch on the screen still touch in pixels. On a screen 50 high at scale 2, a
    // clip from (10, 10) to (30, 20) gives left 20, top 60, width 40 and height 20.
    const int left = RoundToInt(clip.min.x * scale), top = RoundToInt((screenSize.y - clip.max.y) * scale);
    return {left, top, RoundToInt(clip.max.x * scale) - left, RoundToInt((screenSize.y - clip.min.y) * scale) - top};
}

// Empties the list for a new frame, so whatever was in it must have been used by now. The painter
// keeps a reference, and the list must outlive it.
Painter::Painter(DrawList& list, Vec2 screenSize) : clip{{0, 0}, screenSize}, list_(list) {
    list.screenSize = screenSize;
    list.points.clear();
    list.indices.clear();
    list.batches.clear();
    list.stillBatches = 0;
    list.stillPoints = 0;
    list.stillStamps.clear();
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.size() < 3 || tint.a <= 0 || clip.IsEmpty()) return;
    // The first triangle stands for all in how large the texture shows.
    float scale = 0;
    for (int corner = 0; texture && corner < 2; ++corner) {
        const Vertex &from = vertices[indices[corner]], &to = vertices[indices[corner + 1]];
        const float texels = glm::length((to.uv - from.uv) * SizeOf(*texture));
        // The longer stretch of two edges wins, so the texture is detailed enough for the
        // direction in which it shows largest. Edges along which the texture does not change say
        // nothing and are passed over.
        if (texels > 0) scale = std::max(scale, glm::length(to.position - from.position) / texels);
    }
    Use(texture, scale * PixelsPerUnit());
    AddIndices(indices);
    for (const Vertex& vertex : vertices) AddPoint(vertex.position, vertex.color, vertex.uv);
}

void Painter::DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    if (tint.a * color.a <= 0 || clip.IsEmpty() || !(transform * area).Overlaps(clip)) return;
    if (DrawSavingsEnabled && ToByte(tint.a * color.a) == 0) return;
    float scale = 0;
    if (texture) {
        const Vec2 stretch = glm::abs(area.Size() / (uv.Size() * SizeOf(*texture)));
        scale = std::max(stretch.x * PixelsPerUnit(), stretch.y * glm::length(transform.yAxis));
    }
    std::span<const Rect> parts = texture && DrawSavingsEnabled ? texture->VisibleParts() : std::span<const Rect>();
    // Share divides by the extent of the texture coordinates, so a quad that shows a single line
    // or point of the texture is drawn whole.
    if (parts.empty() || uv.min.x == uv.max.x || uv.min.y == uv.max.y) {
        Use(texture, scale);
        AddQuad(area, uv, color);
        return;
    }
    // Where the parts would spare fewer pixels than their corners cost to list, the quad is cut to the box around them
    // all.
    constexpr float PixelsWorthAQuad = 1024;
    const Rect onScreen = transform * area;
    // When the whole quad lies in the clip, its pieces need no test of their own.
    const bool inside = clip.Contains(onScreen.min) && clip.Contains(onScreen.max);
    Rect around = parts.front();
    float partsArea = 0;
    for (const Rect& part : parts) {
        around = around.Union(part);
        partsArea += part.Width() * part.Height();
    }
    // Screen pixels in the box around the parts that no part covers. Two parts that fill 0.6 of a
    // full box spare 4000 pixels of a 100 by 100 quad and stay apart; at 40 by 40 they spare 640,
    // fewer than 1024, and become one.
    const float spared = onScreen.Width() * onScreen.Height() / std::abs(uv.Width() * uv.Height()) *
                         std::abs(around.Width() * around.Height() - partsArea);
    if (parts.size() > 1 && spared < PixelsWorthAQuad * static_cast<float>(parts.size() - 1)) parts = {&around, 1};
    // Only the visible parts of the picture, where they fall in the area and the clip. Each is cut from the area
    // where the whole quad would have shown it, so that it is filtered alike.
    bool used = false;
    for (const Rect& part : parts) {
        const Vec2 across = Share(uv.min.x, uv.max.x, part.min.x, part.max.x);
        // The span is given from its lower end on screen, where the texture coordinate is largest,
        // so the shares run upward like the area. A part over the top half of the texture yields
        // 0.5 to 1.
        const Vec2 up = Share(uv.max.y, uv.min.y, part.min.y, part.max.y);
        if (across.x >= across.y || up.x >= up.y) continue;
        const Rect piece{{Along(area.min.x, area.max.x, across.x), Along(area.min.y, area.max.y, up.x)},
                         {Along(area.min.x, area.max.x, across.y), Along(area.min.y, area.max.y, up.y)}};
        if (!inside && !(transform * piece).Overlaps(clip)) continue;
        // Derived from the same shares as the piece, so clamped and mirrored parts keep their
        // place in the picture.
        const Rect pieceUv{{Along(uv.min.x, uv.max.x, across.x), Along(uv.max.y, uv.min.y, up.y)},
                           {Along(uv.min.x, uv.max.x, across.y), Along(uv.max.y, uv.min.y, up.x)}};
        // Waits for the first piece that shows, so a quad without one neither places its texture
        // nor opens a batch.
        if (!std::exchange(used, true)) Use(texture, scale);
        AddQuad(piece, pieceUv, color);
    }
}

// Expects Use to have run for the texture. Corners go round from the lower left, and the lower
// ones take the larger vertical texture coordinate.
void Painter::AddQuad(const Rect& area, const Rect& uv, Color color) {
    AddIndices(QuadIndices);
    AddPoint(area.min, color, {uv.min.x, uv.max.y});
    AddPoint({area.max.x, area.min.y}, color, uv.max);
    AddPoint(area.max, color, {uv.max.x, uv.min.y});
    AddPoint({area.min.x, area.max.y}, color, uv.min);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color color) {
    DrawQuad(sprite.texture, area, sprite.uv, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, Color color, float dissolve) {
    constexpr float DissolveCells = 28;
    if (area.IsEmpty() || dissolve >= 1 || tint.a * color.a <= 0) return;
    if (clip.IsEmpty() || !(transform * area).Overlaps(clip)) return;

    // A side without a border stretches whole; the other side's border then follows it, so that round ends stay round.
    const Insets& border = sprite.border;
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    const Vec2 stretch = area.Size() / sprite.size;
    // With borders both ways they keep their size, otherwise they follow the stretch of the side
    // without any. The limits below then make opposite borders fit: 16 units of borders in an area
    // 10 wide are scaled by 0.625.
    float scale = borders.x == 0 ? stretch.x : borders.y == 0 ? stretch.y : 1;
    if (borders.x > 0) scale = std::min(scale, area.Width() / borders.x);
    if (borders.y > 0) scale = std::min(scale, area.Height() / borders.y);

    // Kept between calls to reuse their memory, so two calls must not run at once.
    static std::vector<Cut> columns, rows;
    // Remaining is worked out only at the corners of cells, so a dissolving picture needs many of
    // them. Otherwise the step is twice the longer side, and CutSide adds no cuts beyond the
    // borders.
    const float step = std::max(area.Width(), area.Height()) / (dissolve > 0 ? DissolveCells : 0.5f);
    CutSide(columns, area.min.x, area.max.x, sprite.size.x, border.left, border.right, scale, step);
    CutSide(rows, area.min.y, area.max.y, sprite.size.y, border.bottom, border.top, scale, step);

    // Cells that show nothing of the picture, or lie outside the clip, are left out.
    const std::span<const Rect> parts = DrawSavingsEnabled ? sprite.texture->VisibleParts() : std::span<const Rect>();
    static std::vector<int> cells;
    cells.clear();
    const int stride = static_cast<int>(columns.size());
    for (int row = 0; row + 1 < std::ssize(rows); ++row) {
        for (int column = 0; column + 1 < stride; ++column) {
            const Cut &left = columns[column], &right = columns[column + 1];
            const Cut &bottom = rows[row], &top = rows[row + 1];
            if (DrawSavingsEnabled &&
                (!ShowsAny(parts, {{left.fraction, 1 - top.fraction}, {right.fraction, 1 - bottom.fraction}}) ||
                 !(transform * Rect{{left.position, bottom.position}, {right.position, top.position}})
                      .Overlaps(clip))) {
                continue;
            }
            // Points are laid out row by row, `stride` to a row. All of them are added below, even
            // those of cells left out, or these indices would be wrong.
            const int at = row * stride + column;
            cells.insert(cells.end(), {at, at + 1, at + stride + 1, at, at + stride + 1, at + stride});
        }
    }
    if (cells.empty()) return;
    Use(sprite.texture, scale * PixelsPerUnit() * sprite.size.x / static_cast<float>(sprite.texture->Width()));
    AddIndices(cells);
    for (const Cut& row : rows) {
        for (const Cut& column : columns) {
            const Vec2 position(column.position, row.position);
            const float left = dissolve > 0 ? Remaining((position - area.min) / area.Size(), dissolve) : 1;
            // The fraction serves directly as texture coordinate, so the picture is taken to fill
            // its whole texture. Rows count from the bottom, hence the flip.
            AddPoint(position, color.WithAlpha(color.a * left), {column.fraction, 1 - row.fraction});
        }
    }
}

void Painter::FillRect(const Rect& area, Color color) {
    DrawQuad(nullptr, area, {}, color);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float pixelsWide, Color color) {
    const Vec2 along = Normalized(to - from);
    // Half the width, brought back from pixels to drawing units so that the transform does not
    // thicken the line: 2 pixels at 4 per unit give 0.25 to each side.
    const Vec2 side = Vec2(-along.y, along.x) * (pixelsWide / 2 / PixelsPerUnit());
    const Vertex corners[] = {{from - side, color}, {to - side, color}, {to + side, color}, {from + side, color}};
    DrawTriangles(nullptr, corners, QuadIndices);
}

// Each piece spans 7.5 degrees, so the outline strays from the true circle by about 0.2% of the
// radius.
void Painter::DrawCircleOutline(Vec2 center, float radius, float pixelsWide, Color color) {
    constexpr int Segments = 48;
    const auto at = [&](int segment) {
        const float angle = 2 * Pi * static_cast<float>(segment) / Segments;
        return center + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int segment = 0; segment < Segments; ++segment) DrawLine(at(segment), at(segment + 1), pixelsWide, color);
}

// Marks all that was drawn so far as the still part. Once the flag is down, further calls leave
// the marks alone.
void Painter::EndStillPart() {
    if (!std::exchange(inStillPart_, false)) return;
    list_.stillBatches = static_cast<int>(list_.batches.size());
    list_.stillPoints = static_cast<int>(list_.points.size());
}

void Painter::Use(const Texture* texture, float scale) {
    const Texture& shown = texture ? *texture : White();
    const Atlas::Region region = Atlas::Get().Place(shown, shown.LevelFor(scale));
    // Shapes without a texture take every point from the centre of the white pixel, so filtering
    // cannot bring in its neighbours on the page.
    pageUv_ = texture ? region.uv : Rect::FromCenter(region.uv.Center(), {0, 0});
    // Notes the stamps of writable textures in the still part, whose contents can change although
    // the triangles do not. Only repeats in a row are dropped.
    if (inStillPart_ && shown.IsWritable() &&
        (list_.stillStamps.empty() || list_.stillStamps.back() != shown.Stamp())) {
        list_.stillStamps.push_back(shown.Stamp());
    }

    // Right after EndStillPart the counts are equal, so a new batch opens and the still ones do
    // not grow. The test also keeps back() off an empty list.
    if (std::ssize(list_.batches) > list_.stillBatches) {
        const DrawList::Batch& open = list_.batches.back();
        if (open.page == region.page && open.blend == blend && open.clip == clip) return;
    }
    // Starts with no indices; AddIndices counts them in. Page, blend and clip are copied, so later
    // changes to the painter affect only later batches.
    list_.batches.push_back({region.page, blend, clip, static_cast<int>(list_.indices.size()), 0});
}

void Painter::AddIndices(std::span<const int> indices) {
    // Indices count from the next point to be added, so this must run before the shape's own
    // points go in. With 8 points in the list, a quad gets 8, 9, 10, 8, 10, 11.
    const int first = static_cast<int>(list_.points.size());
    for (const int index : indices) list_.indices.push_back(first + index);
    list_.batches.back().indexCount += static_cast<int>(indices.size());
}

void Painter::AddPoint(Vec2 position, Color color, Vec2 uv) {
    const Color tinted = color * tint;
    list_.points.push_back({transform * position,
                            ToByte(tinted.r),
                            ToByte(tinted.g),
                            ToByte(tinted.b),
                            ToByte(tinted.a),
                            {Lerp(pageUv_.min.x, pageUv_.max.x, uv.x), Lerp(pageUv_.min.y, pageUv_.max.y, uv.y)}});
}

}  // namespace engine

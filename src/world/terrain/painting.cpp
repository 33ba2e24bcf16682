#include "world/terrain/painting.h"

#include <algorithm>
#include <cmath>

#include "engine/math/noise.h"

namespace tolvane {
namespace {

/// The share of the strip's height between its two rough edges.
constexpr float StripFill = 0.81f;
/// How many of a line's steps the strip's length covers.
constexpr std::size_t StepsPerStrip = 16;

/// Texture coordinates of a point of the picture, given from 0 to 1. They stay just inside it, where filtering
/// cannot reach its neighbours on the atlas.
Vec2 PointOn(const Sprite& picture, Vec2 share) {
    const Vec2 margin = 1.0f / picture.size;
    return picture.uv.min + picture.uv.Size() * (margin + share * (1.0f - 2.0f * margin));
}

/// Runs along the strip and back again, so that it repeats without a seam.
float AlongStrip(std::size_t step) {
    const std::size_t phase = step % (2 * StepsPerStrip);
    return static_cast<float>(std::min(phase, 2 * StepsPerStrip - phase)) / StepsPerStrip;
}

}  // namespace

Painting::Painting(const Sprite& strip) : strip_(strip) {
    // Room for a whole map: growing there step by step costs more than painting it.
    vertices_.reserve(1 << 17);
}

void Painting::AddLine(const Polyline& line, float radius, const Paint& paint) {
    for (std::size_t first = 0; first + 1 < line.size(); first += StepsPerStrip) {
        for (std::size_t i = first; i < line.size() && i <= first + StepsPerStrip; ++i) {
            const Vec2 direction = DirectionAt(line, i);
            const float swell = Lerp(0.9f, 1.1f, SmoothNoise(line[i] / 2.5f, 31));
            const Vec2 side = Vec2(-direction.y, direction.x) * (radius * swell / StripFill);
            const Color color = paint(line[i]);
            vertices_.push_back({line[i] + side, color, PointOn(strip_, {AlongStrip(i), 0})});
            vertices_.push_back({line[i] - side, color, PointOn(strip_, {AlongStrip(i), 1})});
        }
        EndPiece(strip_, 2);
    }
}

void Painting::AddPatch(const Patch& patch, float inset, const Paint& paint) {
    // The rim shows the strip from its middle to one edge; within the rim there is only the strip's solid middle.
    const float rim = std::min(0.6f, std::min(patch.size.x, patch.size.y) / 3);
    const int steps = std::max(12, CeilToInt((patch.size.x + patch.size.y) * Pi / 2 / PolylineStep));
    const Color color = paint(patch.center);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 outline = patch.Outline(2 * Pi * static_cast<float>(step % steps) / static_cast<float>(steps));
        const Vec2 outward = Normalized(outline - patch.center);
        const Vec2 rimStart = outline - outward * (inset + rim * StripFill);
        const float along = AlongStrip(std::min(step, steps - step));
        vertices_.push_back({patch.center, color, PointOn(strip_, {along, 0.5f})});
        vertices_.push_back({rimStart, color, PointOn(strip_, {along, 0.5f})});
        vertices_.push_back({rimStart + outward * rim, color, PointOn(strip_, {along, 1})});
    }
    EndPiece(strip_, 3);
}

void Painting::AddPicture(const Sprite& picture, const Affine& placement) {
    const Rect area = picture.Bounds();
    const Rect& uv = picture.uv;
    vertices_.push_back({placement * Vec2(area.min.x, area.max.y), {}, uv.min});
    vertices_.push_back({placement * area.max, {}, {uv.max.x, uv.min.y}});
    vertices_.push_back({placement * area.min, {}, {uv.min.x, uv.max.y}});
    vertices_.push_back({placement * Vec2(area.max.x, area.min.y), {}, uv.max});
    EndPiece(picture, 2);
}

void Painting::AddTile(const Sprite& picture, const Rect& area, bool mirrorX, bool mirrorY, int cells,
                       const Paint& paint) {
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 share = Vec2(x, y) / static_cast<float>(cells);
            const Vec2 point = area.min + area.Size() * share;
            vertices_.push_back({point, paint(point),
                                 PointOn(picture, {mirrorX ? 1 - share.x : share.x, mirrorY ? 1 - share.y : share.y})});
        }
    }
    EndPiece(picture, cells + 1);
}

void Painting::EndPiece(const Sprite& picture, int columns) {
    const std::size_t first = pieces_.empty() ? 0 : pieces_.back().firstVertex + pieces_.back().vertexCount;
    const std::span<const Vertex> vertices = std::span(vertices_).subspan(first);
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});

    const int count = static_cast<int>(vertices.size());
    const auto [sheet, isNew] = sheets_.try_emplace({columns, count / columns});
    for (int corner = columns; isNew && corner < count; ++corner) {
        if (corner % columns == 0) continue;
        const int above = corner - columns;
        sheet->second.insert(sheet->second.end(), {corner, corner - 1, above, above, corner - 1, above - 1});
    }
    pieces_.push_back({bounds, picture.texture, first, vertices.size(), sheet->second});
}

void Painting::Draw(Painter& painter) const {
    const Rect view = painter.VisibleArea();
    for (const Piece& piece : pieces_) {
        if (!piece.bounds.Overlaps(view)) continue;
        painter.DrawTriangles(piece.texture, {&vertices_[piece.firstVertex], piece.vertexCount}, piece.indices);
    }
}

}  // namespace tolvane

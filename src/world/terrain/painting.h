#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/painter.h"
#include "world/terrain/landscape.h"

namespace tolvane {

/// Flat shapes painted one over the other and kept as ready triangles, in pieces small enough to be skipped when they
/// are off screen. Lines and patches get their rough edges from one white strip of a picture.
class Painting {
public:
    using Paint = std::function<Color(Vec2)>;

    explicit Painting(const Sprite& strip);
    Painting(const Painting&) = delete;
    Painting(Painting&&) = default;

    void AddLine(const Polyline& line, float radius, const Paint& paint);
    /// Fills the patch up to `inset` from its outline.
    void AddPatch(const Patch& patch, float inset, const Paint& paint);
    /// `placement` takes the picture's own bounds to the map.
    void AddPicture(const Sprite& picture, const Affine& placement);
    /// Covers the area with the picture, tinted at `cells` + 1 points each way.
    void AddTile(const Sprite& picture, const Rect& area, bool mirrorX, bool mirrorY, int cells, const Paint& paint);

    void Draw(Painter& painter) const;

private:
    /// A run of vertices, row by row, joined into a sheet of triangles.
    struct Piece {
        Rect bounds;
        const Texture* texture;
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::span<const int> indices;
    };

    /// Makes a piece of the vertices added since the last one.
    void EndPiece(const Sprite& picture, int columns);

    const Sprite& strip_;
    std::vector<Piece> pieces_;
    std::vector<Vertex> vertices_;
    /// The triangles of a sheet by its columns and rows, shared by all pieces of that shape.
    std::map<std::pair<int, int>, std::vector<int>> sheets_;
};

}  // namespace tolvane

#pragma once

#include <functional>
#include <vector>

#include "engine/render/painter.h"
#include "world/terrain/landscape.h"

namespace tolvane {

/// Flat shapes painted one over the other and kept as ready triangles, in pieces small enough to be skipped when they
/// are off screen. Lines and patches get their rough edges from one white strip of a picture.
class Painting {
public:
    using Paint = std::function<Color(Vec2)>;

    explicit Painting(const Sprite& strip) : strip_(strip) {}

    void AddLine(const Polyline& line, float radius, const Paint& paint);
    /// Fills the patch up to `inset` from its outline.
    void AddPatch(const Patch& patch, float inset, const Paint& paint);
    /// `placement` takes the picture's own bounds to the map.
    void AddPicture(const Sprite& picture, const Affine& placement);
    /// Covers the area with the picture, tinted at `cells` + 1 points each way.
    void AddTile(const Sprite& picture, const Rect& area, bool mirrorX, bool mirrorY, int cells, const Paint& paint);

    void Draw(Painter& painter) const;

private:
    struct Piece {
        Rect bounds;
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    /// Joins vertices that are given row by row into a sheet.
    void AddSheet(const Sprite& picture, std::vector<Vertex> vertices, int columns);

    const Sprite& strip_;
    std::vector<Piece> pieces_;
};

}  // namespace tolvane

/*
 * Builds small models from rings of triangles and renders them in software into a texture. A
 * model's faces are tilted by the camera's pitch, those turned away are dropped, and the rest pass
 * a depth test into a picture that lives for one render. The outline comes last, as it is found
 * from the finished depths, and then the pixels go to the texture. Depth grows toward the viewer
 * throughout.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <utility>

#include "engine/render/raster.h"

namespace engine {
namespace {

// The depth where no face was drawn. It is so large that adding OutlinedDepth is lost in float
// rounding, so empty pixels do not ink each other, yet a face beside them does.
constexpr float Nothing = -1e9f;
/// A surface is outlined against whatever lies this far behind it.
constexpr float OutlinedDepth = 0.2f;

Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// `normal` must have unit length. Light's channels exceed 1, so a bright colour may overshoot
// until ToPixel clamps it.
Color Lit(Color color, Vec3 normal) {
    constexpr Vec3 ToLight{-0.5f, 0.62f, 0.6f};
    constexpr Color Shade{0.72f, 0.68f, 0.76f}, Light{1.18f, 1.16f, 1.1f};
    return color * Lerp(Shade, Light, glm::dot(normal, ToLight));
}

/// The colours and depths of a square picture while it is rendered.
class Film {
public:
    // Empty pixels carry the outline's colour at alpha 0, so filtering between ink and emptiness
    // changes only the alpha.
    Film(int side, Color outline)
        : side_(side),
          ink_(ToPixel(outline)),
          pixels_(static_cast<std::size_t>(side) * side, ToPixel(outline.WithAlpha(0))),
          depths_(static_cast<std::size_t>(side) * side, Nothing) {}

    void Expose(const Vec2 (&corners)[3], Vec3 depths, Pixel color) {
        for (const Vec2 corner : corners) exposed_ = exposed_.Union({corner, corner});
        ForEachCoveredPixel(corners, {0, 0, side_, side_}, [&](int x, int y, Vec3 weights) {
            const float depth = glm::dot(depths, weights);
            // On equal depths the face drawn first stays.
            if (depth <= depths_[y * side_ + x]) return;
            depths_[y * side_ + x] = depth;
            pixels_[y * side_ + x] = color;
        });
    }

    /// Inks every pixel that has something much nearer beside it.
    void Outline(float width) {
        const int straight = std::max(RoundToInt(width), 1), slant = std::max(RoundToInt(width * 0.7f), 1);
        // Each step is taken both ways, which makes eight neighbours. A width of 3 looks 3 pixels
        // along the axes and 2 along the diagonals.
        const int around[] = {straight, straight * side_, slant * (side_ + 1), slant * (side_ - 1)};
        // The search has a loop of its own, without branches, so that the compiler does several pixels at once.
        const auto nearer = [](float a, float b) { return a > b ? a : b; };
        std::vector<float> nearest(side_);
        // The margin of `straight` pixels keeps every step inside the arrays, as `slant` is never
        // larger. Pixels in the margin get no ink.
        const Rect area = exposed_.Grown(width + 1).Intersection(
            {Vec2(static_cast<float>(straight)), Vec2(static_cast<float>(side_ - 1 - straight))});
        const int left = FloorToInt(area.min.x), right = FloorToInt(area.max.x);
        for (int y = FloorToInt(area.min.y), bottom = FloorToInt(area.max.y); y <= bottom; ++y) {
            const float* depths = &depths_[static_cast<std::size_t>(y) * side_];
            for (int x = left; x <= right; ++x) {
                float found = Nothing;
                for (const int step : around) found = nearer(found, nearer(depths[x - step], depths[x + step]));
                nearest[x] = found;
            }
            for (int x = left; x <= right; ++x) {
                // Ink lands on the farther pixel, and depths stay as they are, so it cannot
                // spread.
                if (nearest[x] > depths[x] + OutlinedDepth) pixels_[y * side_ + x] = ink_;
            }
        }
    }

    const std::vector<Pixel>& Pixels() const { return pixels_; }

private:
    int side_;
    Pixel ink_;
    std::vector<Pixel> pixels_;
    std::vector<float> depths_;
    // Starts inside out, so that the first corner sets both ends.
    Rect exposed_{Vec2(-Nothing), Vec2(Nothing)};
};

}  // namespace

void Mesh::AddTurned(Vec3 from, Vec3 to, std::initializer_list<Ring> rings, Color color, int sides, float flatten) {
    const Vec3 axis = Normalized(to - from);
    // A cross product with z vanishes for an axis along z, so y replaces it there.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.z) > 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1)));
    const Vec3 deep = glm::cross(across, axis) * flatten;
    const auto point = [&](Ring ring, int side) {
        // The modulo makes the last corner exactly the first, which leaves no seam.
        const float angle = 2 * Pi * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
        return from + (to - from) * ring.along + (across * std::cos(angle) + deep * std::sin(angle)) * ring.radius;
    };
    const auto join = [&](Ring lower, Ring upper) {
        for (int side = 0; side < sides; ++side) {
            const Vec3 a = point(lower, side), c = point(upper, side + 1);
            // A ring of radius 0 is a point, where one triangle of each pair would have no area. A
            // rod of six sides gets 6 + 12 + 6 faces, a cone 6 + 6.
            if (lower.radius > 0) faces.push_back({a, point(lower, side + 1), c, color});
            if (upper.radius > 0) faces.push_back({a, c, point(upper, side), color});
        }
    };
    // Starting and ending at radius 0 makes the first and last joins the end caps. At least one
    // ring is needed.
    Ring last{rings.begin()->along, 0};
    for (const Ring ring : rings) join(std::exchange(last, ring), ring);
    join(last, {last.along, 0});
}

void Mesh::AddBall(Vec3 center, Vec3 radii, Color color, int sides) {
    const Vec3 up(0, radii.y, 0);
    const float r = radii.x;
    AddTurned(center - up, center + up, {{0, 0}, {0.1f, 0.64f * r}, {0.35f, r}, {0.65f, r}, {0.9f, 0.64f * r}, {1, 0}},
              color, sides, radii.z / r);
}

void MeshTarget::Render(const Mesh& mesh, const MeshCamera& camera, int pixels) {
    const int side = std::clamp(pixels, 16, texture_.Width());
    const float scale = static_cast<float>(side) / camera.view.Width();
    const float sine = std::sin(camera.pitchDegrees * DegreesToRadians);
    const float cosine = std::cos(camera.pitchDegrees * DegreesToRadians);
    const auto seen = [&](Vec3 p) { return Vec3(p.x, p.y * cosine - p.z * sine, p.y * sine + p.z * cosine); };
    const auto onFilm = [&](Vec3 p) { return Vec2(p.x - camera.view.min.x, camera.view.max.y - p.y) * scale; };

    Film film(side, camera.outline);
    for (const Mesh::Face& face : mesh.faces) {
        const Vec3 a = seen(face.a), b = seen(face.b), c = seen(face.c);
        const Vec3 normal = glm::cross(c - a, b - a);
        // The view is orthographic, so the sign of z alone tells the facing. Faces without area go
        // too, which keeps the normalisation below from dividing by zero.
        if (normal.z <= 0) continue;
        film.Expose({onFilm(a), onFilm(b), onFilm(c)}, {a.z, b.z, c.z},
                    ToPixel(Lit(face.color, glm::normalize(normal))));
    }
    film.Outline(camera.outlineWidth * scale);

    texture_.Write(0, 0, side, side, film.Pixels());
    // Half a pixel short, or filtering would reach what an earlier, larger picture left behind.
    uv_ = {{0, 0}, Vec2((static_cast<float>(side) - 0.5f) / static_cast<float>(texture_.Width()))};
}

}  // namespace engine

#include "engine/render/mesh.h"

#include <cmath>

#include "engine/render/raster.h"

namespace engine {
namespace {

constexpr float Nothing = -1e9f;
/// A surface is outlined against whatever lies this far behind it.
constexpr float OutlinedDepth = 0.2f;

Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Lit(Color color, Vec3 normal) {
    constexpr Vec3 ToLight{-0.5f, 0.62f, 0.6f};
    constexpr Color Shade{0.62f, 0.6f, 0.7f}, Light{1.14f, 1.12f, 1.06f};
    return color * Lerp(Shade, Light, glm::dot(normal.z < 0 ? -normal : normal, ToLight));
}

/// The colours and depths of a square picture while it is rendered.
class Film {
public:
    Film(int side, Color outline)
        : side_(side),
          ink_(ToPixel(outline)),
          pixels_(side * side, ToPixel(outline.WithAlpha(0))),
          depths_(side * side, Nothing) {}

    void Expose(const Vec2 (&corners)[3], Vec3 depths, Pixel color) {
        for (const Vec2 corner : corners) exposed_ = exposed_.Union({corner, corner});
        ForEachCoveredPixel(corners, {0, 0, side_, side_}, [&](int x, int y, Vec3 weights) {
            const float depth = glm::dot(depths, weights);
            if (depth <= depths_[y * side_ + x]) return;
            depths_[y * side_ + x] = depth;
            pixels_[y * side_ + x] = color;
        });
    }

    /// Inks every pixel that has something much nearer beside it.
    void Outline(float width) {
        const int straight = std::max(RoundToInt(width), 1), slant = std::max(RoundToInt(width * 0.7f), 1);
        const int around[] = {straight, straight * side_, slant * (side_ + 1), slant * (side_ - 1)};
        const Rect area = exposed_.Grown(width + 1).Intersection({Vec2(straight), Vec2(side_ - 1 - straight)});
        const int left = FloorToInt(area.min.x), right = FloorToInt(area.max.x);
        for (int y = FloorToInt(area.min.y), bottom = FloorToInt(area.max.y); y <= bottom; ++y) {
            for (int at = y * side_ + left; at <= y * side_ + right; ++at) {
                float nearest = Nothing;
                for (const int step : around) nearest = std::max({nearest, depths_[at - step], depths_[at + step]});
                if (nearest > depths_[at] + OutlinedDepth) pixels_[at] = ink_;
            }
        }
    }

    const std::vector<Pixel>& Pixels() const { return pixels_; }

private:
    int side_;
    Pixel ink_;
    std::vector<Pixel> pixels_;
    std::vector<float> depths_;
    Rect exposed_{Vec2(-Nothing), Vec2(Nothing)};
};

}  // namespace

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
        const Vec3 normal = glm::cross(b - a, c - a);
        if (normal.z == 0) continue;
        film.Expose({onFilm(a), onFilm(b), onFilm(c)}, {a.z, b.z, c.z},
                    ToPixel(Lit(face.color, glm::normalize(normal))));
    }
    film.Outline(camera.outlineWidth * scale);

    texture_.Write(0, 0, side, side, film.Pixels());
    // Half a pixel short, or filtering would reach what an earlier, larger picture left behind.
    uv_ = {{0, 0}, Vec2((static_cast<float>(side) - 0.5f) / static_cast<float>(texture_.Width()))};
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

// Small flat-shaded models. Their space has x to the right, y up and z toward the viewer.
namespace engine {

/// The triangles of a model, each in one colour. They show only from the side on which their corners run
/// clockwise, which is the outside of the shapes below.
struct Mesh {
    struct Face {
        Vec3 a, b, c;
        Color color;
    };

    /// One ring of a turned shape.
    struct Ring {
        /// From 0 at the start of the axis to 1 at its end.
        float along;
        float radius;
    };

    /// Adds a shape as a lathe would turn it, with closed ends. `flatten` scales it from front to back, or from top to
    /// bottom where its axis points at the viewer.
    void AddTurned(Vec3 from, Vec3 to, std::initializer_list<Ring> rings, Color color, int sides = 8,
                   float flatten = 1);
    void AddRod(Vec3 from, Vec3 to, float radius, Color color) {
        AddTurned(from, to, {{0, radius}, {1, radius}}, color, 6);
    }
    void AddCone(Vec3 base, Vec3 tip, float radius, Color color) {
        AddTurned(base, tip, {{0, radius}, {1, 0}}, color, 6);
    }
    void AddBall(Vec3 center, Vec3 radii, Color color, int sides = 6);

    std::vector<Face> faces;
};

/// An orthographic view of a model's origin, from the front and above.
struct MeshCamera {
    float pitchDegrees = 25;
    /// What it sees, in the model's units around the origin. A square.
    Rect view{{-1, -1}, {1, 1}};
    Color outline = Color::Black();
    /// In the model's units.
    float outlineWidth = 0.04f;
};

/// A square texture that meshes are rendered into, lit from the upper left and outlined.
class MeshTarget {
public:
    explicit MeshTarget(int side) : texture_(side, side, Texture::Page::Shared) {}

    /// Replaces the picture. It takes up only about `pixels` to a side, so that a small figure costs little.
    void Render(const Mesh& mesh, const MeshCamera& camera, int pixels);
    const Texture& GetTexture() const { return texture_; }
    /// The part of the texture that the picture takes up.
    const Rect& Uv() const { return uv_; }

private:
    Texture texture_;
    Rect uv_;
};

}  // namespace engine

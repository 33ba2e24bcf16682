/*
 * Adds a scene object whose renderer looks up the path nodes, culling groups and camera afresh on
 * every draw, so it keeps no pointers to them between frames.
 */
#include "drive/overlay.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "world/camera/pan_and_zoom.h"
#include "world/paths/path_node.h"

namespace tolvane::drive {
namespace {

constexpr float LineWidth = 2;
constexpr Color OpenRoad{0.1f, 0.4f, 1}, LockedRoad{1, 0.1f, 0.1f}, PanLimit{1, 0, 1};
constexpr Color Visible{1, 0.9f, 0}, Culled{0.5f, 0.5f, 0.5f};

class Overlay final : public Renderer {
public:
    Overlay() { sortingLayer = SortingLayer::Overlay; }

    // Huge bounds, so that the overlay counts as in view wherever the camera is.
    Rect LocalBounds() const override { return Rect().Grown(1e6f); }

    void Draw(Painter& painter) override {
        for (const PathNode* node : Runtime::Get().FindAll<PathNode>(true)) {
            const Color shade = node->IsLocked() ? LockedRoad : OpenRoad;
            painter.DrawCircleOutline(node->Position(), 0.2f, LineWidth, shade);
            // A link listed by both its nodes is drawn twice, and the later node's shade ends up
            // on top.
            for (const PathNode* next : node->neighbours) {
                if (next) painter.DrawLine(node->Position(), next->Position(), LineWidth, shade);
            }
        }
        for (const CullingGroup* group : CullingGroup::All()) {
            painter.DrawCircleOutline(group->Center(), group->Radius(), LineWidth,
                                      group->IsVisible() ? Visible : Culled);
        }
        if (const PanAndZoom* camera = PanAndZoom::Instance()) {
            const auto [min, max] = camera->panConstraints;
            // These are the two corners that min and max leave out. For (0, 0) and (4, 3) they are
            // (0, 3) and (4, 0); joining each to both gives the four sides.
            for (const Vec2 corner : {Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
                painter.DrawLine(min, corner, LineWidth, PanLimit);
                painter.DrawLine(max, corner, LineWidth, PanLimit);
            }
        }
    }
};

}  // namespace

SceneObject& SpawnOverlay() {
    return SceneObject::Create("Overlay").Add<Overlay>().GetObject();
}

}  // namespace tolvane::drive

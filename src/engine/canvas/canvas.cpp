#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/canvas/layout_solver.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/process_wide.h"

namespace engine {
namespace {

ProcessWide<std::vector<Canvas*>> running;

const CanvasGroup* GroupOf(const SceneObject& object) {
    return object.GetRect() ? object.GetRect()->group.Get() : nullptr;
}

/// Walks a canvas in drawing order.
struct TreePainter {
    Painter& painter;

    void Draw(const SceneObject& object, Affine toScreen, Color tint) {
        if (const CanvasGroup* group = GroupOf(object)) tint.a *= group->alpha;
        if (!object.IsActiveSelf() || tint.a <= 0) return;

        const RectTransform* box = object.GetRect();
        if (box && box->drawnScale != 1) {
            toScreen =
                toScreen * Affine::From(box->WorldRect().Center() * (1 - box->drawnScale), 0, Vec2(box->drawnScale));
        }
        const Affine transform = toScreen * object.LocalToWorld();
        for (Component* component : object.Components()) {
            Renderer* renderer = component->IsRunning() ? component->AsRenderer() : nullptr;
            if (!renderer || renderer->color.a <= 0 || !(transform * renderer->LocalBounds()).Overlaps(painter.clip))
                continue;
            painter.transform = transform;
            painter.tint = tint * renderer->color;
            painter.blend = BlendMode::Alpha;
            renderer->Draw(painter);
        }

        const Rect outerClip = painter.clip;
        if (box && box->clipsChildren) painter.clip = outerClip.Intersection(transform * box->LocalRect());
        if (!painter.clip.IsEmpty()) {
            for (const SceneObject* child : object.Children()) Draw(*child, toScreen, tint);
        }
        painter.clip = outerClip;
    }
};

/// Searches a canvas front to back for what lies under a point.
struct HitSearch {
    Vec2 point;
    /// The nearest small control, in front of any hit, whose enlarged touch area holds the point.
    RectTransform* nearMiss = nullptr;
    float nearMissDistance = 0;

    RectTransform* Find(const SceneObject& object) {
        RectTransform* box = object.GetRect();
        const CanvasGroup* group = GroupOf(object);
        if (!box || !object.IsActiveSelf() || (group && !group->takesPointer)) return nullptr;
        const Rect area = box->WorldRect();
        const bool inside = !area.IsEmpty() && area.Contains(point);
        if (inside || !box->clipsChildren) {
            const std::vector<SceneObject*>& children = object.Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (RectTransform* hit = Find(**child)) return hit;
            }
        }
        if (!box->blocksPointer || area.IsEmpty()) return nullptr;
        if (inside) return box;

        const Rect touchArea = Rect::FromCenter(area.Center(), glm::max(area.Size(), Control::MinTouchSize));
        const float distance = glm::distance(area.Clamp(point), point);
        if (touchArea.Contains(point) && (!nearMiss || distance < nearMissDistance) && object.Get<Control>()) {
            nearMiss = box;
            nearMissDistance = distance;
        }
        return nullptr;
    }
};

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 size = Screen::Get().size;
    return std::max(std::min(size.x, size.y), 1.0f) / ReferenceSize;
}

Affine Canvas::ToScreen() const {
    const Canvas* outer = IsOutermost() ? nullptr : GetObject().Parent()->GetInParents<Canvas>();
    if (outer) return outer->ToScreen();
    if (space_ == Space::Screen) return Affine::From({0, 0}, 0, Vec2(ScaleFactor()));
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenTransform() : Affine{};
}

bool Canvas::IsOutermost() const {
    const SceneObject* parent = GetObject().Parent();
    return !parent || !parent->GetRect();
}

Rect Canvas::LocalBounds() const {
    // Floating children and punches reach beyond the box.
    constexpr float Overhang = 120;
    return RectTransform::Of(GetObject()).LocalRect().Grown(Overhang);
}

void Canvas::Draw(Painter& painter) {
    const Affine transform = painter.transform;
    const Color tint = painter.tint;
    TreePainter{painter}.Draw(GetObject(), ToScreen(), tint);
    painter.transform = transform;
    painter.tint = tint;
    painter.blend = BlendMode::Alpha;
}

void Canvas::OnEnable() {
    if (space_ == Space::Map) Renderer::OnEnable();
    running->push_back(this);
}

void Canvas::OnDisable() {
    if (space_ == Space::Map) Renderer::OnDisable();
    std::erase(*running, this);
}

void Canvas::LayOut() {
    RectTransform& root = RectTransform::Of(GetObject());
    const Vec2 screen = Screen::Get().size;
    if (std::exchange(laidOutForScreen_, screen) != screen) LayoutSolver::InvalidateAll(GetObject());
    if (space_ == Space::Map) {
        LayoutSolver::Solve(root, std::nullopt);
        return;
    }
    LayoutSolver::Solve(root, screen / ScaleFactor());
    GetObject().SetLocalPosition(root.Size() * root.GetLayout().pivot);
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : *running) {
        if (canvas->space_ == Space::Screen && canvas->IsOutermost()) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : *running) {
        if (canvas->IsOutermost()) canvas->LayOut();
    }
}

void Canvas::DrawAll(Painter& painter) {
    for (Canvas* canvas : OnScreen()) {
        painter.tint = canvas->color;
        canvas->Draw(painter);
    }
    painter.tint = {};
}

RectTransform* Canvas::HitTest(Vec2 screenPosition) {
    HitSearch search{screenPosition / ScaleFactor()};
    const std::vector<Canvas*> canvases = OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        RectTransform* hit = search.Find((*canvas)->GetObject());
        if (!hit) continue;
        // A near miss wins over the panel or row that the small control lies on, but not over a neighbour.
        const bool yields = search.nearMiss && (!hit->GetObject().Get<Control>() ||
                                                search.nearMiss->GetObject().IsUnder(hit->GetObject()));
        return yields ? search.nearMiss : hit;
    }
    return search.nearMiss;
}

void CanvasGroup::OnCreate() {
    RectTransform::Of(GetObject()).group = this;
}

}  // namespace engine

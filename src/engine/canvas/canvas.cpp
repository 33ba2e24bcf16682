/*
 * Lays out, draws and hit-tests the trees of boxes that hang under canvases. Canvases stand in a
 * shared list while they are enabled: layout takes the outermost ones from it, while drawing, the
 * cover search and the hit test take the sorted screen canvases. A canvas nested in another's box
 * is handled as part of the outer tree. Drawing and both searches read the boxes as the last
 * layout left them, so a change of layout reaches them only after LayOutAll.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_solver.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/process_wide.h"

namespace engine {
namespace {

// Map, screen and nested canvases alike, in the order they were enabled. The pointers are bare, so
// OnEnable and OnDisable must stay a matched pair.
ProcessWide<std::vector<Canvas*>> running;

// Reads the pointer that CanvasGroup::OnCreate stored in the box, which spares a search through
// the components of each object.
const CanvasGroup* GroupOf(const SceneObject& object) {
    return object.GetRect() ? object.GetRect()->group.Get() : nullptr;
}

/// Walks a canvas in drawing order.
struct TreePainter {
    Painter& painter;

    // The tint is passed by value, so a group's alpha multiplies down its own branch and leaves
    // siblings alone: 0.5 inside 0.5 draws at 0.25. At zero the whole branch is skipped.
    void Draw(const SceneObject& object, Affine toScreen, Color tint) {
        if (const CanvasGroup* group = GroupOf(object)) tint.a *= group->alpha;
        if (!object.IsActiveSelf() || tint.a <= 0) return;

        const RectTransform* box = object.GetRect();
        // Scales about the centre of the box, which stays put: with a centre at 100 and a scale of
        // 0.95, 100 maps to 5 + 95 = 100 and an edge at 60 to 62. Children inherit it through
        // toScreen, while WorldRect, and with it the hit test, is untouched.
        if (box && box->drawnScale != 1) {
            toScreen =
                toScreen * Affine::From(box->WorldRect().Center() * (1 - box->drawnScale), 0, Vec2(box->drawnScale));
        }
        const Affine transform = toScreen * object.LocalToWorld();
        for (Component* component : object.Components()) {
            // A nested canvas gives no renderer here; its children are reached by the walk below
            // like any others.
            Renderer* renderer = component->IsRunning() ? component->AsRenderer() : nullptr;
            if (!renderer || renderer->color.a <= 0 || !(transform * renderer->LocalBounds()).Overlaps(painter.clip))
                continue;
            // Set afresh for each renderer, because a Draw may change the painter, as the slider's
            // does with the tint.
            painter.transform = transform;
            painter.tint = tint * renderer->color;
            painter.blend = BlendMode::Alpha;
            renderer->Draw(painter);
        }

        // Only the children are clipped, not the box's own pictures. The old clip has to come back
        // for the siblings that follow.
        const Rect outerClip = painter.clip;
        if (box && box->clipsChildren) painter.clip = outerClip.Intersection(transform * box->LocalRect());
        if (!painter.clip.IsEmpty()) {
            for (const SceneObject* child : object.Children()) Draw(*child, toScreen, tint);
        }
        painter.clip = outerClip;
    }
};

/// Searches a canvas for a picture that hides the whole screen. Only boxes that span the screen are searched, and only
/// near the canvas, where covers stand, so that a frame pays little for the search; a cover that is missed costs only
/// the saving.
struct CoverSearch {
    // The canvas itself is depth 0, so boxes up to three levels below it are looked at.
    static constexpr int Depth = 3;
    Vec2 screen;

    // The outermost pixel centres lie half a pixel inside the edge, so a box that rounding leaves
    // a quarter short still covers them: on a width of 1080, 1079.75 passes the last centre at
    // 1079.5.
    bool Spans(const Rect& area) const {
        // Pixels are drawn where their centres are covered.
        constexpr float Slack = 0.25f;
        return area.min.x <= Slack && area.min.y <= Slack && area.max.x >= screen.x - Slack &&
               area.max.y >= screen.y - Slack;
    }

    // A sliced picture fills its box whatever its fit; an unsliced one that is fitted inside may
    // leave part of the box bare.
    static bool Hides(const Image& image) {
        if (!image.IsRunning() || image.color.a < 1 || !image.sprite || !image.sprite->texture->IsOpaque())
            return false;
        const Insets& border = image.sprite->border;
        const bool sliced = border.left + border.top + border.right + border.bottom > 0;
        return image.blend == BlendMode::Alpha && image.dissolve <= 0 && (sliced || image.fit != Image::Fit::Inside);
    }

    // A box that fails ends its whole branch. As every box on the way down must span the screen, a
    // clipping parent cannot cut a cover short, and clipping needs no test of its own.
    bool Find(const SceneObject& object, const Affine& toScreen, int depth = 0) const {
        const CanvasGroup* group = GroupOf(object);
        const RectTransform* box = object.GetRect();
        if (!object.IsActiveSelf() || (group && group->alpha < 1) || (box && box->drawnScale != 1)) return false;
        const Affine transform = toScreen * object.LocalToWorld();
        // Once turned, a shape can have bounds that span the screen and still leave corners bare.
        if (transform.xAxis.y != 0 || transform.yAxis.x != 0) return false;
        if (box) {
            if (!Spans(transform * box->LocalRect())) return false;
            for (const Component* component : object.Components()) {
                const auto* image = dynamic_cast<const Image*>(component);
                if (image && Hides(*image)) return true;
            }
        }
        return depth < Depth && std::ranges::any_of(object.Children(), [&](const SceneObject* child) {
                   return Find(*child, toScreen, depth + 1);
               });
    }
};

/// Searches a canvas front to back for what lies under a point.
struct HitSearch {
    Vec2 point;
    /// The nearest small control, in front of any hit, whose enlarged touch area holds the point.
    RectTransform* nearMiss = nullptr;
    // Has a meaning only while nearMiss is set.
    float nearMissDistance = 0;

    // Goes through the children last to first and before their parent, the reverse of the drawing
    // order, so the first hit is the frontmost. A hit ends the search, which keeps near misses to
    // controls in front of it.
    RectTransform* Find(const SceneObject& object) {
        RectTransform* box = object.GetRect();
        const CanvasGroup* group = GroupOf(object);
        if (!box || !object.IsActiveSelf() || (group && !group->takesPointer)) return nullptr;
        const Rect area = box->WorldRect();
        const bool inside = !area.IsEmpty() && area.Contains(point);
        // Children may reach beyond a box that does not clip, so they are searched even when the
        // point is outside it.
        if (inside || !box->clipsChildren) {
            const std::vector<SceneObject*>& children = object.Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (RectTransform* hit = Find(**child)) return hit;
            }
        }
        if (!box->blocksPointer || area.IsEmpty()) return nullptr;
        if (inside) return box;

        // Each side grows to at least the minimum: a 200 by 40 control takes presses over 200 by
        // 72, 16 units above and below. The distance is measured to the real box, and on a tie the
        // control found first, the one in front, stays.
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

// A 1080 by 1920 screen gives 1.5, and so a canvas of 720 by 1280 units. The floor of one pixel
// keeps the result above zero, since layout and hit test divide by it.
float Canvas::ScaleFactor() {
    const Vec2 size = Screen::Get().size;
    return std::max(std::min(size.x, size.y), 1.0f) / ReferenceSize;
}

// A nested canvas takes the outer one's mapping, whatever its own space is.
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

// The walk overwrites transform and tint for each renderer, so the caller's values are put back.
// The clip is restored by the walk itself.
void Canvas::Draw(Painter& painter) {
    const Affine transform = painter.transform;
    const Color tint = painter.tint;
    TreePainter{painter}.Draw(GetObject(), ToScreen(), tint);
    painter.transform = transform;
    painter.tint = tint;
    painter.blend = BlendMode::Alpha;
}

// A screen canvas skips the renderer's own set-up, because DrawAll draws it.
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
    // The size starts at zero, so the first layout on a real screen also invalidates everything.
    // Layouts can differ between portrait and landscape, so a new screen size affects boxes that
    // nobody edited.
    if (std::exchange(laidOutForScreen_, screen) != screen) LayoutSolver::InvalidateAll(GetObject());
    if (space_ == Space::Map) {
        LayoutSolver::Solve(root, std::nullopt);
        return;
    }
    LayoutSolver::Solve(root, screen / ScaleFactor());
    // Puts the bottom left corner at the origin: a root of 720 by 1280 with its pivot in the
    // middle moves to (360, 640). The size is known only after solving.
    GetObject().SetLocalPosition(root.Size() * root.GetLayout().pivot);
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : *running) {
        if (canvas->space_ == Space::Screen && canvas->IsOutermost()) canvases.push_back(canvas);
    }
    // The sort is stable, so among equal orders the canvas enabled later is in front.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : *running) {
        if (canvas->IsOutermost()) canvas->LayOut();
    }
}

// The end is tested before the start, so equal bounds draw nothing. With canvases A, B and C, from
// B up to C draws B alone.
void Canvas::DrawAll(Painter& painter, const Canvas* first, const Canvas* last) {
    bool started = !first;
    for (Canvas* canvas : OnScreen()) {
        if (canvas == last) break;
        started = started || canvas == first;
        if (!started) continue;
        // The tree walk applies no colour for the canvas itself, so it goes in here as the
        // starting tint.
        painter.tint = canvas->color;
        canvas->Draw(painter);
    }
    painter.tint = {};
}

const Canvas* Canvas::OpaqueCover() {
    const CoverSearch search{Screen::Get().size};
    const std::vector<Canvas*> canvases = OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->color.a >= 1 && search.Find((*canvas)->GetObject(), (*canvas)->ToScreen())) return *canvas;
    }
    return nullptr;
}

// One search serves all canvases, so a near miss on a front canvas still competes with a hit on
// one behind. Beside a small button on a plain panel the panel is hit, and the button wins; if
// another button is hit there, that one keeps the press.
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

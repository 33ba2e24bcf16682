#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/log.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_savings.h"

namespace engine {
namespace {

/// The running renderers that are on the map, in no order.
std::vector<Renderer*> mapRenderers;
std::int64_t enabledCount = 0;

const SceneObject* RootOf(const SceneObject* object) {
    while (object->Parent()) object = object->Parent();
    return object;
}

}  // namespace

Renderer::~Renderer() {
    LeaveMap();
}

void Renderer::OnEnable() {
    if (mapIndex_ >= 0 || !BelongsOnMap()) return;
    mapIndex_ = static_cast<int>(mapRenderers.size());
    mapRenderers.push_back(this);
    enabledAs_ = ++enabledCount;
    root_ = RootOf(&GetObject());
}

void Renderer::OnDisable() {
    LeaveMap();
    if (std::exchange(visible_, false)) OnVisibilityChanged.Invoke(false);
}

bool Renderer::BelongsOnMap() const {
    const auto* self = dynamic_cast<const Canvas*>(this);
    if (self && self->GetSpace() == Canvas::Space::Screen) return false;
    const SceneObject* above = self ? GetObject().Parent() : &GetObject();
    return !above || !above->GetInParents<Canvas>();
}

void Renderer::LeaveMap() {
    if (mapIndex_ < 0) return;
    mapRenderers.back()->mapIndex_ = mapIndex_;
    mapRenderers[mapIndex_] = mapRenderers.back();
    mapRenderers.pop_back();
    mapIndex_ = -1;
}

bool Renderer::UpdateVisibility(const Rect& view) {
    bool visible = Bounds().Overlaps(view);
    // It may have been moved under a canvas since it was enabled.
    if (const SceneObject* root = visible ? RootOf(&GetObject()) : root_; root != root_) {
        visible = BelongsOnMap();
        if (visible) root_ = root;
    }
    return std::exchange(visible_, visible) != visible;
}

void Renderer::DrawMap(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect view = camera->View();
    const Affine toScreen = camera->WorldToScreenTransform();

    // Listeners may enable and disable renderers, so they are called once the list has been walked.
    std::vector<Handle<Renderer>> changed;
    for (Renderer* renderer : mapRenderers) {
        if (renderer->UpdateVisibility(view)) changed.emplace_back(renderer);
    }
    for (const Handle<Renderer>& renderer : changed) {
        if (renderer) Log::Guarded([&] { renderer->OnVisibilityChanged.Invoke(renderer->visible_); });
    }

    static std::vector<Renderer*> shown;
    shown.clear();
    std::copy_if(mapRenderers.begin(), mapRenderers.end(), std::back_inserter(shown),
                 [](const Renderer* renderer) { return renderer->visible_ && renderer->color.a > 0; });
    std::sort(shown.begin(), shown.end(), [](const Renderer* a, const Renderer* b) {
        return std::tie(a->sortingLayer, a->sortingOrder, a->enabledAs_) <
               std::tie(b->sortingLayer, b->sortingOrder, b->enabledAs_);
    });
    // The still part is the run of still renderers at the back.
    if (DrawSavingsEnabled) painter.BeginStillPart();
    for (Renderer* renderer : shown) {
        if (!renderer->still) painter.EndStillPart();
        Painter own = painter;
        own.transform = toScreen * renderer->GetObject().LocalToWorld();
        own.tint = painter.tint * renderer->color;
        Log::Guarded([&] { renderer->Draw(own); });
    }
    painter.EndStillPart();
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect bounds = sprite->Bounds();
    return flipX ? Rect{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    Rect uv = sprite->uv;
    if (flipX) std::swap(uv.min.x, uv.max.x);
    painter.blend = blend;
    painter.DrawQuad(sprite->texture, LocalBounds(), uv);
}

void DrawFrame(DrawList& list) {
    Atlas::Get().Trim();
    Painter painter(list, Screen::Get().size);
    const Camera* camera = Camera::Main();
    list.background = camera ? camera->background : Color::Black();
    const Canvas* cover = DrawSavingsEnabled ? Canvas::OpaqueCover() : nullptr;
    if (cover) {
        // What the cover hides still goes into a list, which is not shown, so that its pictures are unpacked and
        // placed as before and the frame after the cover costs no more.
        static DrawList hidden;
        Painter under(hidden, list.screenSize);
        Renderer::DrawMap(under);
        Canvas::DrawAll(under, nullptr, cover);
    } else {
        Renderer::DrawMap(painter);
    }
    Canvas::DrawAll(painter, cover);
}

}  // namespace engine

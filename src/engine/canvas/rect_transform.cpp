/*
 * Holds the layout settings of a box and the results that LayoutSolver writes back. Edits to the
 * settings mark the box and those above it for the next layout, while the anchored offset is added
 * to the layout position at once and marks nothing.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (!object.rect_) {
        object.rect_ = &object.Add<RectTransform>();
        // A new box may take room among its siblings, so the parent has to be laid out again.
        object.InvalidateParentLayout();
    }
    return *object.rect_;
}

const Layout& RectTransform::GetLayout() const {
    return landscapeLayout_ && Screen::Get().IsLandscape() ? *landscapeLayout_ : layout_;
}

Layout& RectTransform::EditLayout() {
    Invalidate();
    return layout_;
}

Layout& RectTransform::EditLandscapeLayout() {
    Invalidate();
    // Copied once, on the first call; later edits to the other layout do not reach it.
    if (!landscapeLayout_) landscapeLayout_ = std::make_unique<Layout>(layout_);
    return *landscapeLayout_;
}

void RectTransform::SetSize(Vec2 size) {
    // Both layouts are set, so the size holds in either orientation. Assigning a whole Extent also
    // resets its min and max.
    for (Layout* layout : {&layout_, landscapeLayout_.get()}) {
        if (!layout) continue;
        layout->width = {Extent::Mode::Fixed, size.x};
        layout->height = {Extent::Mode::Fixed, size.y};
    }
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    ApplyPosition();
}

void RectTransform::MoveTo(Vec2 canvasPoint) {
    const SceneObject* parent = GetObject().Parent();
    SetAnchoredPosition((parent ? parent->ToLocal(canvasPoint) : canvasPoint) - layoutPosition_);
}

void RectTransform::ApplyPosition() {
    GetObject().SetLocalPosition(layoutPosition_ + anchoredPosition_);
}

Rect RectTransform::LocalRect() const {
    const Vec2 min = -GetLayout().pivot * size_;
    return {min, min + size_};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    return canvas ? canvas->ToScreen() * WorldRect() : WorldRect();
}

void RectTransform::RebuildLayout() {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        if (Canvas* canvas = object->Get<Canvas>(); canvas && canvas->IsOutermost()) canvas->LayOut();
    }
}

void RectTransform::Invalidate() {
    for (const SceneObject* object = &GetObject(); object && object->GetRect(); object = object->Parent()) {
        object->GetRect()->dirty_ = true;
        // An inactive box takes no room, so its ancestors need no new layout.
        if (!object->IsActiveSelf()) break;
    }
}

}  // namespace engine

/*
 * Builds a sign from a marker and an optional face, and moves, recolours and labels it. Both hover
 * starts place the object, bring the icon back to its resting point through Rest, and then loop a
 * tween on the icon alone, so the object and its collider stay still while the picture bobs. The
 * collider is therefore measured once, at rest, and stretched by the hover distance.
 */
#include "ui/map/floating_building_icon.h"

#include "core/helpers/scene_extensions.h"
#include "core/helpers/text_extensions.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "ui/map/pointer_click.h"

namespace tolvane {

namespace {

/// In map units above a marker's tip.
float HeadHeight(const Sprite* marker) {
    return marker && marker->name == "markers/bubble" ? 0.72f : 0.84f;
}

constexpr float FaceSize = 0.7f;

}  // namespace

void FloatingBuildingIcon::Init(const Sprite* sprite, Vec2 globalScale) {
    // No sprite counts as a marker too, which leaves both icon and face empty instead of showing a
    // bare pin.
    const bool isMarker = !sprite || sprite->name.starts_with("markers/");
    Init(isMarker ? sprite : Sprite::Get("markers/pin"), isMarker ? nullptr : sprite, globalScale);
}

void FloatingBuildingIcon::Init(const Sprite* marker, const Sprite* faceSprite, Vec2 globalScale) {
    icon->sprite = marker;
    face->sprite = faceSprite;
    if (faceSprite) {
        const Rect bounds = faceSprite->Bounds();
        // The longer side is fitted to FaceSize: a face of 1.4 by 0.7 gets scale 0.5 and is drawn
        // 0.7 by 0.35.
        const float scale = FaceSize / std::max(bounds.Width(), bounds.Height());
        face->GetObject().SetLocalScale(scale);
        // Subtracting the scaled centre puts the middle of the picture, not its pivot, on the
        // marker's head.
        face->GetObject().SetLocalPosition(Vec2(0, HeadHeight(marker)) - bounds.Center() * scale);
    }
    TransformExtensions::SetGlobalScale(GetObject(), globalScale);
}

void FloatingBuildingIcon::Rest(float distance) {
    StopHover();
    IconTransform().SetLocalPosition(Vec3(0));
    // Needs the icon back at its origin, or the bounds would include part of the old hover.
    RefitCollider(distance);
}

void FloatingBuildingIcon::StartHoverLocal(Vec2 localStartPosition, float distance, float time) {
    GetObject().SetLocalPosition(localStartPosition);
    Rest(distance);
    hover_ =
        TweenLocalMoveY(IconTransform(), distance, time).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

void FloatingBuildingIcon::StartHoverWorld(Vec2 worldStartPosition, float distance, float time) {
    GetObject().SetPosition(worldStartPosition);
    Rest(distance);
    // The goal is an absolute height: from y 3 with distance 0.25 the icon swings between 3 and
    // 3.25.
    hover_ = TweenMoveY(IconTransform(), worldStartPosition.y + distance, time)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(Forever, LoopType::Yoyo);
}

void FloatingBuildingIcon::RefitCollider(float extraHeight) {
    const Rect bounds = Bounds();
    // The lower limit keeps the division below from meeting a zero scale.
    const Vec2 scale = glm::max(glm::abs(GetObject().WorldScale()), Vec2(1e-4f));
    // World bounds become local, then grow upwards only: a 2 by 3 picture at scale 2, without
    // padding and with extra height 0.25, gives 1 by 1.75. Moving the centre up by half the extra,
    // 0.125, keeps the bottom edge in place.
    boxCollider->size = (bounds.Size() + colliderPadding) / scale + Vec2(0, extraHeight);
    boxCollider->offset = GetObject().ToLocal(bounds.Center()) + Vec2(0, extraHeight * 0.5f);
}

void FloatingBuildingIcon::SetText(bool enabled, const std::optional<std::string>& newText) {
    if (textCanvas) textCanvas->SetActive(enabled);
    if (newText) TextExtensions::SetLocText(*text, *newText);
}

void FloatingBuildingIcon::TweenColorYoyo(Color endColor, float tweenTime) {
    TweenColorNormal(endColor, tweenTime);
    colorTween_.SetLoops(Forever, LoopType::Yoyo);
}

void FloatingBuildingIcon::TweenColorNormal(Color endColor, float tweenTime) {
    StopColorTween();
    // The face copies the icon's colour on each update, so one tween drives both.
    colorTween_ = TweenColor(*icon, endColor, tweenTime).OnUpdate([this] { face->color = icon->color; });
}

Event<>& FloatingBuildingIcon::OnClick() const {
    return pointerClick->OnPointerClicked;
}

SceneObject& FloatingBuildingIcon::IconTransform() const {
    return icon->GetObject();
}

Rect FloatingBuildingIcon::Bounds() const {
    return icon->Bounds();
}

}  // namespace tolvane

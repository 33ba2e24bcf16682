#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/time/tween.h"

namespace tolvane {

class PointerClick;

/// The sign that bobs above a location, which spawns and owns it. Its collider covers the whole way that the picture
/// travels, so that it is easy to tap.
class FloatingBuildingIcon : public Component {
public:
    static constexpr float DefaultHoverDistance = 0.25f;
    static constexpr float DefaultHoverTime = 1.5f;

    Handle<SpriteRenderer> icon;
    /// A small picture drawn on the head of a pin or bubble.
    Handle<SpriteRenderer> face;
    Handle<SceneObject> textCanvas;
    Handle<Text> text;
    Handle<PointerClick> pointerClick;
    Handle<BoxCollider> boxCollider;
    Vec2 colliderPadding{0, 0};

    /// A picture from "markers/" is shown as it is; any other as the face of a plain pin. Scale 1 is the usual size.
    void Init(const Sprite* sprite, Vec2 globalScale);
    /// Chooses the marker ("markers/pin", "markers/pin_boss" or "markers/bubble") as well as its face.
    void Init(const Sprite* marker, const Sprite* faceSprite, Vec2 globalScale);

    void StartHoverLocal(Vec2 localStartPosition, float distance = DefaultHoverDistance, float time = DefaultHoverTime);
    void StartHoverWorld(Vec2 worldStartPosition, float distance = DefaultHoverDistance, float time = DefaultHoverTime);
    void StopHover() { hover_.Kill(); }
    void RefitCollider(float extraHeight);

    /// Without a text, the one it has stays.
    void SetText(bool enabled, const std::optional<std::string>& newText = {});

    void TweenColorYoyo(Color endColor, float tweenTime);
    void TweenColorNormal(Color endColor, float tweenTime);
    void StopColorTween() { colorTween_.Kill(); }

    Event<>& OnClick() const;
    SceneObject& IconTransform() const;
    Rect Bounds() const;

private:
    void Rest(float distance);

    Tween hover_;
    Tween colorTween_;
};

SceneObject& FloatingBuildingIconLayout();

}  // namespace tolvane

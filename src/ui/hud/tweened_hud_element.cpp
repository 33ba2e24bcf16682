/*
 * Moves a HUD box between its shown and hidden positions. The bool overload of MoveToPosition
 * picks a target and a duration by the orientation at that moment, and the other overload replaces
 * the running tween and keeps the full rate until the new one completes.
 */
#include "ui/hud/tweened_hud_element.h"

#include "engine/canvas/rect_transform.h"
#include "ui/hud/orientation.h"

namespace tolvane {

Vec2 TweenedHUDElement::EnabledLocation() const {
    const bool underNotch = hasIOSNotchLocation && ExecuteOnOrientationChangeSystem::Instance()->HasIOSNotch &&
                            Screen::Get().Orientation() == iOSNotchOrientation;
    return underNotch ? iOSNotchLocation : enabledLocation;
}

Vec2 TweenedHUDElement::DisabledLocation() const {
    return Screen::Get().IsLandscape() ? landscapeDisabledLocation.value_or(disabledLocation) : disabledLocation;
}

void TweenedHUDElement::MoveToPosition(bool enabled, std::function<void()> onMoveFinished) {
    MoveToPosition(enabled ? EnabledLocation() : DisabledLocation(), enabled ? enabledDuration : disabledDuration,
                   std::move(onMoveFinished));
}

void TweenedHUDElement::MoveToPosition(Vec2 position, float duration, std::function<void()> onMoveFinished) {
    fullRate_.Hold();
    // A killed tween never gets to its Release, so the rate stays held from one move to the next.
    tween_.Kill();
    tween_ = TweenAnchoredPosition(RectTransform::Of(GetObject()), position, duration);
    tween_.OnComplete([this, onMoveFinished = std::move(onMoveFinished)] {
        // Released before the callback, so that a callback which starts another move does not lose
        // the hold that move takes.
        fullRate_.Release();
        if (onMoveFinished) onMoveFinished();
    });
}

}  // namespace tolvane

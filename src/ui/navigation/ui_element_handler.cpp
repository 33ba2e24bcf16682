/*
 * Drives a sliding view through its states. EnableElement and DisableElement set a passing state
 * and start a slide on HUDTween, whose callback then sets the final state. A refresh slides out,
 * raises its event and slides in again.
 */
#include "ui/navigation/ui_element_handler.h"

#include "engine/canvas/rect_transform.h"
#include "ui/hud/orientation.h"
#include "ui/hud/tweened_hud_element.h"

namespace tolvane {

void UiElementTweenedHandler::OnCreate() {
    RectTransform::Of(GetObject()).SetAnchoredPosition(HUDTween->DisabledLocation());
}

void UiElementTweenedHandler::OnStart() {
    // Views without a separate notch position have nothing to adjust when the screen turns.
    if (!HUDTween->hasIOSNotchLocation) return;
    ExecuteOnOrientationChangeSystem::Instance()->OnScreenOrientationChanged.AddListener(
        this, &UiElementTweenedHandler::OnOrientationChanged);
}

void UiElementTweenedHandler::EnableElement() {
    // Refreshing counts as neither shown nor hidden: enabling during a refresh does nothing, while
    // disabling turns it into a slide out.
    if (!IsHidden()) return;
    State = TweenedElementState::Enabling;
    Target().SetActive(true);
    SlideIn();
    OnElementEnabled.Invoke();
}

void UiElementTweenedHandler::DisableElement() {
    if (IsHidden()) return;
    State = TweenedElementState::Disabling;
    HUDTween->MoveToPosition(false, Callback<>(this, &UiElementTweenedHandler::OnDisableComplete));
}

void UiElementTweenedHandler::RefreshElement() {
    State = TweenedElementState::Refreshing;
    HUDTween->MoveToPosition(false, Callback<>(this, &UiElementTweenedHandler::OnRefreshHalfpoint));
}

void UiElementTweenedHandler::SlideIn() {
    HUDTween->MoveToPosition(true, Callback<>(this, &UiElementTweenedHandler::OnEnableComplete));
}

void UiElementTweenedHandler::OnEnableComplete() {
    State = TweenedElementState::Enabled;
}

void UiElementTweenedHandler::OnDisableComplete() {
    State = TweenedElementState::Disabled;
    // Deactivated here and not in DisableElement, or the view would vanish before it had slid out.
    Target().SetActive(false);
    OnElementDisabled.Invoke();
}

void UiElementTweenedHandler::OnRefreshHalfpoint() {
    OnElementRefresh.Invoke();
    State = TweenedElementState::Enabling;
    SlideIn();
}

void UiElementTweenedHandler::OnOrientationChanged(bool hasNotch, ScreenOrientation orientation) {
    // Slides a shown view to its place again; a view that is hidden or refreshing is left alone.
    if (hasNotch && IsShown()) SlideIn();
}

}  // namespace tolvane

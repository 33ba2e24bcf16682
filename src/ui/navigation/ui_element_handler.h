#pragma once

#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tolvane {

class TweenedHUDElement;

/// A popup opens on top of what is shown; a panel hides every view on the stack first.
NAMED_ENUM(PanelType, Popup, Panel);

NAMED_ENUM(TweenedElementState, Disabled, Enabled, Disabling, Enabling, Refreshing);

/// Makes its object a view that a menu stack can show and hide. It stands on the view's root.
class UiElementHandler : public Component {
public:
    explicit UiElementHandler(PanelType type = PanelType::Popup) : uiType_(type) {}

    PanelType UIType() const { return uiType_; }

    virtual void Init() {}
    virtual void EnableElement() { SetActive(true); }
    virtual void DisableElement() { SetActive(false); }

private:
    PanelType uiType_;
};

/// Marks a view as a panel and adds nothing else: what counts is the kind that it hands the base. It stands on the
/// view's root, as its base does.
class UiElementPanelHandler : public UiElementHandler {
public:
    UiElementPanelHandler() : UiElementHandler(PanelType::Panel) {}
};

/// Marks a view as a popup, as UiElementPanelHandler marks a panel.
class UiElementPopupHandler : public UiElementHandler {
public:
    UiElementPopupHandler() : UiElementHandler(PanelType::Popup) {}
};

/// A view that slides in and out. It starts out of sight, and stays active until a slide out has ended.
class UiElementTweenedHandler : public UiElementHandler {
public:
    using UiElementHandler::UiElementHandler;

    /// Off: `target` is what gets activated and deactivated.
    bool useSelfAsTarget = true;
    Handle<SceneObject> target;
    Handle<TweenedHUDElement> HUDTween;
    TweenedElementState State = TweenedElementState::Disabled;

    /// When a slide in starts.
    Event<> OnElementEnabled;
    /// When a slide out has ended.
    Event<> OnElementDisabled;
    /// Halfway through a refresh, while the view is out of sight.
    Event<> OnElementRefresh;

    TweenedHUDElement* GetHUDTween() const { return HUDTween; }
    /// In, or on its way in.
    bool IsShown() const { return State == TweenedElementState::Enabled || State == TweenedElementState::Enabling; }
    /// Out, or on its way out to stay.
    bool IsHidden() const { return State == TweenedElementState::Disabled || State == TweenedElementState::Disabling; }

    void EnableElement() override;
    void DisableElement() override;
    /// Slides out and in again.
    void RefreshElement();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    SceneObject& Target() const { return useSelfAsTarget ? GetObject() : *target; }
    void SlideIn();
    void OnEnableComplete();
    void OnDisableComplete();
    void OnRefreshHalfpoint();
    void OnOrientationChanged(bool hasNotch, ScreenOrientation orientation);
};

}  // namespace tolvane

#pragma once

#include <optional>
#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class MessageHandler;
class TweenedHUDElement;

/// The counters and buttons around the map, which slide out of sight while a view is open. It stands on the frontmost
/// layer, so that popups spawned under its object cover everything.
class HUD : public Component, public SceneSingleton<HUD> {
public:
    // The groups, into which each part of the game puts its own widgets.
    /// A row along the top.
    Handle<SceneObject> ResourceMenu;
    /// A column under the resources, which pushes the messages down.
    Handle<SceneObject> TopLeft;
    /// Within TopLeft. The tutorial hides it for good, so the tracked quest stands apart from it.
    Handle<SceneObject> QuestUI;
    /// A column down the right edge.
    Handle<SceneObject> TopRight;
    /// A row.
    Handle<SceneObject> BottomRightMenu;
    /// A column, and in landscape a row.
    Handle<SceneObject> BottomLeftMenu;

    // Set by whoever makes them.
    Handle<SceneObject> BuildButton;
    Handle<SceneObject> HeroesButton;
    Handle<SceneObject> StoreButton;
    Handle<SceneObject> ExploitForestButton;
    Handle<SceneObject> UpgradeForestButton;
    Handle<SceneObject> SettingsButton;

    Handle<Image> Vignette;
    std::vector<Handle<TweenedHUDElement>> HUDElements;

    /// Slides every element in or out. The last call wins.
    void ToggleParentHUD(bool isActive, bool delayOneFrame = false);
    void ToogleResourceMenu(bool isActive) { ResourceMenu->SetActive(isActive); }
    void ToogleBottomRightMenu(bool isActive) { BottomRightMenu->SetActive(isActive); }
    void TweenToggleBottomRightMenu(bool isActive);
    void ToggleSettingsButton(bool isActive) { SettingsButton->SetActive(isActive); }
    void ToogleQuestMenu(bool isActive) { QuestUI->SetActive(isActive); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine ToggleNextFrame(bool isActive);

    std::optional<int> unscaledDragThreshold_;
};

/// Marks the button that brings the camera back to the castle.
class HomeButton : public Component {};

/// The vignette, the empty groups and the areas for messages, filling the screen.
SceneObject& HudLayout(HUD& hud, MessageHandler& messages);

}  // namespace tolvane

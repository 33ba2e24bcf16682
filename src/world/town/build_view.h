#pragma once

#include "core/foundation/static_reference.h"

namespace tolvane {

/// The list of the town buildings that can be bought, as BuildingCards among its children: a singleton view of the main
/// scene, opened by the HUD's build button. Closing it marks their NEW badges as seen.
class BuildView : public Component, public SceneSingleton<BuildView> {
public:
    /// The tavern's card, for the tutorial to point at.
    Handle<SceneObject> Tavern;

    void SetupListenersRecursive();
    void ClearNewLabels();

protected:
    void OnDisable() override;
};

/// The HUD's button that opens the build view. It shows a NEW badge while any card does.
class BuildButton : public Component, public SceneSingleton<BuildButton> {
public:
    Handle<Button> button;

    void OpenBuildView();
    void AddNewLabel();
    void ClearNewLabel();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Handle<SceneObject> newLabel_;
};

SceneObject& BuildViewLayout();
SceneObject& BuildButtonLayout();

}  // namespace tolvane

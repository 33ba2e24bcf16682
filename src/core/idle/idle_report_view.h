#pragma once

#include "core/foundation/static_reference.h"
#include "engine/time/date_time.h"

namespace tolvane {

class ResourceAmount;

/// Shows what the wagons gathered during an absence, and for how long. The idle pass fills it and opens it on the view
/// stack; a tap anywhere or the back button closes it.
class IdleReportView : public Component, public SceneSingleton<IdleReportView> {
public:
    Handle<SceneObject> resourceIconsContainer;
    Handle<Button> backgroundButton;
    Handle<Text> idleTimeText;

    void Init(TimeSpan elapsed, const ResourceAmount& resources);
    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupResources(const ResourceAmount& resources);
    void ClearResources();
    void OnButtonClicked();
};

SceneObject& IdleReportLayout();

}  // namespace tolvane

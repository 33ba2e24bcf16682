#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class Location;
class VariableWidthLabel;

/// The base of the menus that selecting a location opens. The scene has one menu of each kind, which is pointed at one
/// location after another; the back button deselects the location.
class LocationMenu : public Component {
public:
    Handle<RectTransform> rootLayout;
    Handle<VariableWidthLabel> label;
    Handle<SceneObject> fullyUpgradedLabel;

    /// Null while nothing is selected.
    Location* GetLocation() const { return location_; }

    virtual void SetLocation(Location* location);
    /// Both are also called with no location set.
    virtual void SetupListeners() {}
    virtual void RemoveListeners() {}
    virtual void OpenMenu();
    virtual void CloseMenu();
    virtual void UpdateMenu();
    virtual void UpdateLabel();
    virtual bool IsFullyUpgraded() const = 0;
    virtual void UpdateFullyUpgradedLabel();
    void UpdateLayout();

private:
    Handle<Location> location_;
};

}  // namespace tolvane

/*
 * Adds the world's part of the main scene: the managers for locations and resource events, the
 * camera, templates, resource counters, and the windows for building, the castle and resource
 * locations. The HUD is shared between AddWidgets and AddWorld: both store buttons in its fields,
 * and the first also hangs widgets on it. It must therefore have been added by an earlier step.
 */
#include "core/foundation/prefab_manager.h"
#include "engine/canvas/controls.h"
#include "engine/render/camera.h"
#include "scenes/main_scene.h"
#include "ui/hud/hud.h"
#include "ui/widgets/purchase_button.h"
#include "world/areas/area_probe.h"
#include "world/areas/area_sentry.h"
#include "world/camera/pan_and_zoom.h"
#include "world/events/resource_event.h"
#include "world/events/resource_event_info_box.h"
#include "world/events/resource_event_manager.h"
#include "world/gathering/resource_location_menu.h"
#include "world/gathering/wagon.h"
#include "world/locations/location_manager.h"
#include "world/resources/resource_counter.h"
#include "world/resources/resource_popup.h"
#include "world/summary/summary_entry.h"
#include "world/town/build_view.h"
#include "world/town/castle_menu.h"

namespace tolvane {

namespace {

// Camera, probe and collider sit on the one object that carries the pan and zoom control, and the
// control keeps a pointer to the collider.
void AddCamera(MainScene& scene) {
    PanAndZoom& control = scene.AddManager<PanAndZoom>("Camera");
    control.zoomMultiplier = 0.04f;
    SceneObject& object = control.GetObject();
    object.Add<Camera>();
    object.Add<AreaProbe>().layersToCheck = AreaLayer;
    control.cameraCollider = object.Add<BoxCollider>();
    // The collider itself is on layer 0 but has the area layer as its triggers, the same layer
    // that the probe checks.
    control.cameraCollider->layer = 0;
    control.cameraCollider->triggers = AreaLayer;
}

void AddWidgets(HUD& hud) {
    ResourceCounterLayout(ResourceType::Wood, false).SetParent(hud.ResourceMenu);
    ResourceCounterLayout(ResourceType::Stone, true).SetParent(hud.ResourceMenu);
    ResourceCounterLayout(ResourceType::Gold, false).SetParent(hud.ResourceMenu);
    ResourceCounterLayout(ResourceType::Fragment, false).SetParent(hud.ResourceMenu);
    ResourceEventInfoBoxLayout().SetParent(hud.TopLeft);
    hud.BuildButton = BuildButtonLayout();
    hud.BuildButton->SetParent(hud.BottomRightMenu);
}

// The templates are handed over by name and not called, so this step registers them under their
// IDs without building a wagon or a popup.
void AddTemplates(PrefabManager& prefabs) {
    prefabs.Add(PrefabID::Wagon, WagonLayout);
    prefabs.Add(PrefabID::ResourcePopup, ResourcePopupLayout);
    prefabs.Add(PrefabID::ResourceEventInstant, ResourceEventInstantLayout);
    prefabs.Add(PrefabID::ResourceEventWagon, ResourceEventWagonLayout);
    prefabs.Add(PrefabID::ResourceEventSuperWagon, ResourceEventSuperWagonLayout);
    prefabs.Add(PrefabID::ResourceEventSuperChestWagon, ResourceEventSuperChestWagonLayout);
    prefabs.Add(PrefabID::BuildingSummaryEntry, BuildingSummaryEntryLayout);
    prefabs.Add(PrefabID::ResourceSummaryEntry, ResourceSummaryEntryLayout);
}

}  // namespace

void AddWorld(MainScene& scene) {
    scene.AddManager<LocationManager>("LocationManager");
    scene.AddManager<ResourceEventManager>("ResourceEventManager");
    AddCamera(scene);
    AddTemplates(scene.prefabs);

    HUD& hud = scene.Find<HUD>();
    AddWidgets(hud);
    scene.AddView(BuildViewLayout());
    scene.AddMenu(CastleMenuLayout());

    // The two buttons belong to this menu, yet the HUD's fields refer to their objects, so the
    // menu has to be built before those fields can be set.
    SceneObject& resourceMenu = ResourceLocationMenuLayout();
    scene.AddMenu(resourceMenu);
    const ResourceLocationMenu& menu = *resourceMenu.Get<ResourceLocationMenu>();
    hud.ExploitForestButton = menu.exploitButton->GetObject();
    hud.UpgradeForestButton = menu.upgradeResourceLocationButton->GetObject();
}

}  // namespace tolvane

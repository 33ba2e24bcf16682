/*
 * Builds the scene objects for a resource counter and a gain popup, and binds the handles through
 * which their components later change them.
 */
#include "ui/layout/kit.h"
#include "world/resources/resource_counter.h"
#include "world/resources/resource_popup.h"

namespace tolvane {

namespace {

/// By ResourceType.
constexpr std::string_view Icons[] = {"icons/gold", "icons/wood", "icons/stone", "icons/fragment"};

}  // namespace

// The type's number picks the picture, so Icons must keep the enum's order and have an entry for
// each resource.
SceneObject& ResourceCounterLayout(ResourceType type, bool hideWhenLocked) {
    const auto counter = Stack().Name("Counter:" + EnumName(type)).With<ResourceCounter>();
    counter->resourceType = type;
    counter->hideWhenLocked = hideWhenLocked;
    // clang-format off
    return counter.FillWidth().MaxWidth(200).Height(60).Children({
        Row({
            Label(theme::Counter).Bind(counter->text).FillWidth().Align(Anchor::Right),
        }).FillWidth().Height(52).Margin({16, 0, 0, 0}).Padding({38, 0, 12, 2}).Background("ui/pill"),
        Picture(Icons[static_cast<int>(type)], 54).Floating(Anchor::Left).Offset(2, 0),
    });
    // clang-format on
}

SceneObject& ResourcePopupLayout() {
    SceneObject& root = SceneObject::Create("ResourcePopup");
    ResourcePopup& popup = root.Add<ResourcePopup>();
    // The tweens move and scale this child, so the root keeps the place it was spawned at.
    popup.body = root.AddChild("Body");
    MapCanvas(SortingLayer::Overlay, {Label(theme::Number).Bind(popup.resourceAmountText)})
        .GetObject()
        .SetParent(popup.body);
    return root;
}

}  // namespace tolvane

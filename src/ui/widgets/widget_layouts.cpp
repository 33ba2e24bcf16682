/*
 * Builds the objects for small interface and map widgets in code. Where a component drives a
 * widget on the map, it is added to the root first, so that the visible parts can be bound to its
 * handles as they are made. Pictures use sprite renderers, while text and bars sit on a nested
 * canvas.
 */
#include "ui/widgets/widget_layouts.h"

#include "engine/scene/collider.h"
#include "ui/layout/kit.h"
#include "ui/layout/motion.h"
#include "ui/map/floating_building_icon.h"
#include "ui/map/pointer_click.h"
#include "ui/widgets/new_label.h"
#include "ui/widgets/slider_helper.h"

namespace tolvane {

namespace {

SpriteRenderer& AddMarkerPicture(SceneObject& parent, std::string name, int order) {
    auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    picture.sortingLayer = SortingLayer::Markers;
    picture.sortingOrder = order;
    return picture;
}

// Order 5 lies above the 0 and 1 of the marker pictures, so text on the same layer is drawn over
// them.
void AddMapCanvas(SceneObject& parent, Node content) {
    MapCanvas(SortingLayer::Markers, {content}).Set(&Canvas::sortingOrder, 5).GetObject().SetParent(&parent);
}

}  // namespace

SceneObject& NewLabelLayout() {
    // clang-format off
    return Row({Term(theme::SmallNumber, "Interface/New")})
        .Name("NewLabel").Background("ui/badge_new").Padding({12, 0, 12, 3}).MinWidth(48).Height(38)
        .Floating(Anchor::TopRight).Margin({0, -8, -8, 0}).With<Pulse>().With<NewLabel>();
    // clang-format on
}

SceneObject& WorldSliderLayout() {
    SceneObject& root = SceneObject::Create("WorldSlider");
    auto& helper = root.Add<SliderHelper>();
    AddMapCanvas(
        root,
        Bar(theme::TimerBar, {Label(theme::SmallNumber).Bind(helper.sliderText)}).Bind(helper.slider).Size(170, 30));
    return root;
}

SceneObject& WorldTextLayout() {
    SceneObject& root = SceneObject::Create("Text");
    AddMapCanvas(root, Label(theme::Number));
    return root;
}

SceneObject& FloatingBuildingIconLayout() {
    SceneObject& root = SceneObject::Create("FloatingBuildingIcon");
    auto& sign = root.Add<FloatingBuildingIcon>();
    sign.pointerClick = root.Add<PointerClick>();
    sign.boxCollider = root.Add<BoxCollider>();
    // Ahead of the locations that it hovers over.
    sign.boxCollider->priority = 10;
    sign.colliderPadding = {0.2f, 0.2f};

    sign.icon = AddMarkerPicture(root, "Icon", 0);
    // The face hangs from the icon's transform and is one order higher, so it follows the icon's
    // movement and is drawn in front.
    sign.face = AddMarkerPicture(sign.IconTransform(), "Face", 1);

    sign.textCanvas = sign.IconTransform().AddChild("Caption");
    sign.textCanvas->SetLocalPosition(Vec2(0, 1.7f));
    sign.textCanvas->SetLocalScale(0.7f);
    // The caption starts hidden, but its text is bound below all the same, so it can be filled in
    // before it is shown.
    sign.textCanvas->SetActive(false);
    AddMapCanvas(*sign.textCanvas, Label(theme::Number).Bind(sign.text));
    return root;
}

}  // namespace tolvane

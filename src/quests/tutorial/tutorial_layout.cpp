#include "engine/render/sprite.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

constexpr std::string_view ArrowPicture = "ui/tutorial_arrow";

/// Moves an arrow's picture back along its shaft and forward again, without end.
class Bobbing : public Component {
public:
    explicit Bobbing(float distance) : distance_(distance) {}

protected:
    void OnCreate() override {
        constexpr float Seconds = 0.45f;
        RectTransform* rect = GetObject().GetRect();
        Tween tween = rect ? TweenAnchoredPosition(*rect, {0, distance_}, Seconds)
                           : TweenLocalMoveY(GetObject(), distance_, Seconds);
        tween.SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
    }

private:
    float distance_;
};

SceneObject& WorldArrow() {
    SceneObject& arrow = SceneObject::Create("TutorialArrow");
    SceneObject& picture = arrow.AddChild("Picture");
    picture.Add<SpriteRenderer>(Sprite::Get(ArrowPicture)).sortingLayer = SortingLayer::Overlay;
    picture.Add<Bobbing>(0.5f);
    return arrow;
}

/// The root has no size and stands at the tip, so that the arrow turns about that.
SceneObject& HudArrow() {
    return Stack({Picture(ArrowPicture).Floating(Anchor::Bottom).With<Bobbing>(22.f)})
        .Name("TutorialArrow")
        .Size(0)
        .Floating(Anchor::Top);
}

}  // namespace

SceneObject& TutorialLayout(TutorialManager& manager) {
    manager.ArrowTemplate = WorldArrow;
    manager.HUDArrowTemplate = HudArrow;
    manager.HUDArrowTemplateHorizontal = HudArrow;
    // clang-format off
    return Row({
        Picture("portraits/speakers/steward", 104).Children({Picture("ui/portrait_frame").Fill().Margin(-4)}),
        Label(theme::Body).FillWidth().Align(Anchor::Left),
    }).Name("TutorialMessage").Bind(manager.TutorialMessage).Gap(18).Padding(28).Background("ui/panel")
        .Width(590).InLandscape().Width(520);
    // clang-format on
}

}  // namespace tolvane

#include "missions/replay/being_battle_card.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

/// Cards stand 100 apart.
constexpr Vec2 CardSize{96, 98};
constexpr float StatsWidth = 96;
/// In map units. The first card of a side stands on the ground, which leaves room on screen for one more above it.
constexpr float CardDrop = 1.6f;

}  // namespace

SceneObject& BattleCardTemplate() {
    SceneObject& root = SceneObject::Create("BattleCard");
    auto& card = root.Add<BeingBattleCard>();
    card.damageColor = theme::Hurt;
    card.healingColor = theme::Mended;
    // clang-format off
    MapCanvas(SortingLayer::Overlay, {
        Stack({
            Picture("ui/card").Fill().Bind(card.frame),
            Picture("", 80).At(Anchor::Top).Margin({0, 8, 0, 0}).Bind(card.portrait),
            Bar(theme::HealthBar, {
                Label(theme::SmallNumber).Bind(card.healthText),
            }).Size(CardSize.x - 6, 26).At(Anchor::Bottom).Bind(card.healthSlider),
            Column({
                Row({Label(theme::Number).Bind(card.attackText), Picture("icons/attack", 32)}).Gap(2),
                Row({Label(theme::Number).Bind(card.defenceText), Picture("icons/defence", 32)}).Gap(2),
            }).Width(StatsWidth).Align(Anchor::Right).Floating(Anchor::Left).Margin({-StatsWidth - 2, 0, 0, 0})
              .Bind(card.stats),
            Label(theme::BattleNumber).Floating().Offset(0, 4).Bind(card.valueText),
            Label(theme::Caption).Floating().Offset(0, 42).Bind(card.damageTypeText),
        }).Size(CardSize.x, CardSize.y).With<CanvasGroup>().Bind(card.group),
    }).Bind(card.canvas).GetObject().SetParent(&root);
    // clang-format on
    card.canvas->GetObject().SetLocalPosition(Vec2(0, -CardDrop));
    return root;
}

}  // namespace tolvane

#include "missions/replay/being_battle_card.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

/// Cards stand 100 apart.
constexpr Vec2 CardSize{96, 98};
constexpr float StatsWidth = 104;
/// How far the plate behind the figures is tucked under the card.
constexpr float StatsTuck = 14;
/// In map units. A side's stack begins in front of the site, so that eight cards fit an upright screen centred on it.
constexpr float CardDrop = 3.5f;

}  // namespace

SceneObject& BattleCardTemplate() {
    SceneObject& root = SceneObject::Create("BattleCard");
    auto& card = root.Add<BeingBattleCard>();
    card.damageColor = theme::Hurt;
    card.healingColor = theme::Mended;
    // clang-format off
    MapCanvas(SortingLayer::Overlay, {
        Stack({
            Column({
                Row({Label(theme::Number).Bind(card.attackText), Picture("icons/attack", 32)}).Gap(2),
                Row({Label(theme::Number).Bind(card.defenceText), Picture("icons/defence", 32)}).Gap(2),
            }).Size(StatsWidth + StatsTuck, 86).Padding(StatsTuck + 2, 0).Background("ui/tooltip").Align(Anchor::Right)
              .Floating(Anchor::Left).Margin({-StatsWidth, 0, 0, 0}).Bind(card.stats),
            Picture("ui/card").Fill().Bind(card.frame),
            Picture("", 80).At(Anchor::Top).Margin({0, 8, 0, 0}).Bind(card.portrait),
            Bar(theme::HealthBar, {
                Label(theme::SmallNumber).Bind(card.healthText),
            }).Size(CardSize.x - 6, 26).At(Anchor::Bottom).Bind(card.healthSlider),
            Label(theme::BattleNumber).Floating().Offset(0, 4).Bind(card.valueText),
            Label(theme::Caption).Floating().Offset(0, 42).Bind(card.damageTypeText),
        }).Size(CardSize.x, CardSize.y).With<CanvasGroup>().Bind(card.group),
    }).Bind(card.canvas).GetObject().SetParent(&root);
    // clang-format on
    card.canvas->GetObject().SetLocalPosition(Vec2(0, -CardDrop));
    return root;
}

}  // namespace tolvane

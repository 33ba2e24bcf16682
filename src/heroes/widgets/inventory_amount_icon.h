#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

enum class InventoryAmountIconStyle : int { BattleReport, IdleReport, QuestReward };

/// A reward: an icon with its amount, 100 units square unless the amount needs more width. Views spawn it and style it
/// once.
class InventoryAmountIcon : public Component {
public:
    Handle<SceneObject> background;
    Handle<SceneObject> corners;
    Handle<Image> image;
    Handle<Text> amountText;
    Handle<SceneObject> instantHealPotionFX;

    void Init(InventoryAmountIconStyle style, const Sprite* icon, std::int64_t amount);
    void SetStyle(InventoryAmountIconStyle style);
    void PlayInstantHealPotionFX() { instantHealPotionFX->SetActive(true); }
    void StopInstantHealPotionFX() { instantHealPotionFX->SetActive(false); }
};

SceneObject& InventoryAmountIconLayout();

}  // namespace tolvane

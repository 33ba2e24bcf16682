/*
 * Gives a potion type its icon as a sprite or a text tag and appends the tag to an amount; a type
 * other than InstantHeal gets a null sprite and no tag.
 */
#include "heroes/items/potion_type.h"

#include "ui/text/icon_manager.h"
#include "ui/text/sprite_text.h"

namespace tolvane {

const Sprite* PotionExtensions::GetIcon(PotionType potionType) {
    return potionType == PotionType::InstantHeal ? IconManager::GetIcon(IconID::InstaHealPotion) : nullptr;
}

std::string PotionExtensions::GetIconString(PotionType potionType) {
    return potionType == PotionType::InstantHeal ? SpriteText::HealthPotion() : "";
}

std::string PotionExtensions::ToAmountString(PotionType potionType, int amount) {
    return std::to_string(amount) + GetIconString(potionType);
}

}  // namespace tolvane

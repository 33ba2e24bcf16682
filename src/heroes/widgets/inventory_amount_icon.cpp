/*
 * Fills a reward icon with its picture and formatted amount, then fits the frame to the place
 * where it is shown. Init ends by calling SetStyle, so a caller that uses Init has styled the icon
 * already.
 */
#include "heroes/widgets/inventory_amount_icon.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "world/resources/long_extensions.h"

namespace tolvane {

void InventoryAmountIcon::Init(InventoryAmountIconStyle style, const Sprite* icon, std::int64_t amount) {
    image->sprite = icon;
    TextExtensions::SetLocText(*amountText, LongExtensions::ToFormattedString(amount));
    SetStyle(style);
}

void InventoryAmountIcon::SetStyle(InventoryAmountIconStyle style) {
    switch (style) {
        case InventoryAmountIconStyle::BattleReport:
        case InventoryAmountIconStyle::QuestReward:
            background->SetActive(true);
            // Both of these styles have a background, but only the battle report adds corners.
            corners->SetActive(style == InventoryAmountIconStyle::BattleReport);
            break;
        case InventoryAmountIconStyle::IdleReport:
            background->SetActive(false);
            corners->SetActive(false);
            RectTransform::Of(GetObject()).SetSize({150, 150});
            // The shift is relative to the current position: a second call would move the text by
            // 40 in all. The other styles restore neither position nor size, so this style is for
            // a freshly spawned icon.
            amountText->GetRect().SetAnchoredPosition(amountText->GetRect().AnchoredPosition() - Vec2(0, 20));
            break;
    }
}

}  // namespace tolvane

/*
 * Offers one item level for forging, with its price, forging time and lock. The purchase button
 * asks GetCost for the price and calls Purchase, which takes the gold and hands the level to the
 * blacksmith's queue. The entry is refreshed when it is enabled and whenever the building is
 * upgraded, since the building's level decides what is unlocked.
 */
#include "buildings/blacksmith/blacksmith_view.h"

#include "buildings/blacksmith/blacksmith.h"
#include "core/balancing/game_balancer.h"
#include "core/helpers/text_extensions.h"
#include "core/saving/persistence.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/text.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/castle.h"

namespace tolvane {

namespace {

/// Of the store's price.
constexpr float ForgePriceShare = 0.7f;

}  // namespace

void ForgeItemUI::OnCreate() {
    purchaseButton->SetCostMethod([this] { return GetCost(); });
    purchaseButton->SetPurchaseMethod([this] { Purchase(); });
    Blacksmith::Instance()->onBuildingUpgraded.AddListener(this, &ForgeItemUI::UpdateUI);
}

void ForgeItemUI::OnEnable() {
    UpdateUI();
}

bool ForgeItemUI::IsUnlocked() const {
    // At building level 3 the items of levels 1 to 3 are open.
    return Blacksmith::Instance()->BuildingLevel() >= itemLevel;
}

Optional<ResourceAmount> ForgeItemUI::GetCost() const {
    if (!IsUnlocked()) return {};
    const auto itemCost = static_cast<float>(GameBalancer::Instance()->GetItemCost(itemLevel, false));
    // An item that costs 1000 is forged for 700. The cast keeps a huge price within the range of
    // the integer.
    return ResourceAmount(ResourceType::Gold, SaturatingCast<std::int64_t>(itemCost * ForgePriceShare));
}

void ForgeItemUI::Purchase() {
    const Optional<ResourceAmount> cost = GetCost();
    // A locked entry has no cost and stops here before any gold is touched. A failed withdrawal
    // queues nothing.
    if (!cost || !Castle::Instance()->Resources.Withdraw(*cost)) return;
    Blacksmith::Instance()->AddItemToForgeQueue(itemLevel);
    ViewStack::Instance()->CloseMenu();
    // Comes last, so that the save holds both the payment and the queued level.
    Persistence::Instance()->Save();
}

void ForgeItemUI::UpdateUI() {
    TextExtensions::SetLocText(*levelText, Localization::Translate("BlacksmithView/ItemLevel", {{"LEVEL", itemLevel}}));
    UpdateInteractable();
    UpdateForgeTimer();
}

void ForgeItemUI::UpdateInteractable() {
    const bool unlocked = IsUnlocked();
    padlock->SetActive(!unlocked);
    purchaseButton->Interactable = unlocked;
    purchaseButton->UpdateButton();
}

void ForgeItemUI::UpdateForgeTimer() {
    const bool unlocked = IsUnlocked();
    const TimeSpan forgeTime = TimeSpan::FromSeconds(GameBalancer::Instance()->GetForgeTime(itemLevel));
    TextExtensions::SetLocText(*forgeTimeText,
                               unlocked ? TimeSpanExtensions::ToTwoUnitString(forgeTime, false, true) : "");
    forgeTimeText->SetActive(unlocked);
}

}  // namespace tolvane

/*
 * Runs a chest for sale, from its price button to the roulette. A chest fetches its rewards once,
 * on creation, and deals one to each card; paying passes those cards to the roulette, which puts
 * the same reward objects on its own. Chest and roulette therefore share each reward and its
 * claimed flag.
 */
#include "services/chests/chest.h"

#include "core/balancing/game_balancer.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "services/chests/chest_reward.h"
#include "services/chests/chest_roulette.h"
#include "ui/navigation/view_stack.h"
#include "ui/widgets/purchase_button.h"
#include "world/town/castle.h"

namespace tolvane {

void ChestRewardCard::Init(std::shared_ptr<ChestReward> reward, ChestViewType viewType) {
    chestViewType_ = viewType;
    reward_ = std::move(reward);
    if (!reward_) return;
    // The chest deals first, so its card stays the owner when the roulette shows the same reward.
    // Renewal after a claim relies on this to find the chest's card.
    if (!reward_->OwningCard) reward_->OwningCard = this;
    reward_->Claimed = false;
    UpdateUI();
}

void ChestRewardCard::UpdateUI() {
    if (!reward_) return;
    TextExtensions::SetLocText(*rewardText, reward_->GetDescription());
    const auto show = [this](Image& image, float scale) {
        image.sprite = reward_->GetSprite();
        image.GetRect().SetSize(reward_->GetIconSize(chestViewType_) * scale);
        image.GetRect().SetAnchoredPosition(reward_->GetIconAnchoredPosition(chestViewType_));
    };
    show(*icon, 1);
    // In the chest view a 90-unit icon gets a 94.5-unit mask, which leaves a rim of 2.25 on each
    // side.
    show(*outlineMask, 1.05f);
}

void ChestRewardCard::UpdateReward() {
    if (reward_) reward_->UpdateReward();
    UpdateUI();
}

void ChestRewardCard::ClaimReward() {
    // A copy, since a claim may put another reward on this card.
    if (const std::shared_ptr<ChestReward> reward = reward_) reward->ClaimReward();
}

void ChestRewardCard::EffectOnChosen() {
    PunchScale(GetObject(), {0.18f, 0.18f}, 0.5f, 6);
}

void Chest::OnCreate() {
    purchaseButton->SetCostMethod([this] { return GetCost(); });
    purchaseButton->SetPurchaseMethod([this] { PayAndOpenChest(); });
    purchaseButton->UpdateButton();

    const std::vector<std::shared_ptr<ChestReward>> rewards = GameBalancer::Instance()->GetChestRewards(chestType);
    for (std::size_t index = 0; index < possibleRewards.size(); ++index) {
        possibleRewards[index]->Init(rewards.at(index), ChestViewType::ChestView);
    }
}

void Chest::PayAndOpenChest() {
    // The withdrawal comes last because it takes the payment: asked first, it would charge for a
    // press that the running roulette then refuses.
    if (!ChestRoulette::Instance()->IsActive() && Castle::Instance()->Resources.Withdraw(cost)) OpenChest();
}

void Chest::OpenChest() {
    ChestRoulette& roulette = *ChestRoulette::Instance();
    ViewStack::Instance()->OpenMenu(roulette.GetObject());
    roulette.StartRoulette(possibleRewards, chestType);
}

void Chest::UpdateRewards() {
    for (ChestRewardCard* card : possibleRewards) card->UpdateReward();
}

}  // namespace tolvane

#pragma once

#include <memory>
#include <vector>

#include "core/foundation/optional.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "services/chests/chest_type.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class ChestReward;
class PurchaseButton;

/// A card that shows one reward, in a chest or on the roulette. The first card to take a reward owns it.
class ChestRewardCard : public Component {
public:
    Handle<Text> rewardText;
    Handle<Image> icon;
    /// The icon's shape, a little larger, behind it.
    Handle<Image> outlineMask;
    Handle<Image> background;

    /// Makes the reward claimable again.
    void Init(std::shared_ptr<ChestReward> reward, ChestViewType viewType);
    const std::shared_ptr<ChestReward>& Reward() const { return reward_; }
    void UpdateUI();
    void UpdateReward();
    void ClaimReward();
    void EffectOnChosen();

private:
    std::shared_ptr<ChestReward> reward_;
    ChestViewType chestViewType_ = ChestViewType::ChestView;
};

/// One of the three chests for sale in the chest view. It draws its ten rewards when the view is first shown, and keeps
/// them on its cards from then on.
class Chest : public Component {
public:
    static constexpr int RewardCount = 10;

    ChestType chestType = ChestType::Common;
    ResourceAmount cost{ResourceType::Fragment, 1000};
    Handle<PurchaseButton> purchaseButton;
    std::vector<Handle<ChestRewardCard>> possibleRewards;

    Optional<ResourceAmount> GetCost() const { return cost; }
    /// Takes nothing while the roulette runs, or when the wallet cannot pay.
    void PayAndOpenChest();
    void OpenChest();
    void UpdateRewards();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateRewards(); }
};

}  // namespace tolvane

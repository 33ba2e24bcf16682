#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"
#include "heroes/hero/hero_id.h"
#include "heroes/items/potion_type.h"
#include "services/chests/chest_type.h"
#include "world/resources/resource_amount.h"

namespace tolvane {

class ChestRewardCard;

NAMED_ENUM(ChestRewardType, Resource, Boost, Potion, Item, Hero);

/// One prize that a chest can hand out. A chest keeps its ten for good and shares them with the roulette, so a reward
/// pays once each time it is put on a card.
class ChestReward {
public:
    virtual ~ChestReward() = default;

    bool Claimed = false;
    /// The chest's card that first took it; empty for a reward that was read from the save.
    Handle<ChestRewardCard> OwningCard;

    virtual ChestRewardType GetChestRewardType() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual const Sprite* GetSprite() const = 0;
    Vec2 GetIconSize(ChestViewType view) const { return Vec2(view == ChestViewType::ChestView ? 90.f : 75.f); }
    Vec2 GetIconAnchoredPosition(ChestViewType view) const { return {0, 6}; }

    /// Grants the prize, unless it is claimed already.
    void ClaimReward();
    /// Brings the amount on offer in line with the economy.
    virtual void UpdateReward() {}
    /// Renews the offer after a claim.
    virtual void GetNewReward() {}

protected:
    virtual void Grant() = 0;
};

/// Gold in a fixed amount, or so many trips' worth of another resource.
class ResourceChestReward final : public ChestReward {
public:
    ResourceChestReward() = default;
    ResourceChestReward(ResourceType type, int multiplier);
    ResourceChestReward(ResourceType type, ResourceAmount resources);

    ResourceType resourceType = ResourceType::Wood;
    int Multiplier = 1;
    ResourceAmount Resources;

    ChestRewardType GetChestRewardType() const override { return ChestRewardType::Resource; }
    std::string GetDescription() const override;
    const Sprite* GetSprite() const override;
    void UpdateReward() override;
    void GetNewReward() override { UpdateReward(); }

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("ResourceType", resourceType);
        archive("Multiplier", Multiplier);
        archive("Resources", Resources);
        archive("Claimed", Claimed);
    }

private:
    void Grant() override;
};

/// The strongest wagon boost, starting at once.
class BoostChestReward final : public ChestReward {
public:
    ChestRewardType GetChestRewardType() const override { return ChestRewardType::Boost; }
    std::string GetDescription() const override;
    const Sprite* GetSprite() const override;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("Claimed", Claimed);
    }

private:
    void Grant() override;
};

/// A fixed number of potions.
class PotionChestReward final : public ChestReward {
public:
    PotionChestReward() = default;
    PotionChestReward(PotionType type, int amount) : potionType(type), Amount(amount) {}

    PotionType potionType = PotionType::InstantHeal;
    int Amount = 0;

    ChestRewardType GetChestRewardType() const override { return ChestRewardType::Potion; }
    std::string GetDescription() const override;
    const Sprite* GetSprite() const override;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("PotionType", potionType);
        archive("Amount", Amount);
        archive("Claimed", Claimed);
    }

private:
    void Grant() override;
};

/// An item. Once won, it gives way to one that its chest does not offer yet.
class ItemChestReward final : public ChestReward {
public:
    ItemChestReward() = default;
    ItemChestReward(ChestType type, int itemID) : ItemID(itemID), chestType(type) {}

    int ItemID = 0;
    ChestType chestType = ChestType::Common;

    ChestRewardType GetChestRewardType() const override { return ChestRewardType::Item; }
    std::string GetDescription() const override;
    const Sprite* GetSprite() const override;
    void GetNewReward() override;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("ItemID", ItemID);
        archive("Claimed", Claimed);
    }

private:
    void Grant() override;
};

/// A hero, with a free tavern level when the roster is full. Once won, it gives its card to a legendary item.
class HeroChestReward final : public ChestReward {
public:
    HeroChestReward() = default;
    explicit HeroChestReward(HeroID id) : heroID(id) {}

    HeroID heroID = HeroID::None;

    ChestRewardType GetChestRewardType() const override { return ChestRewardType::Hero; }
    std::string GetDescription() const override;
    const Sprite* GetSprite() const override;
    void GetNewReward() override;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("HeroID", heroID);
        archive("Claimed", Claimed);
    }

private:
    void Grant() override;
};

}  // namespace tolvane

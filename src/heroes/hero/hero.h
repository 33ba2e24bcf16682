#pragma once

#include <array>
#include <vector>

#include "core/foundation/optional.h"
#include "heroes/being/being.h"
#include "heroes/being/stats.h"
#include "heroes/hero/hero_id.h"
#include "heroes/items/item_slot.h"
#include "heroes/skills/hero_skill.h"

namespace tolvane {

class Hero;
class ResourceAmount;
enum class LocationType : int;

using HeroLocationChange = Event<Hero&, LocationType>;
/// The hero and its new level.
using HeroLevelChange = Event<Hero&, int>;

/// One of the player's heroes, or an offer at the tavern. Its stats are never stored: they add up from its type, items,
/// level, skills and the lab's research at every read. HeroFactory makes heroes; the castle owns and saves the
/// recruited.
class Hero final : public Being {
public:
    int EnemiesSlain = 0;

    /// Raised whenever the location is set, changed or not.
    HeroLocationChange OnLocationChange;
    HeroLevelChange OnLevelChange;
    Event<> OnExperienceChanged;
    /// Raised by the hospital when it heals this hero at once.
    Event<> OnInstantHealPotionUsed;

    /// Takes the type, and full health.
    void Init(HeroID heroID, Gender gender);
    std::shared_ptr<Hero> Shared() { return std::static_pointer_cast<Hero>(shared_from_this()); }
    HeroID GetHeroID() const { return heroID_; }

    const Sprite* Portrait() const override;
    std::string Name() const override;
    std::string Description() const override;
    Gender GetGender() const override;
    int GetAttack() const override { return GetAttackForLevel(level_); }
    int GetDefence() const override { return GetDefenceForLevel(level_); }
    int GetMaxHealth() const override { return GetMaxHealthForLevel(level_); }
    float GetCritRate() const override;
    float GetCritDamage() const override;
    int GetAttackForLevel(int level) const;
    int GetDefenceForLevel(int level) const;
    int GetMaxHealthForLevel(int level) const;

    // Levels.
    int Level() const { return level_; }
    void SetLevel(int level);
    int Experience() const { return experience_; }
    void SetExperience(int experience);
    void AddExperience(int xp);
    /// The total at which the hero leaves its level; none at the last.
    Optional<int> GetExperienceNeededToLevelUp() const;
    bool HasEnoughExperienceToLevelUp() const;
    void LevelUpIfPossible();
    float GetPercentToLevelUp() const;

    // Skills, in the order in which they were gained.
    const HeroSkills& Skills() const { return skills_; }
    void GainSkills();
    void AddStartingSkill();
    const HeroSkill* GetSkill(HeroSkillID skillID) const;
    /// The first skill of that class, or null.
    template <class T>
    const T* GetSkill() const {
        for (const auto& skill : skills_) {
            if (const T* found = dynamic_cast<const T*>(skill.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    const T* GetSkill(HeroSkillID skillID) const {
        return dynamic_cast<const T*>(GetSkill(skillID));
    }

    // Equipment. Items move between the slots and the castle's inventory, and health keeps its share of the maximum.
    const std::array<ItemSlot, 7>& Items() const { return items_; }
    ItemSlot& GetItemSlotForSlotType(ItemSlotType slotType);
    std::shared_ptr<Item> GetItemInSlot(ItemSlotType slotType) const;
    std::vector<const ItemSlot*> GetCompatibleItemSlots(ItemType itemType) const;
    /// Into the first empty slot that fits.
    bool EquipItem(std::shared_ptr<Item> item);
    bool EquipItem(ItemSlotType slotType, std::shared_ptr<Item> item);
    bool UnequipItem(ItemSlotType slotType);

    // Whereabouts. `None` means on the road.
    LocationType GetLocation() const { return location_; }
    void SetLocation(LocationType location);
    /// The kind of place that a hero is itself: none.
    LocationType GetLocationType() const { return {}; }
    ResourceAmount RecruitCost() const;
    bool IsRecruited() const;
    /// Pays for an offer of the tavern and moves it to the castle.
    bool Recruit();
    bool IsEligibleForInstantHealPotion() const;
    bool IsEligibleForTreatment() const;
    bool ShouldShowForMissions() const;
    bool IsEligibleForMissions() const;
    bool IsEligibleForEquipmentChange() const;
    void SendToHospital();
    void SendToHospitalIdle(float idleTimeLeft);

    // Saving. Level and skills are rebuilt from the experience.
    std::string MakeKey(std::string_view key) const;
    void Save(SaveSettings& settings) const;
    /// Amends what Save wrote, for a new game plus. The hero itself stays as it is, in case that save fails.
    void SaveHomeAndHealed(SaveSettings& settings) const;
    /// For a hero fresh from the factory, without starting stuff.
    void Load(SaveSettings& settings);

private:
    std::int64_t SumEquipmentAndSkills(int (Item::*ofItem)() const, int (HeroStatsSkill::*ofSkill)() const) const;
    void RescaleHealth(const Item& changed, int oldMaxHealth);

    HeroID heroID_ = HeroID::None;
    LocationType location_{};
    int level_ = 1;
    int experience_ = 0;
    /// Indexed by slot type.
    std::array<ItemSlot, 7> items_{ItemSlot(ItemSlotType::Helmet),   ItemSlot(ItemSlotType::ChestArmor),
                                   ItemSlot(ItemSlotType::Pants),    ItemSlot(ItemSlotType::Gloves),
                                   ItemSlot(ItemSlotType::Boots),    ItemSlot(ItemSlotType::HandLeft),
                                   ItemSlot(ItemSlotType::HandRight)};
    HeroSkills skills_;
};

}  // namespace tolvane

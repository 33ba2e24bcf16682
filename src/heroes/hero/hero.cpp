/*
 * Works out a hero's stats on demand, and handles its growth, equipment, recruitment and saving.
 * Stats combine the type's row in HeroFactory with level, items and permanent skills, so whatever
 * changes one of these shifts the maximum health as well. Experience is a running total that
 * drives the level, and the level in turn decides how many skills are due. Items pass between the
 * slots here and the castle's inventory, while Save and Load keep only what cannot be rebuilt from
 * the rest.
 */
#include "heroes/hero/hero.h"

#include <algorithm>

#include <fmt/format.h>

#include "buildings/hospital/hospital.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/tavern/tavern.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/coroutine_manager.h"
#include "engine/storage/save_store.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item_factory.h"
#include "quests/events_manager.h"
#include "services/analytics/analytics.h"
#include "world/town/castle.h"

namespace tolvane {

void Hero::Init(HeroID heroID, Gender gender) {
    // The type must be set before the health, since GetMaxHealth looks up the base health by it.
    heroID_ = heroID;
    SetGender(gender);
    SetHealth(GetMaxHealth());
}

const Sprite* Hero::Portrait() const {
    return HeroFactory::GetPortrait(heroID_);
}

std::string Hero::Name() const {
    return HeroFactory::GetName(heroID_);
}

std::string Hero::Description() const {
    return HeroFactory::GetDescription(heroID_);
}

Gender Hero::GetGender() const {
    return HeroFactory::GetGender(heroID_);
}

float Hero::GetCritRate() const {
    return GameBalancer::Instance()->GetHeroCritRate(level_);
}

float Hero::GetCritDamage() const {
    return GameBalancer::Instance()->GetHeroCritDamage(level_);
}

// Takes any level, so a caller can preview another one with the present equipment and skills. The
// first term is 64-bit, which keeps the addition of the base value from overflowing before the
// clamp.
int Hero::GetAttackForLevel(int level) const {
    return ClampToInt(SumEquipmentAndSkills(&Item::Attack, &HeroStatsSkill::Attack) +
                      HeroFactory::GetBaseAttack(heroID_) + GameBalancer::Instance()->SumAttackStatsToLevel(level));
}

int Hero::GetDefenceForLevel(int level) const {
    return ClampToInt(SumEquipmentAndSkills(&Item::Defence, &HeroStatsSkill::Defence) +
                      HeroFactory::GetBaseDefence(heroID_) + GameBalancer::Instance()->SumDefenceStatsToLevel(level));
}

// The lab's bonus counts here too, so the maximum can rise without any change to the hero itself.
int Hero::GetMaxHealthForLevel(int level) const {
    return ClampToInt(SumEquipmentAndSkills(&Item::MaxHealth, &HeroStatsSkill::Health) +
                      HeroFactory::GetBaseHealth(heroID_) + GameBalancer::Instance()->SumMaxHealthStatsToLevel(level) +
                      AlchemistLab::Instance()->GetExtraHealth());
}

// The two member pointers choose the stat, so one loop serves attack, defence and health. Items
// worth 5 and 3 and a permanent skill worth 2 give 10.
std::int64_t Hero::SumEquipmentAndSkills(int (Item::*ofItem)() const, int (HeroStatsSkill::*ofSkill)() const) const {
    std::int64_t sum = 0;
    for (const ItemSlot& slot : items_) {
        if (const Item* item = slot.GetItem().get()) sum += (item->*ofItem)();
    }
    for (const auto& skill : skills_) {
        // Skills of other classes fail the cast and add nothing to the permanent stats.
        if (const auto* permanent = dynamic_cast<const HeroPermanentStatsSkill*>(skill.get()))
            sum += (permanent->*ofSkill)();
    }
    return sum;
}

void Hero::SetLevel(int level) {
    // Stored before the events, so that listeners already read the stats of the new level. Skills
    // are not added here; LevelUpIfPossible does that after the events.
    level_ = level;
    OnLevelChange.Invoke(*this, level);
    EventsManager::Instance()->OnHeroLevelChanged.Invoke(*this, level);
}

void Hero::SetExperience(int experience) {
    experience_ = experience;
    OnExperienceChanged.Invoke();
}

void Hero::AddExperience(int xp) {
    // The total stops at the limit of int instead of wrapping round to a negative number.
    SetExperience(SaturatingAdd(experience_, xp));
    LevelUpIfPossible();
}

Optional<int> Hero::GetExperienceNeededToLevelUp() const {
    return GameBalancer::Instance()->GetExperienceNeededToLevelUp(level_);
}

bool Hero::HasEnoughExperienceToLevelUp() const {
    const Optional<int> needed = GetExperienceNeededToLevelUp();
    return needed && experience_ >= *needed;
}

void Hero::LevelUpIfPossible() {
    // One gain can cross several levels. If level 1 ends at 100 and level 2 at 250, a total of 300
    // leads to level 3, with events and skills for each step. The last level has no threshold,
    // which ends the loop.
    while (HasEnoughExperienceToLevelUp()) {
        SetLevel(level_ + 1);
        GainSkills();
    }
}

// A share from the start of the level, not a percentage: with thresholds of 100 and 250, a total
// of 175 gives 75 / 150 = 0.5. At the last level it is 1.
float Hero::GetPercentToLevelUp() const {
    const Optional<int> needed = GetExperienceNeededToLevelUp();
    if (!needed) return 1;
    const std::int64_t start = *GameBalancer::Instance()->GetExperienceNeededToLevelUp(level_ - 1);
    return static_cast<float>(experience_ - start) / static_cast<float>(*needed - start);
}

// The balancer gives the total due at this level, not the number of new ones. A hero with 1 skill
// and 3 due gets numbers 2 and 3, and a second call adds nothing. This relies on the skills being
// held in order from number 1.
void Hero::GainSkills() {
    const int due = GameBalancer::Instance()->GetSkillsForLevel(level_);
    for (int number = static_cast<int>(skills_.size()) + 1; number <= due; ++number) {
        skills_.push_back(HeroFactory::GetSkill(heroID_, number));
    }
}

// Does not look whether the skill is already there, so it belongs on a hero that has none yet.
// GainSkills then goes on from number 2.
void Hero::AddStartingSkill() {
    skills_.push_back(HeroFactory::GetSkill(heroID_, 1));
}

const HeroSkill* Hero::GetSkill(HeroSkillID skillID) const {
    const auto found = std::ranges::find(skills_, skillID, &HeroSkill::ID);
    return found != skills_.end() ? found->get() : nullptr;
}

ItemSlot& Hero::GetItemSlotForSlotType(ItemSlotType slotType) {
    return items_.at(static_cast<std::size_t>(slotType));
}

std::shared_ptr<Item> Hero::GetItemInSlot(ItemSlotType slotType) const {
    return items_.at(static_cast<std::size_t>(slotType)).GetItem();
}

// The pointers lead into this hero's own slots and must not outlive it.
std::vector<const ItemSlot*> Hero::GetCompatibleItemSlots(ItemType itemType) const {
    std::vector<const ItemSlot*> slots;
    for (const ItemSlot& slot : items_) {
        if (ItemExtensions::IsCompatible(slot.SlotType(), itemType)) slots.push_back(&slot);
    }
    return slots;
}

bool Hero::EquipItem(std::shared_ptr<Item> item) {
    for (const ItemSlot* slot : GetCompatibleItemSlots(item->Type())) {
        // Only an empty slot is used, so a worn item is never replaced; when all fitting slots are
        // full, the result is false and the item stays where it was.
        if (!slot->GetItem()) return EquipItem(slot->SlotType(), std::move(item));
    }
    return false;
}

bool Hero::EquipItem(ItemSlotType slotType, std::shared_ptr<Item> item) {
    ItemSlot& slot = GetItemSlotForSlotType(slotType);
    // Read before the slot changes, because the maximum includes what is worn.
    const int oldMaxHealth = GetMaxHealth();
    if (slot.GetItem() || !slot.SetItem(item)) return false;
    // Compares pointers, so another copy of the same item stays in the inventory. An item that was
    // never there, such as a starting item, removes nothing.
    std::erase(Castle::Instance()->ItemInventory, item);
    RescaleHealth(*item, oldMaxHealth);
    return true;
}

bool Hero::UnequipItem(ItemSlotType slotType) {
    const int oldMaxHealth = GetMaxHealth();
    const std::shared_ptr<Item> item = GetItemSlotForSlotType(slotType).RemoveItem();
    if (!item) return false;
    Castle::Instance()->ItemInventory.push_back(item);
    RescaleHealth(*item, oldMaxHealth);
    return true;
}

// Keeps the share of health when the maximum moves: 50 of 100 becomes 60 of 120. The lower bound
// of 1 keeps a change of gear from killing, as when 1 of 300 shrinks to a maximum of 100 and
// rounds to 0.
void Hero::RescaleHealth(const Item& changed, int oldMaxHealth) {
    if (IsDead() || changed.MaxHealth() <= 0) return;
    const int maxHealth = GetMaxHealth();
    const float share = static_cast<float>(Health()) / static_cast<float>(oldMaxHealth);
    const int health = std::max(1, std::min(RoundToInt(share * static_cast<float>(maxHealth)), maxHealth));
    if (health == Health()) return;
    SetHealth(health);
    // Rounding can fill the health up: 199 of 200 at a new maximum of 50 gives 49.75, and so 50.
    // Nothing is then left to treat.
    if (health == maxHealth) Hospital::Instance()->CheckOutPatient(*this);
}

void Hero::SetLocation(LocationType location) {
    location_ = location;
    OnLocationChange.Invoke(*this, location);
}

ResourceAmount Hero::RecruitCost() const {
    return HeroFactory::GetRecruitCost(heroID_);
}

bool Hero::IsRecruited() const {
    return Castle::Instance()->IsHeroRecruited(heroID_);
}

bool Hero::Recruit() {
    Castle& castle = *Castle::Instance();
    Tavern& tavern = *Tavern::Instance();
    // The conditions that cost nothing come first and the withdrawal last, so a refused
    // recruitment takes no gold.
    if (location_ != LocationType::Tavern || IsRecruited() || !tavern.CanRecruitMoreHeroes()) return false;
    if (!castle.Resources.Withdraw(RecruitCost())) return false;
    // The castle takes its share of the ownership before the tavern lets go, so the hero stays
    // alive throughout this call.
    castle.AddRecruitedHero(Shared());
    tavern.RemoveRecruitedHero(*this);

    const std::size_t count = castle.RecruitedHeroes().size();
    if (count == 1) Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::RecruitFirstHero);
    if (count == 2) Analytics::Instance()->SendMainGameFunnelStep(MainGameFunnel::RecruitSecondHero);
    return true;
}

bool Hero::IsEligibleForInstantHealPotion() const {
    return (location_ == LocationType::None || location_ == LocationType::Castle ||
            location_ == LocationType::Hospital) &&
           IsInjured();
}

bool Hero::IsEligibleForTreatment() const {
    return location_ == LocationType::Castle && IsInjured();
}

// Wider than IsEligibleForMissions: heroes on the road or on a mission are listed, though they
// cannot be sent.
bool Hero::ShouldShowForMissions() const {
    return location_ == LocationType::None || location_ == LocationType::Castle || location_ == LocationType::Mission ||
           location_ == LocationType::Hospital;
}

bool Hero::IsEligibleForMissions() const {
    if (location_ == LocationType::Hospital) return Hospital::Instance()->PatientMayCheckOut(*this);
    return location_ == LocationType::Castle;
}

bool Hero::IsEligibleForEquipmentChange() const {
    // Compares the object and not just the type, so a tavern offer does not pass, even if the
    // castle holds a hero of its type.
    return Castle::Instance()->FindHero(heroID_).get() == this;
}

void Hero::SendToHospital() {
    Hospital::Instance()->CheckInPatient(*this);
}

void Hero::SendToHospitalIdle(float idleTimeLeft) {
    Hospital::Instance()->CheckInPatientIdle(*this, idleTimeLeft);
}

std::string Hero::MakeKey(std::string_view key) const {
    // Type number 3 stores its health under Hero/3/Health.
    return fmt::format("Hero/{}/{}", static_cast<int>(heroID_), key);
}

void Hero::Save(SaveSettings& settings) const {
    // Only the item IDs are kept, not their slots; on loading, each item takes the first empty
    // slot that fits.
    std::vector<int> itemIDs;
    for (const ItemSlot& slot : items_) {
        if (slot.GetItem()) itemIDs.push_back(slot.GetItem()->ItemID());
    }
    settings.Write(MakeKey("Location"), location_);
    settings.Write(MakeKey("Experience"), experience_);
    settings.Write(MakeKey("Health"), Health());
    settings.Write(MakeKey("EnemiesSlain"), EnemiesSlain);
    settings.Write(MakeKey("Items"), itemIDs);
}

void Hero::SaveHomeAndHealed(SaveSettings& settings) const {
    settings.Write(MakeKey("Location"), LocationType::Castle);
    settings.Write(MakeKey("Health"), GetMaxHealth());
}

void Hero::Load(SaveSettings& settings) {
    // Set directly, so loading does not raise OnLocationChange.
    location_ = settings.Read(MakeKey("Location"), LocationType::Castle);
    EnemiesSlain = settings.Read(MakeKey("EnemiesSlain"), 0);
    for (auto& item : ItemFactory::CreateSavedItems(settings.Read(MakeKey("Items"), std::vector<int>{})))
        EquipItem(item);
    // Follows the items, because equipping them would rescale the saved health, and because the
    // fallback maximum should include them.
    SetHealth(settings.Read(MakeKey("Health"), GetMaxHealth()));
    // The maximum is known only when the lab, which loads later, has restored its research.
    CoroutineManager::RunNextFrame(Callback<>(this, &Hero::ClampHealth));
    SetExperience(settings.Read(MakeKey("Experience"), 0));
    LevelUpIfPossible();
    // Needed even when no level was gained: a hero loaded at level 1 came without its starting
    // skill and gets what is due here.
    GainSkills();
}

}  // namespace tolvane

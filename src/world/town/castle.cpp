/*
 * Holds the player's possessions, moves wounded heroes on to the hospital and writes everything to
 * the save. Ordinary saves and new-game-plus saves share SavePossessions and differ in the balance
 * passed in and in how the heroes are left. Load checks the new-game-plus level, rebuilds the
 * roster, then reads the building, wallet, potions and items. Changes to potions and roster raise
 * events after the data has changed, so listeners read the new state.
 */
#include "world/town/castle.h"

#include "buildings/lab/alchemist_lab.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/debug_log.h"
#include "core/idle/idle_manager.h"
#include "core/saving/persistence.h"
#include "core/startup/game_initializer.h"
#include "core/startup/game_settings.h"
#include "engine/storage/save_store.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "missions/travel/traveling_heroes.h"
#include "ui/audio/audio_manager.h"
#include "ui/localization/localization.h"
#include "ui/summary/summary_menu.h"
#include "world/events/resource_event_manager.h"
#include "world/town/castle_menu.h"

namespace tolvane {

namespace {

constexpr std::int64_t StartingWood = 2;

constexpr std::string_view ResourcesKey = "Resources";
constexpr std::string_view PotionsKey = "Potions";
constexpr std::string_view ItemsKey = "ItemInventory";
constexpr std::string_view HeroesKey = "Heroes";
constexpr std::string_view NewGamePlusKey = "NG+";

void SendWoundedToHospital(const std::vector<std::shared_ptr<Hero>>& heroes) {
    for (const auto& hero : heroes) {
        if (hero->IsEligibleForTreatment()) hero->SendToHospital();
    }
}

}  // namespace

void Castle::OnAwake() {
    Building::OnAwake();
    locationMenu = CastleMenu::Instance();
    ResourceEventManager::Instance()->ListenToChanges(this, &Castle::UpdateResourceEvent);
    // The first pass over the roster waits until the game is initialized; after that, each
    // HeroHealth research triggers another.
    GameInitializer::Instance()->RunOnInitialized(this, [this] {
        SendHeroesToHospital();
        // More health to fill makes every hero a patient.
        AlchemistLab::Instance()->OnAlchemistLabSkillResearched[AlchemistLabSkillType::HeroHealth].AddListener(
            this, &Castle::SendHeroesToHospital);
    });
    SummaryMenu::Instance()->AddBuilding(*this);
    resourceEventParticles_.Record(resourceEventPSRoot);
}

void Castle::NewGameSetup() {
    const GameSettings& settings = GameSettings::get();
    Resources[ResourceType::Fragment].Deposit(settings.startingFragments, true);
    Resources[ResourceType::Gold].Deposit(settings.startingGold, true);
    Resources[ResourceType::Wood].Deposit(StartingWood, true);
    SetBuildingLevel(1);
    // SetBuildingLevel announces nothing, so the event is raised by hand for listeners that show
    // the level.
    onBuildingUpgraded.Invoke();
}

std::string Castle::GetUpgradeDescription() const {
    return Localization::TranslateOutline("CastleMenu/UpgradeDescription");
}

// Party size is the level plus one, so going from level 2 to 3 raises it from 3 to 4 with the
// roster unchanged. Listeners to the hero count must hear of that too.
void Castle::UpgradePurchased() {
    Building::UpgradePurchased();
    onRecruitedHeroesCountChanged.Invoke();
}

void Castle::UpdateResourceEvent() {
    resourceEventParticles_.Update();
}

// The location is set before saving, so the save already has the hero at the castle. Nothing here
// looks for duplicates; a caller that may hold a known hero has to ask IsHeroRecruited first.
void Castle::AddRecruitedHero(std::shared_ptr<Hero> hero) {
    recruitedHeroes_.push_back(hero);
    hero->SetLocation(LocationType::Castle);
    Persistence::Instance()->Save();
    onRecruitedHeroesCountChanged.Invoke();
}

std::shared_ptr<Hero> Castle::FindHero(HeroID id) const {
    for (const auto& hero : recruitedHeroes_) {
        if (hero->GetHeroID() == id) return hero;
    }
    return nullptr;
}

void Castle::SetHeroesArrivedAtLocation(TravelingHeroes& party) {
    Location::SetHeroesArrivedAtLocation(party);
    RemoveHeroesTavelingToOrAtLocation(party);
    // While idle time is being loaded the wounded are not sent from here. SendHeroesToHospitalIdle
    // does that with the seconds left over, which this call does not know.
    if (!IdleManager::Instance()->IsLoadingIdle) SendWoundedToHospital(party.GetHeroes());
    // Last, because the steps above still read the party and its heroes.
    party.GetObject().Destroy();
}

void Castle::SendHeroesToHospital() {
    SendWoundedToHospital(recruitedHeroes_);
}

void Castle::SendHeroesToHospitalIdle(TravelingHeroes& party, float idleTimeLeft) {
    for (const auto& hero : party.GetHeroes()) {
        if (hero->IsEligibleForTreatment()) hero->SendToHospitalIdle(idleTimeLeft);
    }
}

void Castle::AddPotions(PotionType type, int amount) {
    // A type without an entry counts as 0, so the first potions of a kind create their entry: none
    // plus 2 gives 2, and 3 more give 5.
    Potions[type] = SaturatingAdd(CountPotions(type), amount);
    OnPotionsCountChanged.Invoke();
}

// A type that has no entry fails even for an amount of 0, whereas one used down to 0 keeps its
// entry and passes.
bool Castle::HasPotions(PotionType type, int amount) const {
    return Potions.contains(type) && CountPotions(type) >= amount;
}

int Castle::CountPotions(PotionType type) const {
    const auto entry = Potions.find(type);
    return entry == Potions.end() ? 0 : entry->second;
}

bool Castle::UsePotions(PotionType type, int amount) {
    // Checked before anything changes, so a refusal plays no sound, raises no event and leaves the
    // count alone.
    if (!HasPotions(type, amount)) return false;
    AudioManager::Instance()->PlayOneShot(ClipType::InstaHealPotion);
    Potions[type] = SaturatingSubtract(Potions[type], amount);
    OnPotionsCountChanged.Invoke();
    return true;
}

void Castle::Save(SaveSettings& settings) {
    Building::Save(settings);
    SavePossessions(settings, Resources.GetBalance());
}

void Castle::SaveNewGamePlus(SaveSettings& settings) {
    Building::SaveNewGamePlus(settings);
    ResourceAmount kept;
    // What is not copied into `kept` is missing from the saved balance; the live wallet is not
    // touched.
    for (const ResourceType type : {ResourceType::Gold, ResourceType::Fragment})
        kept.Set(type, Resources[type].Balance());
    SavePossessions(settings, kept);
    // Must follow SavePossessions, which writes each hero's ordinary state, so that the
    // home-and-healed state is written last.
    for (const auto& hero : recruitedHeroes_) hero->SaveHomeAndHealed(settings);
}

void Castle::SavePossessions(SaveSettings& settings, const ResourceAmount& balance) {
    settings.Write(MakeKey(ResourcesKey), balance);
    settings.Write(MakeKey(PotionsKey), Potions);

    std::vector<ItemSave> items;
    items.reserve(ItemInventory.size());
    // Only the ID and the seen flag are stored; Load has ItemFactory make the item again from its
    // ID.
    for (const auto& item : ItemInventory) items.push_back({item->ItemID(), item->HasBeenSeen});
    settings.Write(MakeKey(ItemsKey), items);

    std::vector<HeroID> heroIDs;
    for (const auto& hero : recruitedHeroes_) {
        // The list of IDs tells Load which heroes to create, and each hero then reads its own
        // data, so both have to be written.
        heroIDs.push_back(hero->GetHeroID());
        hero->Save(settings);
    }
    settings.Write(MakeKey(HeroesKey), heroIDs);
    settings.Write(MakeKey(NewGamePlusKey), NewGamePlusLevel);
}

int Castle::SavedNewGamePlusLevel(const SaveSettings& settings) const {
    return settings.Read(MakeKey(NewGamePlusKey), 0);
}

void Castle::Load(SaveSettings& settings) {
    // Read and checked before any member changes, so a refused save leaves this castle as it was.
    const int level = SavedNewGamePlusLevel(settings);
    // The level names the file of every later save, and no start would look for such a one.
    if (level < 0 || level > GameBalancer::Instance()->GetMaxNewGamePlusLevel()) {
        throw StorageError("The save's new-game-plus level does not exist");
    }
    NewGamePlusLevel = level;

    // The roster comes before the parties, which look their heroes up in it.
    recruitedHeroes_.clear();
    for (const HeroID id : settings.Read<std::vector<HeroID>>(MakeKey(HeroesKey))) {
        if (!HeroFactory::IsValidHeroID(id)) {
            DebugLog::Warning("Dropped the saved hero " + EnumName(id) + ", whom the catalogue no longer has");
            // Only this hero is lost; the rest of the roster still loads.
            continue;
        }
        std::shared_ptr<Hero> hero = HeroFactory::CreateHero(id, false);
        // Loaded before joining the roster, so listeners to the hero count find the saved state.
        // The next call also moves the pointer away.
        hero->Load(settings);
        AddRecruitedHero(std::move(hero));
    }
    Building::Load(settings);

    // Replaces the balance, where NewGameSetup deposits on top of it.
    Resources.SetBalance(settings.Read<ResourceAmount>(MakeKey(ResourcesKey)));
    Potions = settings.Read<std::map<PotionType, int>>(MakeKey(PotionsKey));
    ItemInventory.clear();
    for (const ItemSave& saved : settings.Read<std::vector<ItemSave>>(MakeKey(ItemsKey))) {
        // One ID is passed at a time so that each seen flag stays with its own item. If the
        // factory returns nothing for an ID, the loop adds nothing and later flags do not shift.
        for (const std::shared_ptr<Item>& item : ItemFactory::CreateSavedItems({saved.itemID})) {
            item->HasBeenSeen = saved.hasBeenSeen;
            ItemInventory.push_back(item);
        }
    }
}

}  // namespace tolvane

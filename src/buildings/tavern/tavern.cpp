/*
 * Keeps the row of heroes on offer filled and tells whether the castle has room for another.
 * CollectHeroes tops up the row after initialization, after an upgrade and after a hero has left
 * it. Room is worked out anew at each query from the building level and the castle's roster, so
 * WatchRoom listens to the events that can change either.
 */
#include "buildings/tavern/tavern.h"

#include <algorithm>

#include "buildings/common/town_menus.h"
#include "buildings/lab/alchemist_lab.h"
#include "core/collections/list_extensions.h"
#include "core/startup/game_initializer.h"
#include "core/startup/game_settings.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "world/town/castle.h"

namespace tolvane {

void Tavern::OnAwake() {
    PurchasableBuilding::OnAwake();
    locationMenu = TavernMenu::Instance();
    AlchemistLab::Instance()->OnAlchemistLabSkillResearched[AlchemistLabSkillType::HeroHealth].AddListener(
        this, &Tavern::HealOffers);
}

void Tavern::OnEnable() {
    PurchasableBuilding::OnEnable();
    HUD::Instance()->HeroesButton->SetActive(true);
}

void Tavern::OnStart() {
    PurchasableBuilding::OnStart();
    // The candidates depend on which heroes are already recruited, so the first row waits until
    // the game is initialized.
    GameInitializer::Instance()->RunOnInitialized(this, [this] { CollectHeroes(-1); });
}

void Tavern::UpgradePurchased() {
    PurchasableBuilding::UpgradePurchased();
    CollectHeroes(-1);
    // The roster is the same after an upgrade but its limit is not, so the listeners of this event
    // are told as well.
    Castle::Instance()->onRecruitedHeroesCountChanged.Invoke();
}

std::string Tavern::GetUpgradeDescription() const {
    return Localization::TranslateOutline("TavernMenu/UpgradeDescription");
}

bool Tavern::CanRecruitMoreHeroes() const {
    return std::ssize(Castle::Instance()->RecruitedHeroes()) < MaxNumberOfHeroes();
}

void Tavern::WatchRoom(const Callback<>& listener) {
    Castle::Instance()->onRecruitedHeroesCountChanged.AddListener(listener);
    onBuildingUpgraded.AddListener(listener);
    onPurchased.AddListener(listener);
    listener();
}

void Tavern::RemoveRecruitedHero(const Hero& hero) {
    // Compares addresses, so only the very object in the row matches; for another hero nothing
    // happens.
    const auto offer = std::ranges::find(recruitableHeroes_, &hero, &std::shared_ptr<Hero>::get);
    if (offer == recruitableHeroes_.end()) return;
    const auto index = static_cast<int>(offer - recruitableHeroes_.begin());
    // The row may hold the last owner of the hero, so the argument must not be used after this.
    recruitableHeroes_.erase(offer);
    CollectHeroes(index);
}

void Tavern::CollectHeroes(int insertIndex) {
    std::vector<BaseHeroData> candidates = HeroFactory::GetUnrecruitedBaseHeroData();
    std::erase_if(candidates, [this](const BaseHeroData& data) {
        if (data.heroID == HeroID::Lernaean && !GameSettings::preRegistered) return true;
        return std::ranges::find(recruitableHeroes_, data.heroID, &Hero::GetHeroID) != recruitableHeroes_.end();
    });
    // Shuffled first, so that heroes of one price come in any order.
    ListExtensions::Shuffle(candidates);
    // The cheapest end up at the back, where the loop below takes them. The sort must be stable to
    // keep the shuffled order among equal prices.
    std::ranges::stable_sort(candidates, BaseHeroData::SortByCostDescending);

    for (; std::ssize(recruitableHeroes_) < NumberOfRecruitableHeroes && !candidates.empty(); candidates.pop_back()) {
        std::shared_ptr<Hero> hero = HeroFactory::CreateHero(candidates.back().heroID, true);
        hero->SetLocation(LocationType::Tavern);
        // When the last of 4 offers was removed, index 3 is no longer valid in a row of 3, and
        // appending puts the new hero into that same place.
        const bool inserts = ListExtensions::ValidIndex(recruitableHeroes_, insertIndex);
        recruitableHeroes_.insert(inserts ? recruitableHeroes_.begin() + insertIndex : recruitableHeroes_.end(),
                                  std::move(hero));
    }
}

void Tavern::HealOffers() {
    for (const auto& hero : recruitableHeroes_) hero->HealFull();
}

}  // namespace tolvane

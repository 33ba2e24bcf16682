#pragma once

#include <memory>
#include <vector>

#include "core/foundation/static_reference.h"
#include "world/town/purchasable_building.h"

namespace tolvane {

class Hero;

/// Where heroes are recruited. It keeps a row of offers, the cheapest types that the castle lacks, and its level sets
/// the size of the roster. The offers are not saved but drawn anew at every start.
class Tavern : public PurchasableBuilding, public SceneSingleton<Tavern> {
public:
    static constexpr int NumberOfRecruitableHeroes = 4;

    const std::vector<std::shared_ptr<Hero>>& RecruitableHeroes() const { return recruitableHeroes_; }
    int MaxNumberOfHeroes() const { return SaturatingAdd(BuildingLevel(), 1); }
    bool CanRecruitMoreHeroes() const;
    /// Calls the listener now, and whenever the answer of CanRecruitMoreHeroes may have changed.
    void WatchRoom(const Callback<>& listener);
    /// Takes the hero out of the row and draws another into its place.
    void RemoveRecruitedHero(const Hero& hero);
    /// Fills the row; a negative index appends.
    void CollectHeroes(int insertIndex);

    std::string GetUpgradeDescription() const override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void UpgradePurchased() override;

private:
    void HealOffers();

    std::vector<std::shared_ptr<Hero>> recruitableHeroes_;
};

}  // namespace tolvane

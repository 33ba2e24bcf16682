#pragma once

#include <map>
#include <memory>

#include "core/foundation/static_reference.h"
#include "world/events/boost_particles.h"
#include "world/resources/resource_dictionary.h"
#include "world/town/building.h"

namespace tolvane {

class Hero;
class Item;
enum class HeroID : int;
enum class PotionType : int;

/// The player's home, and the owner of all that the player has: wallet, heroes, items, potions and the new-game-plus
/// level. It loads before everything else, so other loaders may look its heroes up.
class Castle : public Building, public SceneSingleton<Castle> {
public:
    ResourceDictionary Resources;
    /// What no hero is wearing.
    std::vector<std::shared_ptr<Item>> ItemInventory;
    std::map<PotionType, int> Potions;
    int NewGamePlusLevel = 0;
    /// Holds the particles shown while wagons are boosted.
    Handle<SceneObject> resourceEventPSRoot;

    Event<> OnPotionsCountChanged;
    /// Also raised by an upgrade, which makes room in the party.
    Event<> onRecruitedHeroesCountChanged;
    Event<bool> OnCastleVisibilityChanged;

    void NewGameSetup();
    std::string GetUpgradeDescription() const override;
    void InvokeCastleVisibility(bool visible) { OnCastleVisibilityChanged.Invoke(visible); }

    const std::vector<std::shared_ptr<Hero>>& RecruitedHeroes() const { return recruitedHeroes_; }
    void AddRecruitedHero(std::shared_ptr<Hero> hero);
    /// Null when the hero is not recruited.
    std::shared_ptr<Hero> FindHero(HeroID id) const;
    bool IsHeroRecruited(HeroID id) const { return FindHero(id) != nullptr; }
    int GetNumberOfHeroesThatCanBeSentOnMission() const { return SaturatingAdd(BuildingLevel(), 1); }

    /// Ends the party and sends its wounded on to the hospital.
    void SetHeroesArrivedAtLocation(TravelingHeroes& party) override;
    void SendHeroesToHospital();
    /// For a party that came home during an absence, with that many of its seconds still to go.
    void SendHeroesToHospitalIdle(TravelingHeroes& party, float idleTimeLeft);

    void AddPotions(PotionType type, int amount);
    bool HasPotions(PotionType type, int amount) const;
    int CountPotions(PotionType type) const;
    bool UsePotions(PotionType type, int amount);

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    /// The new-game-plus level that a save holds, as Load reads it.
    int SavedNewGamePlusLevel(const SaveSettings& settings) const;
    /// Keeps all but wood and stone, and saves every hero as at home in full health.
    void SaveNewGamePlus(SaveSettings& settings) override;

protected:
    void OnAwake() override;
    void UpgradePurchased() override;

private:
    void UpdateResourceEvent();
    void SavePossessions(SaveSettings& settings, const ResourceAmount& balance);

    std::vector<std::shared_ptr<Hero>> recruitedHeroes_;
    BoostParticles resourceEventParticles_;
};

}  // namespace tolvane

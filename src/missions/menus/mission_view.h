#pragma once

#include <memory>
#include <vector>

#include "core/foundation/static_reference.h"
#include "heroes/views/heroes_menu.h"

namespace tolvane {

class MissionLocation;
enum class LocationType : int;

/// Where the player picks a party and sends it to a mission. The castle's level sets the number of slots. A singleton
/// on the view stack; a mission makes itself the target when it opens its menu.
class MissionView : public HeroesMenu, public SceneSingleton<MissionView> {
public:
    Handle<MissionLocation> missionLocation;
    Handle<Text> titleText;
    Handle<Text> countText;
    Handle<SceneObject> selectedHeroesContainer;
    Handle<ScrollView> selectedHeroesScroll;
    Handle<Button> sendHeroesButton;
    Handle<Text> tutorialText;
    float selectableHeroCardSizeMultiplier = 1;
    float selectedHeroCardSizeMultiplier = 1.2f;

    /// Does nothing when every slot is taken.
    void SelectHero(const std::shared_ptr<Hero>& hero);
    void UnselectHero(const std::shared_ptr<Hero>& hero);
    int CountSelectedHeroes() const;
    void SendHeroes();
    BeingCard& CreateHeroCard(std::shared_ptr<Hero> hero, BeingCardType cardType) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetView();
    void LoadHeroes();
    void CreateSelectedHeroCard();
    bool CanSend() const;
    void UpdateSendHeroesButton();
    void UpdateTutorialText();
    void OnHeroLocationChanged(Hero& hero, LocationType location);

    /// The slots, filled or not.
    std::vector<Handle<BeingCard>> selectedHeroes_;
    std::vector<Handle<BeingCard>> selectableHeroes_;
};

SceneObject& MissionViewLayout();

}  // namespace tolvane

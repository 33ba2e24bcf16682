#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "heroes/cards/being_card.h"
#include "heroes/items/item_type.h"

namespace tolvane {

class ItemSlotUI;

/// One hero in full: its card, skills and equipment. A tap on a hero's card opens it, and two arrows walk through the
/// recruited heroes or the tavern's offers.
class HeroInfoView : public BeingCard, public SceneSingleton<HeroInfoView> {
public:
    Handle<Text> storyText;
    Handle<Text> descriptionText;
    Handle<Text> skillsListText;
    Handle<Text> battleStats;
    Handle<Button> nextHeroButton;
    Handle<Button> previousHeroButton;
    std::vector<Handle<ItemSlotUI>> itemSlots;

    void UpdateUI() override;
    void OpenHeroEquipmentView(ItemSlotType slotType);
    void GoToNextHero() { Walk(1); }
    void GoToPreviousHero() { Walk(-1); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupItemSlotUIs();
    void SetDescription();
    void SetSkills();
    std::string GetSkillLockedText() const;
    void SetItems();
    void UpdateBattleStats();
    bool HeroIsRecruited() const;
    const std::vector<std::shared_ptr<Hero>>& HeroesToWalk() const;
    void Walk(int step);
};

SceneObject& HeroInfoLayout();

}  // namespace tolvane

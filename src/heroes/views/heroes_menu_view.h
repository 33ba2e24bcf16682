#pragma once

#include "core/foundation/static_reference.h"
#include "heroes/views/heroes_menu.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

/// The roster: a card for every recruited hero, made when the view is shown. Its other tab leads to the tavern's offers
/// and carries a badge while there is room for more heroes.
class HeroesMenuView : public HeroesMenu, public SceneSingleton<HeroesMenuView> {
public:
    Handle<Button> recruitTabButton;
    Handle<SceneObject> noHeroesLabel;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateNewLabel();
    void OpenRecruitTab();

    NewBadge newLabel_;
};

SceneObject& HeroesMenuLayout();

}  // namespace tolvane

#pragma once

#include "engine/scene/component.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

/// The HUD's way to the heroes. The tavern shows it, and it carries a badge while there is room for more heroes.
class HeroesButton : public Component {
public:
    Handle<Button> button;

    void OpenHeroesMenu();

protected:
    void OnCreate() override;

private:
    void UpdateNewLabel();

    NewBadge newLabel_;
};

}  // namespace tolvane

#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "heroes/cards/being_card_type.h"

namespace tolvane {

class BeingCard;
class Hero;

/// The base of the views that lay out hero cards in a container. Each of them is a singleton of its own type.
class HeroesMenu : public Component {
public:
    Handle<SceneObject> heroContainer;

    virtual BeingCard& CreateHeroCard(std::shared_ptr<Hero> hero, BeingCardType cardType);
    virtual void ClearContainer();
};

}  // namespace tolvane

/*
 * Spawns hero cards into a container and empties it again, for derived views that choose when to
 * do so.
 */
#include "heroes/views/heroes_menu.h"

#include "core/foundation/prefab_manager.h"
#include "heroes/cards/being_card.h"
#include "heroes/hero/hero.h"

namespace tolvane {

// The card lives in the container, so the returned reference must not be used after
// ClearContainer.
BeingCard& HeroesMenu::CreateHeroCard(std::shared_ptr<Hero> hero, BeingCardType cardType) {
    BeingCard& card = *PrefabManager::Instance()->SpawnPrefab<BeingCard>(PrefabID::BeingCard, heroContainer);
    card.Init(cardType);
    card.SetBeing(std::move(hero));
    return card;
}

void HeroesMenu::ClearContainer() {
    heroContainer->DestroyChildren();
}

}  // namespace tolvane

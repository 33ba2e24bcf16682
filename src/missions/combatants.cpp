/*
 * Looks up each saved ID in the castle and keeps the heroes found in saved order; a missing one
 * shortens the list, so positions need not match the IDs.
 */
#include "missions/combatants.h"

#include "core/foundation/debug_log.h"
#include "heroes/hero/hero_id.h"
#include "world/town/castle.h"

namespace tolvane {

HeroList FindSavedHeroes(const std::vector<HeroID>& ids) {
    HeroList heroes;
    for (const HeroID id : ids) {
        if (auto hero = Castle::Instance()->FindHero(id)) {
            heroes.push_back(std::move(hero));
        } else {
            DebugLog::Error("A saved hero is not recruited: " + EnumName(id));
        }
    }
    return heroes;
}

}  // namespace tolvane

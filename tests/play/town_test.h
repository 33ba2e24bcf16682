/*
 * Brings up a game as a later play-through with a full purse and gives tests short helpers for
 * working in the town. SetUp does the preparation, so the helpers can count on a running Castle
 * singleton. Some of them change or read the castle directly, while Tap, Build and Visit go
 * through the screen like a player.
 */
#pragma once

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/hospital/hospital.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/store/store.h"
#include "buildings/tavern/tavern.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "play/game_test.h"
#include "world/town/castle.h"

namespace tolvane {

/// An English game past its tutorial (a second play-through has none), with the means for anything in town.
class TownTest : public GameTest {
protected:
    void SetUp() override {
        game.options.launch.language = "English";
        game.Start();
        // Set before the restart, because the game has to come up again at this level to be
        // without its tutorial.
        Castle::Instance()->NewGamePlusLevel = 1;
        Castle::Instance()->Resources.Deposit(
            {{ResourceType::Gold, 50'000}, {ResourceType::Wood, 900'000}, {ResourceType::Stone, 900'000}}, true);
        game.Restart();
        game.Wait(1);
    }

    static std::int64_t Gold() { return Castle::Instance()->Resources[ResourceType::Gold].Balance(); }
    // The hero must already be in the castle, as after Enlist, since the lookup's result is
    // dereferenced at once.
    static Hero& HeroOf(HeroID id) { return *Castle::Instance()->FindHero(id); }
    static Hero& Enlist(HeroID id) {
        Castle::Instance()->AddRecruitedHero(HeroFactory::CreateHero(id, true));
        return HeroOf(id);
    }
    static void Give(int itemID) { Castle::Instance()->ItemInventory.push_back(ItemFactory::CreateItemCopy(itemID)); }

    void Tap(std::initializer_list<std::string> names) {
        for (const std::string& name : names) game.Tap(name);
    }
    void Build(const std::string& building) {
        game.Tap("Build");
        // A card that can't be tapped where it stands is scrolled to first.
        if (!game.CanTap("Build:" + building)) game.ScrollTo("Build:" + building);
        game.Tap("Build:" + building, 1);
    }
    void Visit(const std::string& building) {
        game.GoTo(building);
        game.Tap(building);
    }
    /// A reward popup takes no taps at first.
    void DismissReward() {
        game.Wait(1.2);
        game.Back();
    }
};

}  // namespace tolvane

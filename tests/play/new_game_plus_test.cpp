/*
 * Checks what a restart at another level carries over, what it resets and what is left when the
 * disk fails midway. The restart is set off by the button after the story, by `InitNewGamePlus`,
 * or by the rebirth setting, which goes back to a lower level. Results are read from the running
 * game and from the save files in memory, whose names end in the level. A pause after each restart
 * lets the new game load before it is examined.
 */
#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "buildings/store/store_view.h"
#include "core/balancing/game_balancer.h"
#include "core/saving/persistence.h"
#include "core/saving/player_data.h"
#include "core/settings/redeem.h"
#include "core/settings/settings_view.h"
#include "core/startup/game_initializer.h"
#include "core/startup/game_settings.h"
#include "engine/storage/cipher.h"
#include "play/town_test.h"
#include "quests/dialogue/dialogue_location.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

using enum ResourceType;

class NewGamePlusTest : public GameTest {
protected:
    template <class T>
    static T& At(LocationID id) {
        // The cast is to a reference, so an id of another kind of location throws instead of
        // giving null.
        return dynamic_cast<T&>(LocationManager::Instance()->GetLocation(id));
    }
    static Castle& Home() { return *Castle::Instance(); }

    // The health of 1 serves as a mark: a completed restart heals the hero, while a failed one
    // must leave the 1 in place.
    static Hero& RecruitWoundedHero() {
        const auto hero = HeroFactory::CreateHero(HeroID::Xin, true);
        Home().AddRecruitedHero(hero);
        hero->SetHealth(1);
        return *hero;
    }

    std::vector<std::string> SaveFiles() const {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : disk.contents) {
            if (name.starts_with("fds_")) names.push_back(name);
        }
        return names;
    }

    /// Those of a stored file, with the id that starts a building's key replaced by the building's name.
    std::vector<std::string> SavedKeys(const std::string& file) const {
        // A save is a sealed MessagePack object; its top-level keys are what the tests compare.
        const auto values = nlohmann::json::from_msgpack(Unseal(disk.contents.at(file), build_settings::SavePassword));
        std::vector<std::string> keys;
        for (const auto& entry : values.items()) {
            std::string& key = keys.emplace_back(entry.key());
            // `MakeKey("")` yields just the prefix of a location's keys. With the castle's prefix
            // replaced, its resources appear as "Castle:Resources". This needs a running game,
            // since the prefixes come from its locations.
            for (const Location* location : LocationManager::Instance()->GetAllLocations()) {
                const std::string id = location->MakeKey("");
                if (key.starts_with(id)) key.replace(0, id.size(), EnumName(location->GetLocationType()) + ':');
            }
        }
        return keys;
    }

    /// Breaks the disk for good at each of the restart's operations in turn, until it gets through.
    void ExpectEveryFailureToKeepTheOldGame(int level, const std::function<void()>& restart) {
        Home().NewGamePlusLevel = level;
        RecruitWoundedHero();
        game.Quit();
        // A full copy of the disk, so that every round starts from the same files, whatever the
        // failed round before it left behind.
        const auto oldDisk = disk.contents;

        // The count is the number of disk operations that still succeed. Round 0 fails at the very
        // first, and the loop ends with the first round whose restart saves without failure.
        for (int operations = 0;; ++operations) {
            SCOPED_TRACE(operations);
            // Stops a restart that never succeeds from looping for ever. A failed `ASSERT` leaves
            // only this helper; the calling test goes on.
            ASSERT_LT(operations, 100);
            disk.contents = oldDisk;
            game.Start();
            disk.FailForGood(operations);
            restart();
            disk.StopFailing();
            if (Persistence::Instance()->GetSaveState() != SaveState::Failed) break;

            EXPECT_EQ(Home().NewGamePlusLevel, level);
            EXPECT_EQ(Home().RecruitedHeroes().at(0)->Health(), 1);
            EXPECT_FALSE(PlayerData::Instance()->RebirthSettingUsed);
            // A half-written file of another level must not be taken for the newest save.
            EXPECT_EQ(Persistence::FindHighestNGPSaveFile().Value(), level);
            EXPECT_EQ(disk.contents[Persistence::MakeFileName(level)], oldDisk.at(Persistence::MakeFileName(level)));
            game.Kill();
            // The broken disk makes the game log errors, which would fail `TearDown`. The round
            // that succeeds skips this line, so its errors do count.
            game.TakeErrors();
        }
        // The successful round leaves its game running, and the caller goes on to check it.
        game.Wait(2);
    }
};

TEST_F(NewGamePlusTest, KeepsTheTownAndItsPossessionsAndRenewsTheWorld) {
    Home().Resources.Deposit({{Wood, 500}, {Stone, 500}, {Fragment, 7}}, true);
    At<ResourceLocation>(LocationID::SawMill1).Exploit();
    Home().SetBuildingLevel(3);
    Tavern::Instance()->SetBuildingLevel(2);
    Home().ItemInventory.push_back(ItemFactory::GetRandomItemCopy(4));
    RecruitWoundedHero().SetExperience(5);
    TryRedeem("80613");
    EXPECT_FALSE(game.CanTap("NewGamePlus"));

    auto& marid = At<DialogueLocation>(LocationID::Marid);
    marid.OpenDialogueView();
    // The cap of 50 pages keeps a dialogue that never completes from hanging the test.
    for (int page = 0; page < 50 && !marid.DialogueCompleted(); ++page) marid.NextDialogue();
    game.Wait(1);
    game.Tap("NewGamePlus");
    // The confirmation cannot be tapped at once, only after a delay, which guards against a hasty
    // second tap.
    EXPECT_FALSE(game.CanTap("OK"));
    game.Wait(2);
    game.Tap("OK", 2);

    EXPECT_EQ(Home().NewGamePlusLevel, 1);
    // Wood and stone fall to zero, while gold and fragments stay. The 37 fragments are the 30 of a
    // new game plus the 7 deposited, and the 300 gold are 100 plus the gift code's 200.
    EXPECT_THAT(
        Home().Resources.GetBalance().ToSortedList(),
        testing::ElementsAre(std::pair(Wood, 0), std::pair(Stone, 0), std::pair(Gold, 300), std::pair(Fragment, 37)));
    EXPECT_EQ(Home().BuildingLevel(), 3);
    EXPECT_EQ(Tavern::Instance()->BuildingLevel(), 2);
    EXPECT_EQ(Home().ItemInventory.size(), 1);
    EXPECT_EQ(Home().CountPotions(PotionType::InstantHeal), 2);
    const Hero& hero = *Home().RecruitedHeroes().at(0);
    EXPECT_EQ(hero.Experience(), 5);
    EXPECT_EQ(hero.Health(), hero.GetMaxHealth());
    EXPECT_THAT(PlayerData::Instance()->RedeemedCodes, testing::ElementsAre("80613"));

    EXPECT_FALSE(At<ResourceLocation>(LocationID::SawMill1).IsBeingExploited());
    EXPECT_FALSE(At<DialogueLocation>(LocationID::Marid).DialogueCompleted());
    // The file of level 0 is gone once the new one and its backup exist.
    EXPECT_THAT(SaveFiles(), testing::ElementsAre("fds_1", "fds_1.bac"));
}

TEST_F(TownTest, ANewGamePlusKeepsTheWorkOfTheBuildingsButNoPatients) {
    for (const char* building : {"Store", "Hospital", "Blacksmith", "AlchemistLab"}) Build(building);
    Hospital::Instance()->FreeUpgrade(false);
    StoreView::Instance()->MaxViewedItemLevels[ItemType::Pants] = 1;
    // After the absence below, the first item is finished and unclaimed, the second is in the
    // forge and the third still waits, so all three states have to survive the restart.
    for (const int level : {1, 2, 1}) Blacksmith::Instance()->AddItemToForgeQueue(level);
    const auto skill = [](int id) { return AlchemistLab::Instance()->GetSkillFromID(id); };
    skill(1)->PurchaseSkill();
    game.Away(7300);
    skill(16)->PurchaseSkill();
    // Puts the research 20 seconds ahead. With the 2 seconds waited after the restart, the timer
    // should read about 22.
    skill(16)->LoadIdle(TimeSpan::FromSeconds(20));
    Enlist(HeroID::Xin).SetHealth(0);
    HeroOf(HeroID::Xin).SendToHospital();
    // The item and the remaining time are noted before the restart, as the blacksmith is replaced
    // by a newly loaded one.
    const int forgedItem = Blacksmith::Instance()->GetForgedItem()->ItemID();
    const double forgeSeconds = Blacksmith::Instance()->ForgeTimer().SecondsLeft();

    GameInitializer::Instance()->InitNewGamePlus();
    game.Wait(2);

    ASSERT_EQ(Castle::Instance()->NewGamePlusLevel, 2);
    EXPECT_EQ(Store::Instance()->BuildingLevel(), 1);
    EXPECT_EQ(StoreView::Instance()->MaxViewedItemLevels[ItemType::Pants], 1);
    // A type that was never viewed stays at 0, so the levels are kept for each type separately.
    EXPECT_EQ(StoreView::Instance()->MaxViewedItemLevels[ItemType::Helmet], 0);
    EXPECT_EQ(Hospital::Instance()->BuildingLevel(), 2);
    EXPECT_EQ(Hospital::Instance()->GetPatientCount(), 0);
    EXPECT_TRUE(HeroOf(HeroID::Xin).IsEligibleForMissions());
    EXPECT_EQ(AlchemistLab::Instance()->BuildingLevel(), 1);
    EXPECT_TRUE(skill(1)->Researched());
    ASSERT_TRUE(skill(16)->IsResearching());
    EXPECT_NEAR(skill(16)->ResearchTimer()->SecondsElapsed(), 22, 0.5);

    Blacksmith& smith = *Blacksmith::Instance();
    EXPECT_EQ(smith.BuildingLevel(), 1);
    ASSERT_TRUE(smith.HasUnclaimedItems());
    EXPECT_EQ(smith.GetForgedItem()->ItemID(), forgedItem);
    EXPECT_NEAR(smith.ForgeTimer().SecondsLeft(), forgeSeconds - 2, 0.5);
    // This is long enough to finish the second item. The forge can then be busy only if the third
    // one was carried over.
    game.Away(forgeSeconds);
    EXPECT_EQ(smith.GetForgeState(), ForgeState::Forging) << "The third item was still in the queue";
}

TEST_F(NewGamePlusTest, TheLastLevelOffersNoRestartAfterTheStory) {
    // The highest playable level is one below the maximum, so no further restart may be offered.
    Home().NewGamePlusLevel = GameBalancer::Instance()->GetMaxNewGamePlusLevel() - 1;
    auto& marid = At<DialogueLocation>(LocationID::Marid);
    marid.OpenDialogueView();
    for (int page = 0; page < 50 && !marid.DialogueCompleted(); ++page) marid.NextDialogue();
    ASSERT_TRUE(marid.DialogueCompleted());
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("NewGamePlus"));
    // Loading a game whose story is already complete must not bring the offer back.
    game.Restart();
    EXPECT_FALSE(game.CanTap("NewGamePlus"));
}

TEST_F(NewGamePlusTest, TheNewFileHoldsWhatCarriesOverAndNothingElse) {
    const std::string heroPrefix = RecruitWoundedHero().MakeKey("");
    // Leaves every key of an ordinary save in the cached copy of the next level's file.
    Home().NewGamePlusLevel = 1;
    game.Away(1);
    // Back at level 0, the restart writes to level 1 again, the very file whose cached copy was
    // just filled.
    Home().NewGamePlusLevel = 0;
    GameInitializer::Instance()->InitNewGamePlus();
    // Not even a pause before the reload may add to it.
    game.Away(1);

    std::vector<std::string> keys = SavedKeys("fds_1");
    // These groups have many keys of their own, so they are left out and the rest must match the
    // list exactly, in any order.
    std::erase_if(keys, [&heroPrefix](const std::string& key) {
        return key.starts_with("PlayerData:") || key.starts_with("AlchemistLabSkill:") || key.starts_with(heroPrefix);
    });
    EXPECT_THAT(keys, testing::UnorderedElementsAreArray(
                          {"Castle:BuildingLevel", "Castle:Resources", "Castle:Potions", "Castle:ItemInventory",
                           "Castle:Heroes", "Castle:NG+", "Tavern:BuildingLevel", "Store:BuildingLevel",
                           "Store:MaxViewedItemLevels", "Hospital:BuildingLevel", "Blacksmith:BuildingLevel",
                           "Blacksmith:ForgeState", "Blacksmith:ForgeTimeLeft", "Blacksmith:CurrentlyForgingItemLevel",
                           "Blacksmith:ForgeQueue", "Blacksmith:ForgedItems", "AlchemistLab:BuildingLevel"}));
}

TEST_F(NewGamePlusTest, RebirthIsOfferedOnlyWhenEnabledAndOnlyOnce) {
    // The setting is changed after the restart but before the back button opens the window. A
    // successful call leaves the window open, which the taps below rely on.
    const auto offered = [this](bool enabled) {
        game.Restart();
        GameSettings::get().rebirthSettingEnabled = enabled;
        game.Back();
        return game.CanTap("Rebirth");
    };
    EXPECT_FALSE(offered(true)) << "There is no level to go back to";
    Home().NewGamePlusLevel = 2;
    EXPECT_FALSE(offered(false));
    ASSERT_TRUE(offered(true));

    game.Tap("Rebirth");
    game.Tap("Option2");
    EXPECT_TRUE(game.Shows("Reset game to rebirth 1?"));
    // Stepping back cancels the rebirth and returns the choice to 0, so "Option2" has to be picked
    // again.
    game.Back();
    EXPECT_TRUE(game.Shows("Rebirth 0"));
    game.Tap("Rebirth");
    game.Tap("Option2", 2.5);
    game.Tap("OK", 2);
    EXPECT_EQ(Home().NewGamePlusLevel, 1);
    // Level 1 would still have a level below it, so the offer is missing only because the rebirth
    // has been used.
    EXPECT_FALSE(offered(true));
}

TEST_F(NewGamePlusTest, AFailedRestartLeavesTheOldGame) {
    ExpectEveryFailureToKeepTheOldGame(0, [] { GameInitializer::Instance()->InitNewGamePlus(); });
    EXPECT_EQ(Home().NewGamePlusLevel, 1);
}

TEST_F(NewGamePlusTest, AFailedRebirthLeavesTheOldGame) {
    // Here the level goes down from 2 to 1, so the old save has the higher number during the whole
    // change.
    ExpectEveryFailureToKeepTheOldGame(2, [] { SettingsView::Instance()->DoRebirth(true, 1); });
    EXPECT_EQ(Home().NewGamePlusLevel, 1);
    EXPECT_TRUE(PlayerData::Instance()->RebirthSettingUsed);
    // Had `fds_2` remained, the search for the highest save would still find level 2.
    EXPECT_THAT(SaveFiles(), testing::ElementsAre("fds_1", "fds_1.bac"));
}

}  // namespace
}  // namespace tolvane

#include "buildings/tavern/tavern.h"
#include "core/saving/persistence.h"
#include "core/saving/player_data.h"
#include "core/settings/redeem.h"
#include "core/settings/settings_view.h"
#include "core/startup/game_initializer.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item_factory.h"
#include "heroes/items/potion_type.h"
#include "play/game_test.h"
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
        return dynamic_cast<T&>(LocationManager::Instance()->GetLocation(id));
    }
    static Castle& Home() { return *Castle::Instance(); }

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

    /// Breaks the disk for good at each of the restart's operations in turn, until it gets through.
    void ExpectEveryFailureToKeepTheOldGame(int level, const std::function<void()>& restart) {
        Home().NewGamePlusLevel = level;
        RecruitWoundedHero();
        game.Quit();
        const auto oldDisk = disk.contents;

        for (int operations = 0;; ++operations) {
            SCOPED_TRACE(operations);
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
            EXPECT_EQ(Persistence::FindHighestNGPSaveFile().Value(), level);
            EXPECT_EQ(disk.contents[Persistence::MakeFileName(level)], oldDisk.at(Persistence::MakeFileName(level)));
            game.Kill();
            game.TakeErrors();
        }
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
    for (int page = 0; page < 50 && !marid.DialogueCompleted(); ++page) marid.NextDialogue();
    game.Wait(1);
    game.Tap("NewGamePlus");
    EXPECT_FALSE(game.CanTap("OK"));
    game.Wait(2);
    game.Tap("OK", 2);

    EXPECT_EQ(Home().NewGamePlusLevel, 1);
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
    EXPECT_THAT(SaveFiles(), testing::ElementsAre("fds_1", "fds_1.bac"));
}

TEST_F(NewGamePlusTest, AFailedRestartLeavesTheOldGame) {
    ExpectEveryFailureToKeepTheOldGame(0, [] { GameInitializer::Instance()->InitNewGamePlus(); });
    EXPECT_EQ(Home().NewGamePlusLevel, 1);
}

TEST_F(NewGamePlusTest, AFailedRebirthLeavesTheOldGame) {
    ExpectEveryFailureToKeepTheOldGame(2, [] { SettingsView::Instance()->DoRebirth(true, 1); });
    EXPECT_EQ(Home().NewGamePlusLevel, 1);
    EXPECT_TRUE(PlayerData::Instance()->RebirthSettingUsed);
    EXPECT_THAT(SaveFiles(), testing::ElementsAre("fds_1", "fds_1.bac"));
}

}  // namespace
}  // namespace tolvane

/*
 * Checks heroes, their items and skills and the views that show them, mostly inside a running
 * town. The fixture enlists heroes, builds, restarts the game and taps through the screens, and
 * the tests then compare the objects with what the widgets display. Many of them change the shared
 * GameBalancer or reload the factories' tables, so expected values are often computed from live
 * objects instead of written out. The last test needs no town and reads small research files from
 * a temporary folder.
 */
#include <fstream>

#include <fmt/format.h>

#include "core/balancing/csv_reader.h"
#include "core/balancing/game_balancer.h"
#include "core/foundation/prefab_manager.h"
#include "engine/canvas/controls.h"
#include "engine/scene/runtime.h"
#include "heroes/cards/being_card.h"
#include "heroes/skills/hero_skills.h"
#include "heroes/views/hero_info_view.h"
#include "heroes/views/hero_summary_entry.h"
#include "heroes/views/heroes_menu_view.h"
#include "heroes/widgets/item_preview.h"
#include "missions/locations/mission_location.h"
#include "missions/travel/traveling_heroes.h"
#include "play/town_test.h"
#include "scenes/lab_reader.h"
#include "support/temporary_folder.h"
#include "ui/hud/hud.h"
#include "ui/navigation/view_stack.h"
#include "ui/text/sprite_text.h"
#include "ui/widgets/new_label.h"
#include "ui/widgets/purchase_button.h"

namespace tolvane {

namespace {

using HeroTest = TownTest;
using testing::HasSubstr;
using testing::Not;

// Matches a call that throws a standard exception with the given words somewhere in its message.
auto Fails(const char* message) {
    return testing::ThrowsMessage<std::exception>(HasSubstr(message));
}

// Gives the total experience at which a hero reaches the level, not the step from the level
// before. The balancer is asked about the level being left, hence the minus one. The level has to
// be in the table, since the result is dereferenced.
int ExperienceFor(int level) {
    return *GameBalancer::Instance()->GetExperienceNeededToLevelUp(level - 1);
}

// A helmet that changes nothing but the maximum health, so that its effect can be worked out
// exactly.
std::shared_ptr<Item> Charm(int maxHealth) {
    auto item = std::make_shared<Item>(ItemType::Helmet, "", 0, 1);
    item->SetStats(0, 0, maxHealth);
    return item;
}

TEST_F(HeroTest, LevelSkillsAndStatsAreRebuiltFromASave) {
    Hero& xin = Enlist(HeroID::Xin);
    std::vector<int> levels;
    xin.OnLevelChange.AddListener(&xin, [&](Hero&, int level) { levels.push_back(level); });
    xin.AddExperience(ExperienceFor(4));
    // One gain that crosses several levels reports each of them in turn, not just the last.
    EXPECT_THAT(levels, testing::ElementsAre(2, 3, 4));
    // ExperienceFor gives a total, so what the hero already has is taken off to land exactly on
    // level 12.
    xin.AddExperience(ExperienceFor(12) - xin.Experience());
    ASSERT_TRUE(xin.EquipItem(ItemFactory::CreateItemCopy(1002)));
    EXPECT_FALSE(xin.EquipItem(ItemFactory::CreateItemCopy(101))) << "Both hands are full";
    xin.HealFull();
    xin.EnemiesSlain = 7;
    // Gathers what has to survive the restart. Level, skills, attack and defence are compared too,
    // so they must come out the same when rebuilt from the save.
    const auto sheet = [](const Hero& hero) {
        return std::tuple(hero.Level(), hero.Skills().size(), hero.GetAttack(), hero.GetDefence(), hero.Health(),
                          hero.EnemiesSlain);
    };
    const auto before = sheet(xin);
    EXPECT_EQ(xin.Skills().size(), 3u);

    game.Restart();
    game.Frame();
    // The hero is looked up again, because the reference from before belongs to the game that was
    // left.
    EXPECT_EQ(sheet(HeroOf(HeroID::Xin)), before);
    // Added to experience that is already there, INT_MAX would overflow a plain sum. The progress
    // has to stay at a full 1.
    HeroOf(HeroID::Xin).AddExperience(INT_MAX);
    EXPECT_EQ(HeroOf(HeroID::Xin).GetPercentToLevelUp(), 1);
}

TEST_F(HeroTest, HealthKeepsItsShareWhenEquipmentChanges) {
    Hero& xin = Enlist(HeroID::Xin);

    const int bare = xin.GetMaxHealth();
    xin.SetHealth(3);
    xin.EquipItem(Charm(bare));
    // The charm doubles the maximum, so 3 points become 6 and the share stays the same.
    EXPECT_EQ(xin.Health(), 6);

    xin.SetHealth(0);
    xin.UnequipItem(ItemSlotType::Helmet);
    // A share of nothing stays nothing: changing equipment neither revives a dead hero nor rounds
    // him up to one point.
    EXPECT_EQ(xin.Health(), 0);

    xin.EquipItem(Charm(3 * bare));
    // One point below the maximum of four times the bare value, so the hero is still wounded when
    // sent to the hospital. Without the helmet the share comes to a quarter point below the bare
    // maximum, which rounds to full health.
    xin.SetHealth(4 * bare - 1);
    xin.SendToHospital();
    xin.UnequipItem(ItemSlotType::Helmet);
    EXPECT_EQ(xin.Health(), bare);
    EXPECT_EQ(xin.GetLocation(), LocationType::Castle) << "Whole again, so no longer a patient";
}

TEST_F(HeroTest, EverySkillDescribesItselfWithItsLiveValues) {
    for (const HeroSkillID id : EnumValues<HeroSkillID>()) {
        // None is a value of the enum but has no skill behind it, and asking for it throws, as
        // checked below.
        if (id == HeroSkillID::None) continue;
        const auto skill = SkillManager::GetSkill(id);
        EXPECT_EQ(skill->ID(), id);
        // A placeholder that nobody filled would still show its opening brackets.
        EXPECT_THAT(skill->Name() + skill->Description(), Not(HasSubstr("{[")));
    }
    EXPECT_THAT([] { SkillManager::GetSkill(HeroSkillID::None); }, Fails("No class for ID: None"));
    EXPECT_THAT(HeroSkillCleave().Description(), HasSubstr("30% chance to deal 1 damage"));
    EXPECT_EQ(HeroSkillGreedy().GetExtraGold(30), 4);

    const int attack = Enlist(HeroID::Xin).GetAttack();
    GameBalancer::Instance()->strongArmAttack += 5;
    // The hero was enlisted before the change, so the bonus has to be read from the balancer when
    // the attack is asked for and not copied into the hero.
    EXPECT_EQ(HeroOf(HeroID::Xin).GetAttack(), attack + 5);
}

TEST_F(HeroTest, TheShippedTablesHaveEveryItemLevelAndPicture) {
    for (int level = 1; level <= 10; ++level) {
        EXPECT_FALSE(ItemFactory::GetAllItemsOfLevel(level).empty()) << level;
    }
    for (const auto& item : ItemFactory::GetAllItemsUpToLevel(INT_MAX)) {
        EXPECT_TRUE(item->GetIconSprite() && !item->Name().empty()) << item->ItemID();
    }
    for (const BaseHeroData& type : HeroFactory::GetUnrecruitedBaseHeroData()) {
        const auto hero = HeroFactory::CreateHero(type.heroID, true);
        // Level 15 brings the last of the four skills, so a hero with a gap in the skill columns
        // shows up here.
        hero->AddExperience(ExperienceFor(15));
        EXPECT_TRUE(hero->Portrait() && hero->Skills().size() == 4) << hero->Name();
    }
    // The saved number -5 belongs to no item and is left out, while the items around it are kept.
    EXPECT_EQ(ItemFactory::CreateSavedItems({101, -5, 102}).size(), 2u);
}

TEST_F(HeroTest, TablesSkipWhatTheyMayAndNameWhatIsWrong) {
    const auto loadItems = [](const std::string& rows) {
        ItemFactory::LoadBalancing(
            CSVReader::ReadFromString("Id,ItemType,Icon,ItemLevel,Attack,Defence,MaxHealth,IsDisabled\n" + rows));
    };
    // The type may be given as a number, here 5 for HandHeld. The second row is disabled, so its
    // unknown type does not matter.
    loadItems("1,5,a,1,0,0,0,False\n2,nonsense,b,1,0,0,0,TRUE\n");
    EXPECT_EQ(ItemFactory::CreateItemCopy(1)->Type(), ItemType::HandHeld);
    EXPECT_FALSE(ItemFactory::IsValidItemID(2));
    // Type names must match in case. The failure is thrown to the caller and also logged, and the
    // log is emptied by the check after it.
    EXPECT_THAT([&] { loadItems("3,handheld,a,1,0,0,0,False\n"); }, Fails("Couldn't load ItemType for item 3"));
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("Failed to create Master Item - ")));

    const auto loadHeroes = [](const std::string& rows) {
        HeroFactory::LoadBalancing(CSVReader::ReadFromString("HeroID,Gender,Skill1\n" + rows));
    };
    // Rows for an unknown hero, by number or by name, are skipped without an error and leave the
    // list empty.
    loadHeroes("25,Male,Tank\nNobody,Male,Tank\n");
    EXPECT_TRUE(HeroFactory::GetUnrecruitedBaseHeroData().empty());
    // For a known hero a wrong cell is an error, and the message has to name both the column and
    // the hero.
    EXPECT_THAT([&] { loadHeroes("1,female,Tank\n"); }, Fails("Failed to load Gender for Xin"));
    EXPECT_THAT([&] { loadHeroes("1,1,Tonk\n"); }, Fails("Failed to load a skill for Xin"));
    EXPECT_ANY_THROW(loadHeroes("Xin,Male,Tank\n"));
}

TEST_F(HeroTest, ItemsArePricedSortedAndDescribedByTheirStats) {
    // Builds an item with no name or icon, so that type, level and stats alone decide the results.
    const auto make = [](ItemType type, int level, int attack = 0, int defence = 0, int maxHealth = 0) {
        auto item = std::make_shared<Item>(type, "", 0, level);
        item->SetStats(attack, defence, maxHealth);
        return item;
    };
    EXPECT_EQ(make(ItemType::Helmet, 1)->SellCost(), 20);
    EXPECT_EQ(make(ItemType::ChestArmor, 1)->SellCost(), 40);
    // Level 11 lies above the ten levels that the shipped tables are checked for. The price is
    // then 0 and not an error.
    EXPECT_EQ(make(ItemType::Boots, 11)->SellCost(), 0);

    const auto helmet2 = make(ItemType::Helmet, 2), helmet3 = make(ItemType::Helmet, 3);
    const auto boots2 = make(ItemType::Boots, 2);
    std::vector<std::shared_ptr<Item>> items{boots2, helmet3, helmet2};
    std::ranges::sort(items, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // The type decides first, helmets before boots, and within a type the higher level comes
    // first.
    EXPECT_THAT(items, testing::ElementsAre(helmet3, helmet2, boots2));

    const auto charm = make(ItemType::Helmet, 1, 0, -2, 5);
    // Stats of 0 are left out, here the attack. A negative one keeps its sign, and a positive one
    // gets none.
    EXPECT_EQ(charm->ToStatsString(false), SpriteText::HP() + "5 " + SpriteText::Defence() + "-2");
    EXPECT_THAT(charm->ToStatsString(true), testing::StartsWith(R"(<font="static/Noto Sans" material=)"));
    EXPECT_EQ(make(ItemType::Helmet, 1)->ToStatsString(false), "");

    // A range whose start lies above its end is empty, not turned around.
    EXPECT_TRUE(ItemFactory::GetAllItemsFromToLevel(3, 2).empty());
    const auto twoAndThree = ItemFactory::GetAllItemsFromToLevel(2, 3);
    EXPECT_EQ(twoAndThree.size(),
              ItemFactory::GetAllItemsOfLevel(2).size() + ItemFactory::GetAllItemsOfLevel(3).size());
    EXPECT_TRUE(std::ranges::is_sorted(twoAndThree, {}, &Item::ItemLevel));
}

TEST_F(HeroTest, TheInfoViewTellsSkillsToComeAndDamageRangesAndWalksTheRoster) {
    Hero& xin = Enlist(HeroID::Xin);
    xin.AddExperience(ExperienceFor(7));
    HeroInfoView& info = *HeroInfoView::Instance();
    // The being is set before the menu opens, and the wait gives the view time to open and fill
    // its texts.
    const auto open = [&](Hero& hero) {
        info.SetBeing(hero.Shared());
        ViewStack::Instance()->OpenMenu(info.GetObject());
        game.Wait(0.5);
    };
    open(xin);
    const std::string& skills = info.skillsListText->GetText();
    // At level 7 the skill of level 5 is already learned, so only those of levels 10 and 15 are
    // announced.
    EXPECT_THAT(skills, Not(HasSubstr("level 5")));
    EXPECT_THAT(skills, HasSubstr("\n<color=#999999><alpha=#88>New skill at level 10</color>\n"
                                  "<color=#999999><alpha=#88>New skill at level 15</color>"));
    EXPECT_EQ(info.battleStats->PlainText(),
              fmt::format("Deals 1-{} damage · Blocks 0-{}", xin.GetAttack(), xin.GetDefence()));
    // With a single hero there is nobody to go to, so both arrows are hidden.
    EXPECT_FALSE(info.nextHeroButton->IsActiveInScene() || info.previousHeroButton->IsActiveInScene());

    // An item that takes everything away leaves the smallest ranges.
    const auto curse = ItemFactory::CreateItemCopy(106);
    // Takes the attack down to exactly 1 and the defence to 0. Each range then has a single value,
    // and the text must show one number instead of 1-1 or 0-0.
    curse->SetStats(1 - xin.GetAttack(), -xin.GetDefence(), 0);
    xin.EquipItem(curse);
    info.UpdateUI();
    EXPECT_EQ(info.battleStats->PlainText(), "Deals 1 damage · Blocks 0");
    game.Back();

    Enlist(HeroID::Tom);
    Enlist(HeroID::Aendia);
    open(xin);
    EXPECT_TRUE(info.nextHeroButton->IsActiveInScene() && info.previousHeroButton->IsActiveInScene());
    // The roster is a ring in the order of enlisting: Xin, Tom, Aendia. Going back from Xin leads
    // to Aendia, and two steps forward lead over Xin to Tom.
    info.GoToPreviousHero();
    EXPECT_EQ(info.GetBeing(), HeroOf(HeroID::Aendia).Shared());
    info.GoToNextHero();
    info.GoToNextHero();
    EXPECT_EQ(info.GetBeing(), HeroOf(HeroID::Tom).Shared());
}

TEST_F(HeroTest, TheRosterBadgesAndCounterFollowTheRoomInTheTavern) {
    Build("Tavern");
    Tavern::Instance()->SetBuildingLevel(2);
    Enlist(HeroID::Xin);
    Enlist(HeroID::Tom);
    game.Tap("Heroes");
    // Looks for the labels anew on each call, first on the button in the HUD, then on the recruit
    // tab of the menu.
    const auto badges = [] {
        return std::pair(
            HUD::Instance()->HeroesButton->GetInChildren<NewLabel>() != nullptr,
            HeroesMenuView::Instance()->recruitTabButton->GetObject().GetInChildren<NewLabel>() != nullptr);
    };
    // A tavern of level 2 has room for three heroes, so with two enlisted there is still something
    // to announce.
    EXPECT_EQ(badges(), std::pair(true, true));
    EXPECT_TRUE(game.Shows("Heroes 2/3"));

    Enlist(HeroID::Aendia);
    game.Frame();
    EXPECT_EQ(badges(), std::pair(false, false));
    EXPECT_TRUE(game.Shows("Heroes 3/3"));
}

TEST_F(HeroTest, ACardReplaysExperienceLevelByLevel) {
    // The experience of 230 passes the rows of 100 and 200, which makes level 3. The row of 300
    // has nines in it, so counting it by mistake would show in the result.
    GameBalancer::Instance()->levelUpTable = {{0, {}}, {100, {2, 0, 0}}, {200, {3, 1, 0}}, {300, {9, 9, 9}}, {400, {}}};
    Hero& xin = Enlist(HeroID::Xin);
    xin.AddExperience(230);
    BeingCard& card =
        *PrefabManager::Instance()->SpawnPrefab<BeingCard>(PrefabID::BeingCard, &HUD::Instance()->GetObject());
    card.Init(BeingCardType::BattleReportView);
    card.SetBeing(xin.Shared());
    card.StartExperienceBarAnimation(50, 4, {SkillManager::GetSkill(HeroSkillID::Riposte)});

    game.Wait(3);
    EXPECT_EQ(card.levelText->PlainText(), "2");
    // Level 2 runs from 100 to 200, so half a bar stands for 150 points. The tolerance allows for
    // the frame in which the wait happens to end.
    EXPECT_NEAR(card.experienceBar->Value(), 0.5, 0.06);
    card.SkipExperienceBarAnimation();
    game.Wait(0.5);
    EXPECT_FALSE(card.CurrentlyAnimating());
    EXPECT_EQ(card.experienceText->PlainText(), "230 / 300 XP");
    // The gains of both levels that were passed are added up, 2 + 3 = 5, although the animation
    // was cut short.
    EXPECT_THAT(card.levelUpDescriptionText->GetText(), testing::StartsWith("+5"));
    EXPECT_THAT(card.newSkillText->PlainText(), HasSubstr("Riposte"));
}

TEST_F(HeroTest, ASummaryRowOffersTheRecallOnlyOnTheRoadFromTheStart) {
    TravelingHeroes& party = TravelingHeroes::SpawnEmpty();
    party.AddHero(Enlist(HeroID::Xin).Shared());
    party.MoveToLocation(*Castle::Instance(), *Runtime::Get().FindAll<MissionLocation>().at(0), 0);
    // Each call spawns a new row, so the answer shows what Init makes of the party's state at that
    // moment and not what an older row still displays.
    const auto newRowOffersRecall = [&party] {
        auto& row = *PrefabManager::Instance()->SpawnPrefab<HeroSummaryEntry>(PrefabID::HeroSummaryEntry,
                                                                              &HUD::Instance()->GetObject());
        row.Init(party);
        return row.instantReturnButton->IsActiveInScene();
    };
    EXPECT_TRUE(newRowOffersRecall());
    // Asserted, because the second answer means nothing unless the party has arrived.
    ASSERT_TRUE(game.WaitUntil([&party] { return party.IsAtLocation(); }));
    EXPECT_FALSE(newRowOffersRecall());
}

TEST_F(HeroTest, TheItemPreviewShowsOnlyWhatItWasLastGiven) {
    ItemPreview::Instance()->PreviewItems({101, 102});
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Rusty Sword") && game.Shows("Oak Club"));
    game.Back();
    // The preview is used a second time after it was closed, so entries left over from the first
    // list would show beside the new one.
    ItemPreview::Instance()->PreviewItem(104);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Leather Vest"));
    EXPECT_FALSE(game.Shows("Rusty Sword") || game.Shows("Oak Club"));
}

TEST(ResearchTree, FaultsAreRefusedWithTheirLine) {
    const TemporaryFolder folder;
    const std::string path = std::string(folder.Path()) + "/lab.yaml";
    // The first line of the file is valid, and each entry spoils the second: a repeated id, a cell
    // that is already taken, an unknown kind, a ResourceLocation with nothing more said about it,
    // and an unknown key.
    for (const char* entry :
         {"id: 1, kind: Idle, column: 1", "id: 2, kind: Idle, column: 0", "id: 2, kind: Magic, column: 1",
          "id: 2, kind: ResourceLocation, column: 1", "id: 2, kind: Idle, column: 1, colour: red"}) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before it is read.
        std::ofstream(path) << "- {id: 1, kind: Idle, icon: a, column: 0, row: 0}\n- {icon: a, row: 0, " << entry
                            << "}\n";
        EXPECT_THAT([&] { ReadResearchTree(path); }, Fails("lab.yaml:2")) << entry;
    }
}

}  // namespace

}  // namespace tolvane

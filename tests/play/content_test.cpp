/*
 * Holds the game's data against the code that uses it: texts, items, skills, enemies, prices and
 * the strength of the last fight. The first test reads the text files directly, while the others
 * run in a game and ask its factories, managers and locations. Ids come from the enums themselves,
 * so a newly added one is checked without touching the tests and fails until its data is there.
 * Some tests raise building levels or the new game plus level in the running game as they go.
 */
#include <filesystem>
#include <set>

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/store/store.h"
#include "core/balancing/game_balancer.h"
#include "drive/player/realm.h"
#include "engine/storage/csv.h"
#include "engine/text/localization_table.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item.h"
#include "heroes/items/item_factory.h"
#include "heroes/skills/hero_skill.h"
#include "missions/battle/battle.h"
#include "missions/enemies/enemy.h"
#include "missions/enemies/enemy_factory.h"
#include "missions/enemies/enemy_id.h"
#include "missions/locations/mission_location.h"
#include "play/game_test.h"
#include "ui/localization/localization.h"
#include "world/gathering/resource_location.h"
#include "world/town/castle.h"

// The tables and texts that the game ships with.
namespace tolvane {
namespace {

namespace fs = std::filesystem;
using drive::LocationsOfKind;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ContentTest = GameTest;

// One limit shared by several checks: items must exist up to this level, both shops must be at
// their maximum when set to it, and no mission may name a higher loot level. Raising it calls for
// new items of each type.
constexpr int HighestItemLevel = 10;

template <class ID>
std::vector<ID> AllButNone() {
    // Works for an enum that has a None member and that EnumValues can list; the order of
    // EnumValues is kept.
    std::vector<ID> ids;
    for (const ID id : EnumValues<ID>()) {
        if (id != ID::None) ids.push_back(id);
    }
    return ids;
}

/// The string literals of a source file that are complete paths, such as "Buttons/OK": not those to which something is
/// appended.
std::vector<std::string> QuotedPaths(const std::string& source) {
    std::vector<std::string> paths;
    // Closing quotes are tried as openings too. That does no harm in ordinary code: after the
    // first literal in a list comes a comma, the scan stops there at once, and the check for a
    // closing quote rejects it.
    for (std::size_t open = source.find('"'); open != source.npos; open = source.find('"', open + 1)) {
        // The scan needs no bounds check, because reading a string at its own size gives a null
        // character, which ends the loop.
        std::size_t end = open + 1;
        while (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '/' || source[end] == '_') ++end;
        const std::string path = source.substr(open + 1, end - open - 1);
        // A literal with any other character, such as the dot in the name of an included header,
        // stops the scan early and is passed over. The search for a slash must come before
        // front(), which may not be called on the empty path of an empty literal.
        if (source[end] != '"' || path.find('/') == path.npos || !std::isupper(path.front())) continue;
        // A path ending in a slash, or followed by a space and a plus sign, is only the beginning
        // of a term and would not be found in the table.
        if (!path.ends_with('/') && source.compare(end + 1, 2, " +") != 0) paths.push_back(path);
    }
    return paths;
}

TEST(ShippedTexts, EveryTermHasATextInBothLanguages) {
    for (const auto& file : fs::directory_iterator(TOLVANE_DATA_DIR "/localization")) {
        for (const CsvRow& row : ReadCsvFile(file.path())) {
            EXPECT_THAT(row.cells, testing::Each(Not(IsEmpty()))) << file.path() << ", line " << row.line;
        }
    }
}

TEST_F(ContentTest, EveryTermThatTheCodeNamesExists) {
    int checked = 0;
    // The path is relative, so the test must run from the directory that holds src; otherwise the
    // iterator throws.
    for (const auto& file : fs::recursive_directory_iterator("src")) {
        if (!file.is_regular_file() || file.path().string().starts_with("src/engine")) continue;
        for (const std::string& path : QuotedPaths(ReadFile(file.path()))) {
            ++checked;
            EXPECT_TRUE(Localization::Table().Find(path)) << path << " in " << file.path();
        }
    }
    // Guards against a scan that finds next to nothing, which would otherwise pass without having
    // checked a term.
    EXPECT_GT(checked, 100);
}

TEST_F(ContentTest, EverythingInTheTablesHasItsWordsInBothLanguages) {
    // Filled text is not enough: the marker for a missing translation and a leftover brace with
    // bracket count as failures too.
    const auto expectWords = [](const std::string& text) {
        EXPECT_THAT(text, testing::AllOf(Not(IsEmpty()), Not(HasSubstr("NOT TRANSLATED")), Not(HasSubstr("{["))));
    };
    for (const Language language : {Language::English, Language::SimplifiedChinese}) {
        // The language is a global setting, so everything below has to ask for its text again on
        // each pass.
        Localization::SetLanguage(language);
        for (const HeroID id : AllButNone<HeroID>()) {
            expectWords(HeroFactory::GetName(id));
            expectWords(HeroFactory::GetDescription(id));
        }
        for (const HeroSkillID id : AllButNone<HeroSkillID>()) {
            expectWords(SkillManager::GetSkill(id)->Name());
            expectWords(SkillManager::GetSkill(id)->Description());
        }
        for (const EnemyID id : AllButNone<EnemyID>()) expectWords(EnemyFactory::GetEnemy(id)->Name());
        for (const AreaID id : AllButNone<AreaID>()) expectWords(AreaIDExtensions::GetTranslation(id));
        for (const auto& item : ItemFactory::GetAllItemsUpToLevel(HighestItemLevel)) expectWords(item->Name());
        for (const Location* location : LocationsOfKind<Location>()) expectWords(location->LocationName());
        for (const ResourceLocation* site : LocationsOfKind<ResourceLocation>()) expectWords(site->ExploitButtonText());
        for (const Building* building : LocationsOfKind<Building>()) {
            expectWords(building->GetBuildingDescription());
            expectWords(building->GetUpgradeDescription());
        }
        for (const AlchemistLabSkill* skill : AlchemistLab::Instance()->skills) {
            expectWords(skill->SkillName());
            expectWords(skill->Description());
        }
        for (const Quest* quest : QuestManager::Instance()->Quests()) {
            expectWords(quest->GetQuestLines(false));
            // A quest that shows no story may leave its text empty.
            if (quest->ShowStory) expectWords(quest->GetStory(false));
        }
    }
}

TEST_F(ContentTest, ThereAreItemsForWhateverCanBeAskedFor) {
    for (int level = 1; level <= HighestItemLevel; ++level) {
        for (const ItemType type : {ItemType::HandHeld, ItemType::ChestArmor, ItemType::Helmet, ItemType::Pants}) {
            // Two items at least for each of the four types at each level, so that there is a
            // choice wherever one is asked for.
            EXPECT_GE(ItemFactory::GetAllItemsOfTypeAndLevel(type, level).size(), 2u) << EnumName(type) << level;
        }
    }
    for (Building* shop : std::initializer_list<Building*>{Store::Instance(), Blacksmith::Instance()}) {
        // Ties the shops to the item table: if a shop could be upgraded past this level, it would
        // reach levels for which no items are checked.
        shop->SetBuildingLevel(HighestItemLevel);
        EXPECT_TRUE(shop->IsMaxLevel());
    }
    for (const MissionLocation* mission : LocationsOfKind<MissionLocation>()) {
        EXPECT_LE(static_cast<int>(mission->itemLootLevel), HighestItemLevel) << EnumName(mission->locationID);
        for (const int id : mission->itemLoot) EXPECT_TRUE(ItemFactory::IsValidItemID(id)) << id;
    }
    for (const auto& item : ItemFactory::GetAllItemsUpToLevel(HighestItemLevel)) EXPECT_TRUE(item->GetIconSprite());
    for (const HeroID id : AllButNone<HeroID>()) EXPECT_TRUE(HeroFactory::CreateHero(id, true)->Portrait());
    for (const EnemyID id : AllButNone<EnemyID>()) EXPECT_TRUE(EnemyFactory::GetEnemy(id)->Portrait()) << EnumName(id);
}

TEST_F(ContentTest, EverySkillAndEveryEnemyIsUsed) {
    std::set<HeroSkillID> skills;
    for (const HeroID id : AllButNone<HeroID>()) {
        for (int number = 1; number <= 4; ++number) skills.insert(HeroFactory::GetSkill(id, number)->ID());
    }
    // Compares in one direction only: a skill that no hero has fails, while skills shared between
    // heroes are fine. The enemies below are treated likewise, whatever their number in a mission.
    EXPECT_THAT(skills, testing::IsSupersetOf(AllButNone<HeroSkillID>()));

    std::set<EnemyID> enemies;
    for (const MissionLocation* mission : LocationsOfKind<MissionLocation>()) {
        for (const auto& [id, count] : mission->defaultEnemies) enemies.insert(id);
    }
    EXPECT_THAT(enemies, testing::IsSupersetOf(AllButNone<EnemyID>()));
}

TEST_F(ContentTest, PricesGrowByASteadyFactorAndFasterThanYields) {
    // The tables round to two digits.
    const auto expectSteady = [](const Location& location, const std::vector<double>& prices) {
        // The average growth per step, as the root of the total growth. Prices of 100, 200 and 400
        // give the square root of 4, so 2, and each step may then lie between 1.76 and 2.24. The
        // list must not be empty; a single price has no step to check.
        const double factor = std::pow(prices.back() / prices.front(), 1.0 / static_cast<double>(prices.size() - 1));
        for (std::size_t index = 1; index < prices.size(); ++index) {
            EXPECT_NEAR(prices[index] / prices[index - 1], factor, 0.12 * factor) << EnumName(location.locationID);
        }
    };
    const auto wood = [](const ResourceAmount& price) { return static_cast<double>(price.Get(ResourceType::Wood)); };
    for (const ResourceLocation* site : LocationsOfKind<ResourceLocation>()) {
        const std::vector<ResourceLocationUpgrade>& levels = site->ResourceLevels();
        std::vector<double> prices;
        for (std::size_t level = 2; level < levels.size(); ++level) {
            prices.push_back(wood(levels[level].cost));
            // The first price collected has none before it to be compared with, so yields are
            // checked from level 3 on.
            if (level == 2) continue;
            // The cast keeps the fraction: going from 10 to 15 is a gain of 1.5, which must stay
            // below the growth of the price, for example 2.
            const double gain = static_cast<double>(levels[level].resources) / levels[level - 1].resources;
            EXPECT_GT(gain, 1) << EnumName(site->locationID) << level;
            EXPECT_LT(gain, wood(levels[level].cost) / wood(levels[level - 1].cost)) << EnumName(site->locationID);
        }
        expectSteady(*site, prices);
    }
    for (Building* building : LocationsOfKind<Building>()) {
        std::vector<double> prices;
        // Upgrades the building itself step by step, since it tells only the price of its next
        // level. The loop ends when there is no further price.
        for (; building->GetUpgradeCost(); building->SetBuildingLevel(building->BuildingLevel() + 1)) {
            prices.push_back(wood(*building->GetUpgradeCost()));
        }
        expectSteady(*building, prices);
    }
}

/// Gold never runs out, but experience does, so the last fight must be within reach of what gold can buy.
TEST_F(ContentTest, TheDragonFallsToTheBestItemsAtEveryNewGamePlusLevel) {
    constexpr int Battles = 200;
    // A little under what the automatic player's heroes have by then.
    constexpr std::array HeroLevels{21, 30, 35, 39, 40, 40};
    // The loop below takes one entry for each new game plus level from 0 to 5. A changed maximum
    // stops the test here until the array is adjusted.
    ASSERT_EQ(GameBalancer::Instance()->GetMaxNewGamePlusLevel(), std::ssize(HeroLevels));
    // Casting to a reference throws if the location is not a mission, so no null check is needed.
    auto& lair = dynamic_cast<MissionLocation&>(LocationManager::Instance()->GetLocation(LocationID::BossArea8));
    for (AlchemistLabSkill* skill : AlchemistLab::Instance()->skills) skill->SkillResearched(true);
    HeroList party;
    for (const HeroID id :
         {HeroID::Xin, HeroID::Tom, HeroID::Aendia, HeroID::Melissa, HeroID::Aarga, HeroID::Ayabe, HeroID::Fulacks}) {
        party.push_back(HeroFactory::CreateHero(id, false));
        Castle::Instance()->AddRecruitedHero(party.back());
        for (const int itemID : {1001, 1001, 1004, 1007, 1008}) {
            // Each hero gets copies of his own, five in all with one item worn twice, and equips
            // them from the castle's inventory.
            Castle::Instance()->ItemInventory.push_back(ItemFactory::CreateItemCopy(itemID));
            ASSERT_TRUE(party.back()->EquipItem(Castle::Instance()->ItemInventory.back()));
        }
    }
    for (int level = 0; level < std::ssize(HeroLevels); ++level) {
        Castle::Instance()->NewGamePlusLevel = level;
        for (const auto& hero : party) {
            // The same heroes go through all the levels, which works because the listed hero
            // levels never fall.
            hero->SetLevel(HeroLevels.at(level));
            hero->GainSkills();
        }
        // Out of 200 battles 10 must be won, so a chance of about one in twenty is enough.
        int wins = 0;
        for (int battle = 0; battle < Battles; ++battle) {
            // Wounds and deaths must not carry over, or each battle would depend on the ones
            // before it. The enemies are created anew for the same reason.
            for (const auto& hero : party) hero->ReviveAndHealFull();
            wins += Battle().SimulateBattle(&lair, party, EnemyFactory::GetEnemies(lair.defaultEnemies)).heroesWon;
        }
        // A defeat costs only time.
        EXPECT_GE(wins, Battles / 20) << "New game plus " << level;
    }
}

}  // namespace
}  // namespace tolvane

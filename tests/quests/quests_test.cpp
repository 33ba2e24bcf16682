/*
 * Plays out quest deeds and checks what the goals, the quest log, the tracked-quest display and
 * the dialogues make of them. Deeds come from taps in the game, from calls on the town's
 * singletons, or from events raised by hand where a real fight or forge would add nothing. Goals
 * built on the stack hear of deeds after AddListeners, while goals that read the state of the
 * world answer without it. Quests built here take effect with Init, so their fields are filled in
 * before that call. Restarts show what is saved, and the last test feeds broken text to the
 * readers.
 */
#include "buildings/blacksmith/blacksmith.h"
#include "buildings/hospital/hospital.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/lab/alchemist_lab_skill.h"
#include "buildings/tavern/tavern.h"
#include "engine/storage/save_store.h"
#include "heroes/hero/hero.h"
#include "heroes/hero/hero_factory.h"
#include "heroes/items/item_factory.h"
#include "missions/events/timed_event_mission.h"
#include "missions/locations/mission_location.h"
#include "missions/mission_fixture.h"
#include "play/game_test.h"
#include "quests/dialogue/dialogue_location.h"
#include "quests/dialogue/dialogue_view.h"
#include "quests/events_manager.h"
#include "quests/log/quest_hud.h"
#include "quests/log/quest_log_entry.h"
#include "quests/log/quest_log_view.h"
#include "quests/parts/deed_parts.h"
#include "quests/parts/delayed_parts.h"
#include "quests/parts/place_parts.h"
#include "quests/quest/quest_manager.h"
#include "quests/quest/quest_places.h"
#include "scenes/quests/dialogue_reader.h"
#include "scenes/quests/quest_reader.h"
#include "ui/navigation/view_stack.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

using enum ResourceType;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The helpers look the singletons and locations up at each call, so they stay usable after
// game.Restart() has built the game anew. A reference they gave out before a restart should not be
// used after it.
class QuestTest : public GameTest {
protected:
    // The result of the cast is dereferenced unchecked, so the id must belong to a mission
    // location.
    static MissionLocation& Mission(LocationID id) { return *QuestPlaces::As<MissionLocation>(id); }
    static ResourceDictionary& Wallet() { return Castle::Instance()->Resources; }
    static Quest& Authored(QuestID id) { return *QuestManager::Instance()->GetQuest(id); }
    // Stands in for a won battle without playing one. The state is set before the event is raised,
    // so that listeners which look at the mission find it beaten already.
    static void Beat(LocationID id) {
        Mission(id).SetMissionState(MissionState::Beaten);
        Mission(id).onBattleWon.Invoke();
    }
    static void Recruit(HeroID id) { Castle::Instance()->AddRecruitedHero(HeroFactory::CreateHero(id, true)); }
    // Beating the watch tower meets the goal of the starting quest, and the claim then collects
    // it. Until that is done the other quests do not start, so tests that need a quest of their
    // own running call this.
    static void ClaimFirstQuest() {
        Beat(LocationID::WatchTower);
        Authored(QuestID::Quest1Main).LogEntry->ClaimReward();
    }
    /// A quest of the test's own, with one goal that is not met.
    Quest& Make(QuestID id) {
        // The vector holds pointers, so the returned reference stays good when a later Make lets
        // the vector grow. Init is left to the caller, who sets prerequisites or swaps the goal
        // first.
        Quest& quest = *own.emplace_back(std::make_unique<Quest>());
        quest.ID = id;
        quest.Type = QuestIDExtensions::GetQuestType(id);
        quest.AddQuest(std::make_unique<FightQuestPart>());
        return quest;
    }

    // Members of the fixture are destroyed before its GameTest base, so these quests go before
    // what that base holds.
    std::vector<std::unique_ptr<Quest>> own;
    // The three members build on one another: settings takes the store and the store takes the
    // files, so they must be declared in this order.
    MemoryFiles scratch;
    SaveStore store{scratch, "password"};
    SaveSettings settings{store, "parts"};
};

// Follows one quest from a claim that comes too early, through the payment, to a restart. The
// claim is tried both by tap and by a direct Collect, to show that the second one pays nothing.
TEST_F(QuestTest, AClaimPaysEverythingOnceAndGoesOnToTheFollowUp) {
    Quest& first = Authored(QuestID::Quest1Main);
    // The rewards are replaced with known ones, so the sums below do not depend on the authored
    // quest.
    first.Resources = {Gold, 70};
    first.Items = {101};
    first.Potions = {{PotionType::InstantHeal, 2}};
    first.TrackQuest();
    // The goal is still open here, so the claim must leave the quest uncollected and the follow-up
    // unstarted.
    first.LogEntry->ClaimReward();
    EXPECT_FALSE(first.IsCollected()) << "it is not finished";
    EXPECT_FALSE(Authored(QuestID::Quest2Main).IsStarted());

    // Gold and potions are compared with these starting values. The inventory is checked for
    // exactly one item instead, which relies on its being empty at the start.
    const std::int64_t gold = Wallet()[Gold].Balance();
    const int potions = Castle::Instance()->CountPotions(PotionType::InstantHeal);
    Beat(LocationID::WatchTower);
    EXPECT_THAT(first.GetQuestDescription(false), testing::EndsWith("</s>\n"));
    game.Wait(6);
    game.Tap("TrackedQuest");
    game.Tap("ClaimQuest");
    // The tap has collected the quest already. Were this call to pay again, the wallet would show
    // gold + 140 instead of gold + 70.
    first.Collect();
    EXPECT_EQ(Wallet()[Gold].Balance(), gold + 70);
    EXPECT_EQ(Castle::Instance()->ItemInventory.size(), 1u);
    EXPECT_EQ(Castle::Instance()->CountPotions(PotionType::InstantHeal), potions + 2);
    EXPECT_EQ(QuestLogView::Instance()->SelectedQuestEntry()->GetQuest()->ID, QuestID::Quest2Main);

    // After loading, the collected quest has no row in the log, and the tracked quest is the
    // follow-up although the test itself tracked only the first one.
    game.Restart();
    EXPECT_TRUE(Authored(QuestID::Quest1Main).IsCollected());
    EXPECT_FALSE(Authored(QuestID::Quest1Main).LogEntry);
    EXPECT_EQ(QuestHUD::Instance()->TrackedQuest()->ID, QuestID::Quest2Main);
    EXPECT_FALSE(game.Shows("有新任务")) << "a start is announced only once";
}

// A row's text can come about in two ways: changed in place when the quest moves on, or written
// from scratch when the log is built. Both must give the same text, or a row would look different
// after a restart.
TEST_F(QuestTest, AnUpdateWritesTheRowAsTheLogBuildsIt) {
    // The row is fetched through the quest each time, since the restart replaces the log entry and
    // its text.
    const auto row = [] { return Authored(QuestID::Quest1Main).LogEntry->questDescriptionText->GetText(); };
    ASSERT_THAT(row(), HasSubstr("【主线】"));
    Beat(LocationID::WatchTower);
    const std::string updated = row();
    EXPECT_THAT(updated, HasSubstr("</s>"));
    game.Restart();
    EXPECT_EQ(updated, row()) << "the log is built anew at a start";
}

TEST_F(QuestTest, ASavedTrackedQuestWithoutARowIsDropped) {
    // This quest has not started, so the log has no row for it. The restart must then leave
    // nothing tracked and hide the display, rather than point at a missing row.
    QuestHUD::Instance()->LoadTrackedQuest(QuestID::Quest3Main);
    game.Restart();
    EXPECT_FALSE(QuestHUD::Instance()->TrackedQuest());
    EXPECT_FALSE(QuestHUD::Instance()->IsActiveInScene());
}

// Gives five quests different prerequisites, meets these one after another, and checks which
// quests start and in what order their rows stand.
TEST_F(QuestTest, QuestsWaitForTheirPrerequisitesAndStandInOrder) {
    Quest& task = Make(QuestID::Quest1Task);
    Quest& side = Make(QuestID::Quest1Side);
    side.PrerequisiteLocationID = LocationID::Castle;
    // The castle begins at level 1, so the first free upgrade below brings it to 2, which is not
    // enough, and the second one to 3.
    side.PrerequisiteRequiredLevel = 3;
    Quest& main = Make(QuestID::Quest3Main);
    main.PrerequisiteLocationID = LocationID::WatchTowerEast;
    Quest& later = Make(QuestID::Quest2Side);
    // The rebirth condition does not hold in this game. Such a quest counts as collected right
    // after Init and gets no row, so it is not left waiting.
    later.PrerequisiteRequiredRebirth = {1, -1};
    Quest& bought = Make(QuestID::Quest3Side);
    bought.PrerequisiteLocationID = LocationID::Hospital;
    bought.PrerequisiteRequiredLevel = 1;
    // Init comes after the prerequisites are set, and by then the whole set of quests exists.
    for (const auto& quest : own) quest->Init();
    EXPECT_FALSE(task.IsStarted()) << "the starting quest gates all";
    EXPECT_TRUE(later.IsCollected());

    ClaimFirstQuest();
    Castle::Instance()->FreeUpgrade(false);
    EXPECT_TRUE(task.IsStarted());
    EXPECT_FALSE(side.IsStarted() || main.IsStarted() || bought.IsStarted() || later.LogEntry);
    // The exact price is deposited first so that the purchase can go through.
    Wallet().Deposit(*Hospital::Instance()->GetPurchaseCost(), true);
    Hospital::Instance()->Purchase();
    EXPECT_TRUE(bought.IsStarted()) << "a purchase is the building's first level";
    Castle::Instance()->FreeUpgrade(false);
    Beat(LocationID::WatchTowerEast);
    const auto row = [](const Quest& quest) { return quest.LogEntry->GetObject().SiblingIndex(); };
    // The rows follow the kind of quest, not the order of starting: the task started first and the
    // main quest last, yet main stands above side and side above task.
    EXPECT_LT(row(main), row(side));
    EXPECT_LT(row(side), row(task));
}

// A won fight arrives together with a function that tells whether its replay has been seen. The
// part holds the fight back until that function returns true. A save cannot hold the function, so
// it stores the number of waiting fights, and loading counts them at once.
TEST_F(QuestTest, AFightCountsAfterItsReplayOrAfterALoad) {
    FightQuestPart part;
    part.numberOfFights = 2;
    part.AddListeners();
    bool replayOver = false;
    const auto win = [](std::function<bool()> seen) {
        EventsManager::Instance()->OnFightBeatenWithDelay.Invoke(Mission(LocationID::WatchTower), std::move(seen));
    };
    // The replay is still running, so the fight stays pending and the step is 0. The function
    // reads replayOver by reference, so setting the flag later releases this fight.
    win([&] { return replayOver; });
    game.Wait(1);
    EXPECT_EQ(part.GetStep(), 0);

    part.Save(QuestID::Quest4Side, 2, settings);
    // The key is made of the quest's number and the index of the part, 1003 and 2 here. The value
    // is the one fight that is still waiting.
    EXPECT_EQ(settings.Read("Quest1003Part2:NumberOfDelayedFightsBeaten", 0), 1);
    FightQuestPart loaded;
    loaded.Load(QuestID::Quest4Side, 2, settings);
    EXPECT_EQ(loaded.GetStep(), 1);

    // Two fights whose replays are over bring the step to 2, the number asked for. The first fight
    // is dropped at that moment, so the step stays at 2 instead of reaching 3 when its replay
    // ends.
    win([] { return true; });
    win([] { return true; });
    game.Wait(1);
    replayOver = true;
    game.Wait(1);
    EXPECT_EQ(part.GetStep(), 2) << "finishing drops what was pending";
    EXPECT_EQ(part.PendingCount(), 0);
}

// Tom is recruited before either part exists. The part that leaves out earlier recruits starts at
// 0 and reaches 1 with Xin, while the other reads the heroes present and reports 2 without
// listening to anything.
TEST_F(QuestTest, OnlyRecruitsCountAsRecruits) {
    Recruit(HeroID::Tom);
    RecruitHeroQuestPart counting, total;
    counting.countAlreadyRecruitedHeroes = false;
    counting.AddListeners();
    // Upgrades are news from the town too, and must not be mistaken for a recruit.
    Castle::Instance()->FreeUpgrade(false);
    Tavern::Instance()->FreeUpgrade(false);
    EXPECT_EQ(counting.GetStep(), 0);
    Recruit(HeroID::Xin);
    EXPECT_EQ(counting.GetStep(), 1);
    EXPECT_EQ(total.GetStep(), 2);
}

TEST_F(QuestTest, ForgeAndRoulettePartsCountOnlyWhatFits) {
    // Items of levels 2, 3 and 4 are forged against a required level of 3. Any level counts three
    // of them, the specific level one, and above or equal two, namely 3 and 4.
    for (const auto& [mode, expected] : {std::pair(ForgeQuestType::AnyLevel, 3),
                                         {ForgeQuestType::SpecificLevel, 1},
                                         {ForgeQuestType::AboveOrEqualLevel, 2}}) {
        ForgeQuestPart part;
        part.questType = mode;
        part.requiredForgeLevel = 3;
        part.AddListeners();
        for (int level : {2, 3, 4})
            Blacksmith::Instance()->OnForgeFinished.Invoke(*ItemFactory::GetRandomItemCopy(level));
        EXPECT_EQ(part.GetStep(), expected) << EnumName(mode);
    }
    RouletteQuestPart spins;
    spins.useSpecificChestType = true;
    spins.chestType = ChestType::Epic;
    spins.AddListeners();
    // Each chest type is spun once, so a step of 1 means that Epic alone was counted.
    for (ChestType type : EnumValues<ChestType>()) EventsManager::Instance()->OnChestRoulette.Invoke(type);
    EXPECT_EQ(spins.GetStep(), 1);
}

// Tapping the site is not enough to meet the goal. The part wants level 1, which the site reaches
// when the player confirms with Exploit.
TEST_F(QuestTest, ExploitingASiteFinishesTheQuestThatAsksForItsFirstLevel) {
    ClaimFirstQuest();
    Quest& quest = Make(QuestID::Quest1Side);
    auto part = std::make_unique<BuildingQuestPart>();
    part->locationID = LocationID::SawMill1;
    part->requiredLevel = 1;
    // Takes the place of the fight goal that Make put in. This is done before Init, so the quest
    // begins with the building goal alone.
    quest.QuestParts.front() = std::move(part);
    quest.Init();
    game.Tap("SawMill1");
    EXPECT_FALSE(quest.IsFinished());
    game.Tap("Exploit");
    EXPECT_TRUE(quest.IsFinished());
}

// Compares three ways of counting research: the total including earlier skills, those researched
// from now on, and one named skill.
TEST_F(QuestTest, ResearchCountsInTotalFromNowOnOrForOneSkill) {
    AlchemistLab& lab = *AlchemistLab::Instance();
    const auto research = [&](int id) {
        lab.GetSkillFromID(id)->PurchaseSkill();
        // The time away is one second longer than the research takes, and the short wait
        // afterwards lets the game act on it.
        game.Away(lab.GetSkillFromID(id)->SecondsToResearch() + 1);
        game.Wait(1);
    };
    lab.FreeUpgrade(false);
    Wallet().Deposit({Gold, 1'000'000}, true);
    // Researched before the parts exist: the total counts this skill, the part that counts from
    // now on does not.
    research(1);

    AlchemistSkillQuestPart total, fromNow, one;
    total.numberOfSkills = 3;
    fromNow.questType = AlchemistSkillQuestType::Differential;
    fromNow.numberOfSkills = 99;
    one.questType = AlchemistSkillQuestType::Specific;
    one.skillID = 11;
    std::vector<const QuestPart*> finished;
    for (AlchemistSkillQuestPart* part : {&total, &fromNow, &one}) {
        // This listener is added before the part starts to listen, so a finish reported during
        // AddListeners would be recorded as well. The list also keeps the order of the finishes.
        part->OnFinished.AddListener(part, [&finished, part] { finished.push_back(part); });
        part->AddListeners();
    }
    research(6);
    // Skills 1 and 6 make a total of 2. One of them is new, and neither is skill 11.
    EXPECT_EQ(std::tuple(total.GetStep(), fromNow.GetStep(), one.GetStep()), std::tuple(2, 1, 0));
    EXPECT_TRUE(finished.empty());
    research(11);
    // Skill 11 brings the total to 3 and is also the named skill, so one piece of research
    // finishes two parts. The third part still wants 99.
    EXPECT_THAT(finished, testing::ElementsAre(&total, &one));

    // Marks the remaining skills as restored ones. The step stays at 2, yet the part with the goal
    // of 99 is finished, because otherwise it could not be met any more.
    for (AlchemistLabSkill* skill : lab.skills) {
        if (!skill->Researched()) skill->SkillResearched(true);
    }
    EXPECT_EQ(fromNow.GetStep(), 2) << "a skill restored from a save is no deed";
    EXPECT_TRUE(fromNow.IsFinished()) << "nothing is left to research";
}

using MissionQuestTest = MissionTest;

// Wins the same event twice with a real hero and replay. The win is counted after the replay, and
// the part has a place to show only while one of its events is on the map.
TEST_F(MissionQuestTest, ATimedEventCountsEachTimeItsReplayEnds) {
    ConquerAllBut({LocationID::BrokenWagon1});
    Recruit(HeroID::Xin, Veteran);
    auto& wagon = Mission<TimedEventMission>(LocationID::BrokenWagon1);
    EventMissionQuestPart part;
    part.eligibleLocations = {LocationID::BrokenWagon2, LocationID::BrokenWagon1};
    part.requiredTimesBeaten = 2;
    part.AddListeners();
    game.frameSeconds = 0.25;
    for (int won = 0; won < 2; ++won) {
        EXPECT_FALSE(part.GetAccurateLocation()) << "no event is on the map";
        wagon.Enable();
        // BrokenWagon2 is listed first but has not been enabled, so the part points at
        // BrokenWagon1.
        EXPECT_EQ(*part.GetAccurateLocation(), wagon.GetSpritesBoundsCenter());
        Send({HeroID::Xin}, LocationID::BrokenWagon1);
        ASSERT_TRUE(WaitForReplay(LocationID::BrokenWagon1));
        // With the replay reached but not over, the step still shows the earlier wins: 0 in the
        // first round and 1 in the second.
        EXPECT_EQ(part.GetStep(), won);
        // The next round sends the same hero, so everyone has to be back first. By then the win
        // has been counted, as the next round's check of the step shows.
        ASSERT_TRUE(WaitUntilEveryoneIsHome());
    }
    EXPECT_TRUE(part.IsFinished());
}

TEST_F(MissionQuestTest, AChestGoalIsMetOnceNoChestIsLeft) {
    // Nothing is counted here: the part is const and has no listeners, and works out its answer
    // from the chests left in the world.
    const ChestQuestPart part;
    ConquerAllBut({LocationID::Chest1Area1});
    EXPECT_FALSE(part.IsFinished());
    Conquer({LocationID::Chest1Area1});
    EXPECT_TRUE(part.IsFinished());
}

// Without a hero id the part accepts whichever hero has the level, so Tom at level 3 finishes it.
// The part that names Xin stays at step 0, since she is not among the recruits.
TEST_F(QuestTest, AHeroWhoIsNotRecruitedStandsAtStepZero) {
    HeroLevelQuestPart any, xin;
    xin.heroID = HeroID::Xin;
    any.requiredLevel = xin.requiredLevel = 3;
    EXPECT_EQ(any.GetStep(), 0);
    Recruit(HeroID::Tom);
    Castle::Instance()->FindHero(HeroID::Tom)->SetLevel(3);
    EXPECT_TRUE(any.IsFinished());
    EXPECT_FALSE(xin.IsFinished());
    EXPECT_EQ(xin.GetStep(), 0);
}

TEST_F(QuestTest, ConquestPointsAtTheFirstPlaceStillStanding) {
    ConquerLocationQuestPart part;
    part.locationsToConquer = {LocationID::GoblinLair1, LocationID::GoblinLair2};
    Beat(LocationID::GoblinLair1);
    EXPECT_TRUE(part.IsFinished());
    // One beaten place of the two was enough until now. The answer is worked out at each call, so
    // the same part becomes unfinished as soon as both are asked for.
    part.requireAllLocationsConquered = true;
    EXPECT_FALSE(part.IsFinished());
    EXPECT_EQ(*part.GetAccurateLocation(), Mission(LocationID::GoblinLair2).GetSpritesBoundsCenter());
}

// The quest takes its place from the first open goal that has one. If no open goal has a place, a
// finished goal that has one is used instead.
TEST_F(QuestTest, TheMagnifierLooksForTheFirstGoalStillOpenThatHasAPlace) {
    // B: the castle at its first level, done from the start; W: a fight still open; F: a goal without a place.
    const auto part = [](char kind) -> std::unique_ptr<QuestPart> {
        if (kind == 'F') return std::make_unique<FightQuestPart>();
        if (kind == 'W') {
            auto fight = std::make_unique<ConquerLocationQuestPart>();
            fight->locationsToConquer = {LocationID::WatchTowerSouth};
            return fight;
        }
        auto building = std::make_unique<BuildingQuestPart>();
        building->locationID = LocationID::Castle;
        building->requiredLevel = 1;
        return building;
    };
    // The number is the index of the expected goal. In BW the castle is done, so 1; in FBW the
    // first goal has no place and the second is done, so 2; in BF the open goal has no place, so
    // the finished castle at 0 serves; in WB the open fight stands first.
    for (const auto& [parts, target] : {std::pair{"BW", 1}, {"FBW", 2}, {"BF", 0}, {"WB", 0}}) {
        Quest quest;
        for (const char* kind = parts; *kind; ++kind) quest.AddQuest(part(*kind));
        const QuestPart& expected = *quest.QuestParts[target];
        EXPECT_EQ(quest.GetAccurateLocation().Value(), expected.GetAccurateLocation().Value()) << parts;
        EXPECT_EQ(quest.GetCenterOfLocations().Value(), expected.GetCenterOfLocations().Value()) << parts;
    }
}

// A part that counts income adds up deposits and leaves withdrawals out: 60 and 40 make 100,
// although 30 was spent in between and the balance rose by only 70.
TEST_F(QuestTest, IncomeIgnoresSpendingAndHugeAmountsSaturate) {
    CollectResourcesQuestPart part;
    part.collectType = CollectResourcesQuestType::Differential;
    part.resourcesToCollect = {Gold, 100};
    int shown = 0;
    part.OnUpdated.AddListener(&part, [&] { shown = part.GetStep(); });
    part.AddListeners();
    Wallet().Deposit({Gold, 60}, true);
    Wallet().Withdraw({Gold, 30});
    EXPECT_FALSE(part.IsFinished());
    Wallet().Deposit({Gold, 40}, true);
    EXPECT_TRUE(part.IsFinished());
    EXPECT_EQ(shown, 100);

    // Goal and income are both beyond the range of int, so step and steps each stop at its largest
    // value. Although the two look equal, the part is unfinished, since 5'000'000'000 more is
    // still short of the goal; finishing must not be judged by the clamped numbers.
    part.resourcesToCollect = {Gold, 6'000'000'000};
    Wallet().Deposit({Gold, 5'000'000'000}, true);
    EXPECT_EQ(part.GetStep(), std::numeric_limits<int>::max());
    EXPECT_EQ(part.GetSteps(), std::numeric_limits<int>::max());
    EXPECT_FALSE(part.IsFinished());
}

TEST_F(QuestTest, ADialogueSkipsPagesFollowsChoicesAndCompletesHoweverItEnds) {
    // Gives the location five pages, numbered from 0. Page 1 is hidden in a first game, page 2 has
    // a choice that jumps to the label on page 4, and page 3 is passed over by that jump.
    ReadDialogues(YamlNode::Parse(R"(
dialogues:
  - location: Marid
    pages:
      - {text: Quests/Title, speaker: speakers/marid}
      - {text: Quests/Title, new_game_plus: {min: 1}}
      - text: Quests/Title
        choices: [{text: Quests/Claim, do: [open_game_page, {jump: end}]}]
      - {text: Quests/Title}
      - {text: Quests/Title, label: end}
)"),
                  StoryReferences());
    // Looked up at each use, because the last check comes after a restart.
    const auto marid = [] { return QuestPlaces::As<DialogueLocation>(LocationID::Marid); };
    const DialogueView& view = *DialogueView::Instance();
    marid()->OpenDialogueView();
    game.Wait(1);
    EXPECT_TRUE(marid()->DialogueStarted());
    // Next passes from page 0 over the hidden page to page 2. After the step back and a tap on the
    // page itself the view stands at 2 too, for there a choice has to be made.
    game.Tap("Next");
    game.Tap("Back");
    game.Tap(Vec2(270, 200));
    EXPECT_EQ(view.CurrentDialogueIndex(), 2) << "hidden pages are skipped forwards, and choices wait for an answer";
    game.Tap("Choice:0");
    EXPECT_EQ(view.CurrentDialogueIndex(), 4);
    // The last page has no Next, and reaching it does not complete the dialogue. The tap that
    // closes it does.
    EXPECT_FALSE(game.CanTap("Next") || marid()->DialogueCompleted());
    game.Tap(Vec2(270, 200));
    EXPECT_TRUE(marid()->DialogueCompleted());
    EXPECT_FALSE(ViewStack::Instance()->ShowingView());

    DialogueLocationQuestPart part;
    part.locationID = LocationID::Marid;
    part.questType = DialogueLocationQuestType::Completed;
    part.AddListeners();
    // The dialogue was completed earlier, but this part waits for a completion after it began to
    // listen. Leaving with Back in the middle counts as one.
    EXPECT_FALSE(part.IsFinished());
    marid()->OpenDialogueView();
    game.Back();
    EXPECT_TRUE(part.IsFinished());

    game.Restart();
    EXPECT_TRUE(marid()->DialogueCompleted());
}

// Each broken entry must be refused with a message that names its file and line as well as the
// mistake, so that whoever writes the data can find it.
TEST_F(QuestTest, TheReadersRefuseBrokenReferencesWithTheirLine) {
    const StoryReferences references;
    const std::pair<const char*, const char*> quests[] = {
        {"{id: Quest2Main, after: [Quest9Side], parts: []}", "unknown quest 'Quest9Side'"},
        {"{id: Quest2Main, after: [Quest2Main], parts: []}", "a circle"},
        {"{id: Quest1Main, parts: []}", "Quest1Main is there twice"},
        {"{id: Quest2Main, parts: [], reward: {items: [7]}}", "unknown item 7"},
        {"{id: Quest2Main, parts: [], colour: red}", "colour"},
        {"{id: Quest2Main, parts: [{kind: Building, location: Moon, level: 1}]}", "'Moon'"},
        {"{id: Quest2Main, parts: [{kind: ConquerLocation, locations: [Castle]}]}", "'Castle' is not a mission"},
        {"{id: Quest1Weekly, story: true, parts: []}", "unknown term 'Quests/Story/Quest1Weekly'"},
    };
    for (const auto& [quest, complaint] : quests) {
        const std::string text =
            std::string("starting_quest: Quest1Main\nmain:\n  - {id: Quest1Main, parts: []}\n  - ") + quest;
        // A manager per case, so that quests read in one case cannot count as duplicates in the
        // next.
        QuestManager manager;
        EXPECT_THAT([&] { ReadQuests(YamlNode::Parse(text, "q.yaml"), references, manager); },
                    ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("q.yaml:4"), HasSubstr(complaint))));
    }
    const std::pair<const char*, const char*> pages[] = {
        {"{text: No/Such}", "unknown term"},
        {"{text: Quests/Title, choices: [{text: Quests/Title, do: [dance]}]}", "unknown action 'dance'"},
        {"{text: Quests/Title, choices: [{text: Quests/Title, do: [{jump: x}]}]}", "unknown page 'x'"},
    };
    for (const auto& [page, complaint] : pages) {
        const std::string text = std::string("dialogues:\n  - location: Marid\n    pages:\n      - ") + page;
        EXPECT_THAT([&] { ReadDialogues(YamlNode::Parse(text, "d.yaml"), references); },
                    ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("d.yaml:4"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace tolvane

/*
 * Tests that play the game against a disk held in memory and check what its saves leave there and
 * what the next start makes of them. `disk.contents` maps file names to bytes, so a test can copy,
 * damage or compare whole files, and `disk.failWhen` makes chosen operations fail. `SavingTest`
 * also opens that disk through its own store, which lets a test change single keys while the game
 * is closed. The usual order is to earn gold, quit, alter the files, start again and look at the
 * gold, which begins at 100 in a new game. Quitting saves, whereas killing the game does not.
 */
#include <filesystem>
#include <fstream>

#include "build_settings.h"
#include "buildings/tavern/tavern.h"
#include "core/foundation/data_folder.h"
#include "core/foundation/prefab_manager.h"
#include "core/saving/persistence.h"
#include "core/saving/player_data.h"
#include "core/startup/game_initializer.h"
#include "engine/scene/runtime.h"
#include "engine/storage/save_store.h"
#include "heroes/hero/hero_id.h"
#include "heroes/items/item.h"
#include "play/game_test.h"
#include "scenes/main_content.h"
#include "support/temporary_folder.h"
#include "ui/localization/localization.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SavingTest : public GameTest {
protected:
    static std::int64_t Gold() { return Castle::Instance()->Resources[ResourceType::Gold].Balance(); }
    static void Earn(std::int64_t gold) { Castle::Instance()->Resources.Deposit({ResourceType::Gold, gold}, true); }
    static Persistence& Saves() { return *Persistence::Instance(); }

    bool ShowsError(std::string_view term, const Localization::Parameters& parameters = {}) {
        return game.Shows(Localization::Translate(term, {}, false, {}, true, parameters));
    }
    /// The files are named whole, and the disk of these tests has no folders.
    bool ShowsLoadingError() { return ShowsError("CriticalErrors/Loading", {{"FILES", "fds_0\nfds_0.bac"}}); }
    void ExpectErrors() { EXPECT_THAT(game.TakeErrors(), Not(IsEmpty())); }

    /// Leaves a backup with 101 gold and a main file with 111.
    void QuitWithAnOlderBackup() {
        // The first save holds 100 + 1 = 101 gold. Quitting then saves 111, and a successful save
        // leaves main file and backup alike, so the older bytes are put back as the backup only
        // after the quit.
        Earn(1);
        Saves().SaveIgnoringCooldown();
        const std::string older = disk.contents["fds_0"];
        Earn(10);
        game.Quit();
        disk.contents["fds_0.bac"] = older;
    }

    // Uses the game's own password, so files written here pass as the game's. It must stay
    // declared before `mainFile`, which is built from it, because members are initialised in order
    // of declaration.
    SaveStore store{disk, std::string(build_settings::SavePassword)};
    SaveSettings mainFile{store, "fds_0", SaveLocation::File};
};

TEST_F(SavingTest, OnlyPausingAndQuittingIgnoreTheCooldown) {
    EXPECT_FALSE(Saves().Save());
    game.Wait(5);
    EXPECT_TRUE(Saves().Save());
    Earn(1);
    // Refused, so the 101 gold is only in memory here; finding it after the restart shows that
    // quitting saved it.
    EXPECT_FALSE(Saves().Save());
    game.Restart();
    EXPECT_EQ(Gold(), 101);

    Earn(1);
    // Killing the game writes nothing, so the 102 gold found afterwards must have been saved on
    // going away.
    game.Away(1);
    game.Kill();
    game.Start();
    EXPECT_EQ(Gold(), 102);
}

TEST_F(SavingTest, PlayedTimeCountsWhileTheGameRunsAndTheVersionIsTheWriters) {
    const auto played = [this] { return mainFile.Read("PlayerData:TotalPlayedTime", -1.0); };
    game.Wait(6);
    ASSERT_TRUE(Saves().Save());
    const double first = played();
    game.Wait(10);
    ASSERT_TRUE(Saves().Save());
    EXPECT_NEAR(played() - first, 10, 0.1);

    game.Quit();
    const double beforeClosing = played();
    // Stands in for a save by another version. Loading has to keep "0.9" readable, and only the
    // next save may replace it with the running version. The deleted key checks that a save
    // without the list loads as an empty one.
    mainFile.Write("PlayerData:LastSaveVersion", std::string("0.9"));
    mainFile.DeleteKey("PlayerData:RedeemedCodes");
    game.clock.Advance(TimeSpan::FromHours(5));
    game.Start();
    EXPECT_EQ(*PlayerData::LastSaveVersion, "0.9");
    EXPECT_THAT(PlayerData::Instance()->RedeemedCodes, IsEmpty());
    game.Wait(6);
    ASSERT_TRUE(Saves().Save());
    // Starting takes a moment of its own; the hours while the game was closed are not played.
    EXPECT_THAT(played() - beforeClosing, testing::AllOf(testing::Ge(6), testing::Lt(10)));
    EXPECT_EQ(mainFile.Read<std::string>("PlayerData:LastSaveVersion"), build_settings::Version);
}

// A save straight after starting is normally refused. With the clock an hour back, a plain
// subtraction would give about -3600 seconds since the last one and keep refusing until the clock
// had caught up.
TEST_F(SavingTest, AClockSetBackDoesNotHoldUpSaving) {
    game.clock.Advance(TimeSpan::FromHours(-1));
    EXPECT_TRUE(Saves().Save());
}

TEST_F(SavingTest, SavesByItselfEveryFiveMinutes) {
    game.frameSeconds = 0.25;
    // The two waits end at 295 and 305 seconds, on either side of the 300, which leaves room for
    // the time that starting takes.
    game.Wait(295);
    EXPECT_FALSE(disk.contents.contains("fds_0"));
    game.Wait(10);
    EXPECT_TRUE(disk.contents.contains("fds_0"));
}

TEST_F(SavingTest, QuittingBeforeStartUpHasRunLeavesTheSaveAlone) {
    Earn(1);
    game.Quit();
    const auto before = disk.contents;
    // Quits in the first frame that has a `GameInitializer`, before loading is done. A save at
    // that point would put an unloaded state over the 101 gold.
    game.afterFrame = [] {
        if (GameInitializer::Instance()) Runtime::Get().Quit();
    };
    EXPECT_ANY_THROW(game.Start());
    EXPECT_TRUE(disk.contents == before);
}

TEST_F(SavingTest, TriesThreeTimesAndThenGivesUpForGood) {
    int failuresLeft = 2;
    disk.failWhen = [&](MemoryFiles::Operation operation, const std::string& name) {
        // The counter falls only for writes of the main file, since `&&` stops at the first false
        // test. From 2 it fails two writes and lets the third through.
        return operation == MemoryFiles::Operation::Write && name == "fds_0" && failuresLeft-- > 0;
    };
    EXPECT_TRUE(Saves().SaveIgnoringCooldown());
    EXPECT_EQ(disk.contents.at("fds_0"), disk.contents.at("fds_0.bac"));

    const std::string before = disk.contents.at("fds_0");
    // Three failures use up every attempt. A fourth write would succeed, so the unchanged file
    // after the tap on Quit proves that none was tried.
    failuresLeft = 3;
    EXPECT_FALSE(Saves().SaveIgnoringCooldown());
    game.Wait(1);
    EXPECT_TRUE(ShowsError("CriticalErrors/Saving"));
    game.Tap("Quit");
    EXPECT_EQ(game.ExitCode(), 1);
    EXPECT_TRUE(disk.contents.at("fds_0") == before);
    EXPECT_THAT(game.TakeErrors(), Contains(testing::MatchesRegex("Failed To Save.*See /.*/tolvane/tolvane\\.log")));
}

TEST_F(SavingTest, WhicheverOperationFailsTheNextStartFindsTheOldGameOrTheNew) {
    game.frameSeconds = 0.25;
    // A new game has preferences to write as well.
    game.Restart();
    // A save without failures counts the operations, and the loop then fails each of them in turn,
    // once and for good. A save that took more operations than this one would leave its last ones
    // untested.
    const int before = disk.OperationCount();
    ASSERT_TRUE(Saves().SaveIgnoringCooldown());
    const int operations = disk.OperationCount() - before;

    for (int skip = 0; skip < operations; ++skip) {
        for (const bool forGood : {false, true}) {
            SCOPED_TRACE(testing::Message() << "operation " << skip << (forGood ? " for good" : " once"));
            const std::int64_t old = Gold();
            Earn(1);
            forGood ? disk.FailForGood(skip) : disk.FailOnce(skip);
            const bool saved = Saves().SaveIgnoringCooldown();
            EXPECT_EQ(saved, !forGood);
            game.Kill();
            // Drops the errors of the failed save, so that the check at the end of the round sees
            // only those of the next start.
            game.TakeErrors();

            disk.StopFailing();
            game.Start();
            // With 100 gold before, a save that reported success must load as 101. One that
            // reported failure may load as 100 or 101, since the failure can come after the new
            // game has reached the disk.
            EXPECT_THAT(Gold(), testing::AnyOf(old + 1, saved ? old + 1 : old));
            EXPECT_TRUE(store.VerifyFile(SaveSettings(store, "fds_0.bac")));
            EXPECT_THAT(game.TakeErrors(), IsEmpty());
        }
    }
}

TEST_F(SavingTest, ADamagedMainFileLoadsItsBackup) {
    QuitWithAnOlderBackup();
    // Flips one bit and keeps the file's length, so only a check of the content can notice it.
    disk.contents["fds_0"].back() ^= 1;
    game.Start();
    EXPECT_EQ(Gold(), 101);
    ExpectErrors();
}

TEST_F(SavingTest, AMainFileThatFailsHalfwayLeavesNothingBehind) {
    QuitWithAnOlderBackup();
    // The idle stamp is read long after the castle's wallet.
    mainFile.Write("ad77365c-1e10-477b-8c1c-cc1d8bd24ff1LocalSaveTime", "no time");
    // If anything of the rejected file stayed in memory, the save made by the restart below would
    // write this key out again.
    mainFile.Write("OnlyInTheBadFile", true);
    game.Start();
    EXPECT_TRUE(GameInitializer::Instance()->LoadingComplete());
    EXPECT_EQ(Gold(), 101);
    EXPECT_TRUE(game.CanTap("Castle"));
    ExpectErrors();

    game.Restart();
    EXPECT_EQ(Gold(), 101);
    EXPECT_FALSE(mainFile.KeyExists("OnlyInTheBadFile"));
}

TEST_F(SavingTest, AMainFileOfAnImpossibleLevelLoadsItsBackup) {
    // Asked for while the castle still exists, as the next call quits the game. The 99 is a
    // well-formed number, so the file is turned down for its value and not for its format.
    const std::string key = Castle::Instance()->MakeKey("NG+");
    QuitWithAnOlderBackup();
    mainFile.Write(key, 99);
    game.Start();
    EXPECT_EQ(Gold(), 101);
    ExpectErrors();
}

TEST_F(SavingTest, ExtremeBuildingLevelsOverflowNothing) {
    Castle::Instance()->SetBuildingLevel(std::numeric_limits<int>::min());
    Tavern::Instance()->SetBuildingLevel(std::numeric_limits<int>::max());
    game.Restart();
    EXPECT_EQ(Castle::Instance()->BuildingLevel(), 0);
    EXPECT_GT(Tavern::Instance()->MaxNumberOfHeroes(), 0);
}

TEST_F(SavingTest, HeroesAndItemsThatTheTablesNoLongerHoldAreSkipped) {
    Earn(1);
    const std::string castle = Castle::Instance()->MakeKey("");
    game.Quit();
    // The unknown 9999 comes first in both lists, so a size of 1 shows that loading carries on
    // past it to the known entry.
    mainFile.Write(castle + "Heroes", std::vector{HeroID{9999}, HeroID::Xin});
    mainFile.Write(castle + "ItemInventory", std::vector<ItemSave>{{9999}, {101}});
    game.Start();
    EXPECT_EQ(Gold(), 101);
    EXPECT_EQ(Castle::Instance()->RecruitedHeroes().size(), 1);
    EXPECT_EQ(Castle::Instance()->ItemInventory.size(), 1);
}

TEST_F(SavingTest, TwoDamagedFilesStopTheGameAndStayUntouched) {
    game.Quit();
    // The two files fail in different ways: the main file is readable but holds a value of the
    // wrong kind, while the backup is no save at all.
    mainFile.Write("PlayerData:PlayerID", "no id");
    disk.contents["fds_0.bac"] = "rubbish";
    const auto before = disk.contents;
    game.Start();
    EXPECT_TRUE(ShowsLoadingError());
    EXPECT_FALSE(GameInitializer::Instance()->LoadingComplete());

    // Going away and quitting both save without regard to the cooldown, so these are the moments
    // at which the files could be overwritten.
    game.Away(600);
    game.Wait(1);
    game.Tap("Quit");
    EXPECT_EQ(game.ExitCode(), 1);
    EXPECT_TRUE(disk.contents == before);
    ExpectErrors();
}

// A quit by the window, which a desktop's close button or a shutdown asks for, as the button's does.
TEST_F(SavingTest, AGameThatCouldNotLoadEndsAsAFailureAndSaysWhyHoweverItCloses) {
    game.Quit();
    disk.contents["fds_0"] = disk.contents["fds_0.bac"] = "rubbish";
    game.Start();
    EXPECT_TRUE(ShowsLoadingError());
    EXPECT_THAT(game.TakeErrors(),
                Contains("Neither your saved game nor its backup could be read. These files have been left as they "
                         "are: fds_0, fds_0.bac"));
    game.Quit();
    EXPECT_EQ(game.ExitCode(), 1);
}

TEST_F(SavingTest, ADiskThatCannotBeSearchedDoesNotStartANewGame) {
    game.Quit();
    // Fails every operation on the save files, so the game cannot tell whether they exist. Taking
    // that for "no save" would begin a new game whose saves replace the old one.
    disk.failWhen = [](auto, const std::string& name) { return name.starts_with("fds_"); };
    game.Start();
    EXPECT_TRUE(ShowsLoadingError());
    ExpectErrors();
}

TEST_F(SavingTest, TheHighestLevelIsLoadedAndOnlyItsMainFileClearsTheLowerOnes) {
    Saves().SaveIgnoringCooldown();
    Castle::Instance()->NewGamePlusLevel = 2;
    game.Quit();
    // The level picks the file, so quitting at level 2 wrote `fds_2` beside the older `fds_0`.
    // With only the backup of level 2 left, the lower files have to stay.
    disk.contents.erase("fds_2");
    game.Start();
    EXPECT_EQ(Castle::Instance()->NewGamePlusLevel, 2);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("File not found: fds_2")));
    EXPECT_TRUE(disk.contents.contains("fds_0"));

    // Quitting writes `fds_2` anew, so this start finds a main file and the lower ones may go.
    game.Restart();
    EXPECT_FALSE(disk.contents.contains("fds_0") || disk.contents.contains("fds_0.bac"));
}

TEST_F(SavingTest, AfterABadTableNothingIsWrittenOrDeleted) {
    Saves().SaveIgnoringCooldown();
    Castle::Instance()->NewGamePlusLevel = 1;
    game.Quit();
    const auto before = disk.contents;

    const TemporaryFolder data;
    const std::filesystem::path folder = data.Path();
    std::filesystem::copy(TOLVANE_DATA_DIR, folder, std::filesystem::copy_options::recursive);
    // The very last cell to be read, so that the save still loads.
    std::ofstream(folder / "balancing/tolvane - balancing misc.csv", std::ios::app) << "\n99,fast\n";
    game.options.launch.dataFolder = folder;
    game.Start();
    EXPECT_TRUE(ShowsError("CriticalErrors/Balancing"));
    EXPECT_EQ(Castle::Instance()->NewGamePlusLevel, 1);
    // Outlasts the cooldown, so that the refusal below comes from the bad table.
    game.Wait(6);
    EXPECT_FALSE(Saves().Save());
    game.Away(60);
    game.Quit();
    EXPECT_TRUE(disk.contents == before);
    ExpectErrors();
}

TEST_F(SavingTest, ATableMissingFromWhatWasReadAheadStopsTheGameAsWhenItIsReadThen) {
    Saves().SaveIgnoringCooldown();
    game.Quit();
    const auto before = disk.contents;

    const TemporaryFolder data;
    const std::filesystem::path folder = data.Path();
    std::filesystem::copy(TOLVANE_DATA_DIR, folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / "balancing/tolvane - balancing misc.csv");
    DataFolder::Set(folder);
    // Built while the data folder is the one that lacks the table, so the gap is in what was read
    // ahead. It stays in scope until the game has started.
    const MainContentAhead ahead;
    DataFolder::Set("");
    game.options.launch.dataFolder = folder;
    game.Start();
    EXPECT_TRUE(ShowsError("CriticalErrors/Balancing"));
    EXPECT_FALSE(Saves().Save());
    game.Quit();
    EXPECT_TRUE(disk.contents == before);
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("The misc table is missing")));
}

// Needs only the plain fixture. `EXPECT_TRUE` lets the loop go on, so one run names every id
// without a template.
TEST_F(GameTest, EveryTemplateIdHasItsTemplate) {
    for (PrefabID id : EnumValues<PrefabID>()) EXPECT_TRUE(PrefabManager::Instance()->HasPrefab(id)) << EnumName(id);
}

}  // namespace
}  // namespace tolvane

/*
 * Checks content that is read in advance and handed over later by MainContentAhead::Take. The data
 * folder can change in between, so what is taken has to match the folder in use at that moment,
 * and a failed read has to show up at the taking. A copy of the shipped data serves as the second
 * folder.
 */
#include "scenes/main_content.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "core/foundation/data_folder.h"
#include "support/temporary_folder.h"

namespace tolvane {
namespace {

using testing::StartsWith;

// Copies the three data folders that these tests read from, so that a test can switch to the copy
// or damage it without touching the shipped files.
class MainContentAheadTest : public testing::Test {
protected:
    MainContentAheadTest() {
        for (const char* part : {"world", "quests", "balancing"}) {
            std::filesystem::copy(DataFolder::Path(part), other.Path() + "/" + part,
                                  std::filesystem::copy_options::recursive);
        }
    }
    // The data folder is a setting for the whole process, so it is put back for later tests. This
    // body runs before the member with the temporary folder is destroyed, so the setting does not
    // outlast the folder it names.
    ~MainContentAheadTest() override { DataFolder::Set(""); }

    /// Which folder the content came from.
    static std::string FolderOf(const MainContent& content) {
        // Looks first whether the content is whole, with scenery for each area and a table for
        // each name. The position of the dialogues then begins with the path they were read from.
        EXPECT_FALSE(content.map.world.areas.empty());
        EXPECT_EQ(content.map.scenery.size(), content.map.world.areas.size());
        EXPECT_EQ(content.tables.size(), CSVReader::TableNames.size());
        return content.dialogues.Where();
    }

    TemporaryFolder other;
};

TEST_F(MainContentAheadTest, WhatWasReadAheadIsTakenOnlyOnceAndOnlyFromTheFolderInUse) {
    // Created while the usual folder is in use. The switch that follows makes its content the
    // wrong one, so Take must deliver that of the copy.
    const MainContentAhead ahead;
    DataFolder::Set(other.Path());
    EXPECT_THAT(FolderOf(MainContentAhead::Take()), StartsWith(other.Path()));

    DataFolder::Set("");
    // The path depends on the folder in use, so it is asked for after switching back.
    const std::string usual = DataFolder::Path("quests");
    EXPECT_THAT(FolderOf(MainContentAhead::Take()), StartsWith(usual));
    // Read again, now that the one read ahead is gone.
    EXPECT_THAT(FolderOf(MainContentAhead::Take()), StartsWith(usual));
}

TEST_F(MainContentAheadTest, ABadWorldFailsWhenTakenAsItWouldWhenReadThen) {
    std::filesystem::remove(other.Path() + "/world/world.yaml");
    DataFolder::Set(other.Path());
    // Creating this must not throw, although the world file is missing. The error comes out of
    // Take, and the second Take fails in the same way instead of returning something half read.
    const MainContentAhead ahead;
    EXPECT_THROW(MainContentAhead::Take(), StorageError);
    EXPECT_THROW(MainContentAhead::Take(), StorageError);
}

}  // namespace
}  // namespace tolvane

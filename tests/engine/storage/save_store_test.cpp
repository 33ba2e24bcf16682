/*
 * Writes values through SaveSettings into a SaveStore over in-memory files, and checks what
 * survives being encrypted, stored and read back. Settings normally work on a cached copy, which
 * reaches the file only through StoreCachedFile and is replaced from it by CacheFile; settings
 * made with SaveLocation::File go to the file directly. The later tests damage the stored bytes or
 * make file operations fail, and expect an error while the cached copy or the backup keeps its old
 * value.
 */
#include "engine/storage/save_store.h"

#include <array>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/cipher.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Rank : uint8_t { Squire, Knight };

struct Fighter {
    std::string name;
    Rank rank = Rank::Squire;
    std::optional<int> wounds;
    std::vector<Fighter> followers;

    // One function serves both directions: the archive gets each member by reference, to store it
    // or to fill it. The names are the keys in the save, so renaming one makes older saves read as
    // if they lacked it.
    template <class Archive>
    void Serialize(Archive& archive) {
        archive("Name", name);
        archive("Rank", rank);
        archive("Wounds", wounds);
        archive("Followers", followers);
    }
    bool operator==(const Fighter&) const = default;
};

// Reads what Fighter wrote. Luck is not in that save and keeps its 7, while the keys this type
// does not name are passed over.
struct NewerFighter {
    std::string name;
    int luck = 7;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("Name", name);
        archive("Luck", luck);
    }
};

class SaveStoreTest : public testing::Test {
protected:
    // Stores the cached copy, forgets it and reads it back.
    void Restart() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(store.StoreCachedFile(settings));
        store.ClearCachedFile(settings);
        store.CacheFile(settings);
    }

    template <class T>
    void ExpectSurvivesRestart(const T& value) {
        settings.Write("value", value);
        Restart();
        EXPECT_EQ(settings.Read<T>("value"), value);
    }

    // The store works on files and the settings on the store, so these members must stay in this
    // order: they are built from top to bottom and destroyed in reverse.
    MemoryFiles files;
    SaveStore store{files, "password"};
    SaveSettings settings{store, "save"};
};

TEST_F(SaveStoreTest, EveryKindOfValueSurvivesARestart) {
    ExpectSurvivesRestart(true);
    ExpectSurvivesRestart(std::numeric_limits<int64_t>::min());
    ExpectSurvivesRestart(std::numeric_limits<uint64_t>::max());
    ExpectSurvivesRestart(0.1f);
    ExpectSurvivesRestart(0.1);
    ExpectSurvivesRestart(std::numeric_limits<float>::infinity());
    // The suffix keeps the zero byte inside the string, and \xff is not valid UTF-8, so strings
    // must be stored as plain bytes with a length.
    ExpectSurvivesRestart("城堡\0\xff"s);
    ExpectSurvivesRestart(DateTime::MinValue());
    ExpectSurvivesRestart(TimeSpan{-123456789});
    ExpectSurvivesRestart(std::vector<bool>{true, false});
    ExpectSurvivesRestart(std::array<int, 2>{3, -4});
    ExpectSurvivesRestart(std::set<Rank>{Rank::Knight});
    ExpectSurvivesRestart(std::map<Rank, std::vector<int>>{{Rank::Squire, {}}, {Rank::Knight, {1, 2}}});
    // The pairs are out of alphabetical order on purpose: sorting them as a map does would put "a"
    // first.
    ExpectSurvivesRestart(std::vector<std::pair<std::string, int>>{{"z", 1}, {"a", 2}});
    // Ada has wounds and her followers have none, so both states of the optional are covered, one
    // level down as well.
    ExpectSurvivesRestart(Fighter{"Ada", Rank::Knight, 2, {{"Bo"}, {"Cy"}}});
}

TEST_F(SaveStoreTest, WhatTheSaveLacksKeepsItsDefault) {
    settings.Write("fighter", Fighter{"Ada"});
    Restart();
    EXPECT_TRUE(settings.KeyExists("fighter"));
    EXPECT_FALSE(settings.KeyExists("motto"));
    EXPECT_EQ(settings.Read("motto", "none"), "none");
    const auto fighter = settings.Read<NewerFighter>("fighter");
    EXPECT_EQ(fighter.name, "Ada");
    EXPECT_EQ(fighter.luck, 7);
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeOrSizeIsAnError) {
    // This is 2147483648, one more than a 32-bit int can hold.
    settings.Write("big", int64_t{1} << 31);
    settings.Write("negative", -1);
    settings.Write("huge", 1e300);
    settings.Write("list", std::vector{1, 2, 3});
    Restart();
    // The default stands in for a missing key only; a value that is there but does not fit throws.
    EXPECT_THAT([&] { settings.Read("big", 0); }, ThrowsMessage<StorageError>(HasSubstr("\"big\" from save")));
    EXPECT_THROW(settings.Read<Rank>("big"), StorageError);
    EXPECT_THROW(settings.Read<uint64_t>("negative"), StorageError);
    EXPECT_THROW(settings.Read<float>("huge"), StorageError);
    EXPECT_THROW(settings.Read<int>("huge"), StorageError);
    EXPECT_THROW(settings.Read<std::vector<int>>("big"), StorageError);
    EXPECT_THROW(settings.Read<Fighter>("list"), StorageError);
    // Three stored elements do not fill an array of four, and the rest is not made up.
    EXPECT_THROW((settings.Read<std::array<int, 4>>("list")), StorageError);
}

TEST_F(SaveStoreTest, CachingReplacesTheCopyAndFileSettingsBypassIt) {
    const SaveSettings stored(store, "save", SaveLocation::File);
    settings.Write("cached", 1);
    stored.Write("first", 2);
    // This write must keep what the one before it put in the file, as the read of "first" at the
    // end shows.
    stored.Write("second", 3);
    EXPECT_FALSE(stored.KeyExists("cached"));
    EXPECT_FALSE(settings.KeyExists("first"));
    store.CacheFile(settings);
    EXPECT_FALSE(settings.KeyExists("cached"));
    EXPECT_EQ(settings.Read("first", 0), 2);
}

TEST_F(SaveStoreTest, OnlyAStoredFileWithAKeyVerifies) {
    EXPECT_FALSE(store.VerifyFile(settings));
    // Stores a save without a single key: it can be read back, yet it does not verify.
    Restart();
    EXPECT_FALSE(store.VerifyFile(settings));
    settings.Write("gold", 5);
    // The key is only in the cached copy so far, and VerifyFile looks at the stored file.
    EXPECT_FALSE(store.VerifyFile(settings));
    Restart();
    EXPECT_TRUE(store.VerifyFile(settings));
    EXPECT_FALSE(SaveStore(files, "another password").VerifyFile(settings));
}

TEST_F(SaveStoreTest, EachWriteIsEncryptedAfresh) {
    settings.Write("gold", 5);
    Restart();
    const std::string first = files.contents["save"];
    Restart();
    EXPECT_NE(files.contents["save"], first);
    EXPECT_THAT(first, testing::Not(HasSubstr("gold")));
}

TEST_F(SaveStoreTest, ADamagedFileIsRefusedWhole) {
    settings.Write("gold", 5);
    Restart();
    const std::string good = files.contents["save"];
    std::vector<std::string> damaged = {good + 'x'};
    // Tries every shorter length, down to nothing, and a flipped lowest bit in every byte.
    for (size_t at = 0; at < good.size(); ++at) {
        damaged.push_back(good.substr(0, at));
        damaged.emplace_back(good)[at] ^= 1;
    }
    // Behind the encryption: no map, a map cut short, an absurd length, and lists nested without end.
    for (const std::string& payload : {""s, "\x01"s, "\x90"s, "\x81\xa1k"s, "\x81\xa1k\xdd\xff\xff\xff\xff"s,
                                       "\x81\xa1k" + std::string(1 << 20, '\x91')}) {
        // Sealed with the right password, so the refusal has to come from reading the payload. The
        // last one nests over a million lists, enough to exhaust the stack of a reader that
        // recurses without a limit.
        damaged.push_back(Seal(payload, "password"));
    }
    for (const std::string& bytes : damaged) {
        files.contents["save"] = bytes;
        EXPECT_FALSE(store.VerifyFile(settings));
        EXPECT_THROW(store.CacheFile(settings), StorageError);
        // CacheFile must read the whole file before it replaces the copy, or a failure would lose
        // the gold.
        EXPECT_EQ(settings.Read("gold", 0), 5);
    }
}

TEST_F(SaveStoreTest, EveryFailingFileOperationIsReportedAndSparesTheBackup) {
    // Failures arrive as false or as an exception, and both become false here. The backup is made
    // only from a file that has just verified.
    const auto save = [&](int gold) {
        settings.Write("gold", gold);
        try {
            if (!store.StoreCachedFile(settings) || !store.VerifyFile(settings)) return false;
            store.CreateBackup(settings);
            return true;
        } catch (const StorageError&) {
            return false;
        }
    };
    // Reads the file each time, since a cached copy would hide a damaged backup.
    const SaveSettings backup(store, "save.bac", SaveLocation::File);
    ASSERT_TRUE(save(1));
    // The count is taken once, after the first save, so operations made inside the loop do not
    // extend it. Each round moves the fault one operation further.
    for (int skip = 0, count = files.OperationCount(); skip < count; ++skip) {
        files.FailOnce(skip);
        EXPECT_FALSE(save(2));
        EXPECT_EQ(backup.Read("gold", 0), 1);
    }
    // With no fault left, the same save goes through, so the failed rounds have done no lasting
    // harm.
    EXPECT_TRUE(save(2));
    EXPECT_EQ(backup.Read("gold", 0), 2);
}

}  // namespace
}  // namespace engine

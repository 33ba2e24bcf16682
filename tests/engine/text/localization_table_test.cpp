/*
 * Checks the language table and the right-to-left helpers on short inline inputs. The table tests
 * load CSV text with AddCsv and read it back with Find, and the name passed beside the text is the
 * one that errors and log lines quote. The right-to-left tests call static functions and share no
 * state.
 */
#include "engine/text/localization_table.h"

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/storage/files.h"
#include "engine/text/right_to_left.h"

namespace engine {
namespace {

TEST(LocalizationTableTest, MergesFilesByLanguageAndFallsBackOnTheFirst) {
    LocalizationTable table;
    table.AddCsv("Term,English,SimplifiedChinese\nYes,Yes,是\nLines,\"a,\\nb\",\n", "first");
    // The languages stand in another order than in the first file, so columns have to be matched
    // by their header and not by position.
    table.AddCsv("Term,German,English\nNo,Nein,No\n", "second");
    table.SetCurrentLanguage("Chinese (Simplified)");

    EXPECT_EQ(*table.Find("Yes"), "是");
    EXPECT_EQ(*table.Find("No", "German"), "Nein");
    EXPECT_EQ(*table.Find("Yes", "German"), "Yes");
    EXPECT_EQ(*table.Find("No", "Thai"), "No");
    // The Chinese cell is empty, which counts as no translation. The quoted cell keeps its comma,
    // and its written \n becomes a real line break.
    EXPECT_EQ(*table.Find("Lines"), "a,\nb");
    EXPECT_EQ(table.Find("yes"), nullptr);
}

TEST(LocalizationTableTest, ReportsBrokenFilesWithTheirLine) {
    LocalizationTable table;
    EXPECT_THROW(table.AddCsv("Key,English\n", "header"), StorageError);
    EXPECT_THAT([&] { table.AddCsv("Term,English\nA,a\nB,b,c\n", "rows"); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("rows:3")));

    std::string logged;
    const Log::Listener previous = Log::SetListener([&](LogLevel, std::string_view line) { logged = line; });
    table.AddCsv("Term,English\nA,again\n", "twice");
    // The listener writes to a local string, so the previous one has to be back before that string
    // goes away.
    Log::SetListener(previous);
    EXPECT_THAT(logged, testing::HasSubstr("twice:2"));
    EXPECT_EQ(*table.Find("A"), "a");
}

TEST(LocalizationTableTest, FillsKnownPlaceholdersOnce) {
    const auto valueOf = [](std::string_view name) -> std::optional<std::string> {
        if (name == "A") return "{[A]}";
        if (name == "B") return "2";
        return std::nullopt;
    };
    // The value of A looks like a placeholder itself and must not be filled again. Unknown and
    // unclosed ones stay as they are.
    EXPECT_EQ(LocalizationTable::FillPlaceholders("{[A]} {[C]} {[B]}{[B]} {[B", valueOf), "{[A]} {[C]} 22 {[B");
}

TEST(RightToLeftTest, DirectionIsThatOfTheFirstLetterOutsideMarkup) {
    EXPECT_TRUE(RightToLeft::IsRightToLeft("<font=\"a\">{[N]} 12 مرحبا"));
    EXPECT_TRUE(RightToLeft::IsRightToLeft("שלום abc"));
    EXPECT_FALSE(RightToLeft::IsRightToLeft("abc مرحبا"));
    EXPECT_FALSE(RightToLeft::IsRightToLeft("你好"));
    // A lone lead byte of a two-byte UTF-8 sequence has no letter to decide by.
    EXPECT_FALSE(RightToLeft::IsRightToLeft("\xd9"));
}

TEST(RightToLeftTest, FixKeepsReadingOrderAndTags) {
    EXPECT_EQ(RightToLeft::Fix("<size=20>في 12", false, true, true), "<size=20>في 12");
    EXPECT_EQ(RightToLeft::Fix("<size=20>في 12", false, true, false), "<size=20>في ١٢");
    EXPECT_EQ(RightToLeft::Fix("في 12", true, true, false), "فی ۱۲");
}

}  // namespace
}  // namespace engine

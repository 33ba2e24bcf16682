/*
 * Feeds short literal texts to the CSV, YAML, JSON, DES, Base64 and UTF-16 code and checks both
 * the values that come back and the errors that malformed input raises. The tests share no state.
 * Where a reader reports a file and line, only the start of the message is compared, so the rest
 * of the wording may change.
 */
#include <gmock/gmock.h>

#include "engine/storage/cipher.h"
#include "engine/storage/csv.h"
#include "engine/storage/encoding.h"
#include "engine/storage/json_object.h"
#include "engine/storage/yaml_reader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Csv, ReadsQuotesEmptyCellsAndLineNumbers) {
    EXPECT_THAT(ParseCsv("\xEF\xBB\xBFTerm,Text\r\n\n\"a,\"\"b\"\"\nc\",\n,last"),
                ElementsAre(FieldsAre(1, ElementsAre("Term", "Text")), FieldsAre(3, ElementsAre("a,\"b\"\nc", "")),
                            FieldsAre(5, ElementsAre("", "last"))));
}

TEST(Csv, ABrokenQuoteNamesItsLine) {
    for (const char* text : {"a\n\"open\nb", "a\n\"closed\"early"}) {
        EXPECT_THAT([&] { ParseCsv(text, "t.csv"); }, ThrowsMessage<StorageError>(StartsWith("t.csv:2: ")));
    }
}

TEST(Yaml, ReadsTypedFieldsInFileOrder) {
    const auto root =
        YamlNode::Parse("name: Mill\nat: &spot [1.5, -2]\ndoor: *spot\ncost: {Wood: 5, Gold: 7}\nopen: true");
    EXPECT_EQ(root.Get<std::string>("name"), "Mill");
    EXPECT_EQ(root.Get<glm::vec2>("at"), glm::vec2(1.5f, -2));
    EXPECT_THAT(root.Get<std::vector<float>>("door"), ElementsAre(1.5f, -2));
    EXPECT_TRUE(root.Get("open", false));
    EXPECT_EQ(root.Get("level", 3), 3);
    EXPECT_TRUE(root.List("roads").empty());
    const auto cost = root["cost"].Entries();
    ASSERT_THAT(cost, ElementsAre(testing::Key("Wood"), testing::Key("Gold")));
    EXPECT_EQ(cost[1].second.As<int>(), 7);
    // The call is given no names: the keys asked for above are what it knows, so it has to come
    // after the reads. Having asked for the absent "level" and "roads" does no harm.
    EXPECT_NO_THROW(root.RefuseUnknownKeys());
}

TEST(Yaml, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"sites:\n- level: 1\n- level: 2\n  levle: 3", "t.yaml:4: unknown key \"levle\""},
        {"sites:\n- level: 1\n- {}", "t.yaml:3: the key \"level\" is missing"},
        {"sites:\n- level: 1.5", "t.yaml:2: expected a whole number, not \"1.5\""},
        {"sites:\n- level: 99999999999", "t.yaml:2: expected a whole number"},
        {"sites:\n- level:\n\n- level: 1", "t.yaml:2: expected a whole number"},
        {"sites:\n- level: 1\n  level: 2", "t.yaml:3: the key \"level\" stands twice"},
        {"sites: 4", "t.yaml:1: expected a list"},
        {"sites: &loop [*loop]", "t.yaml:1: a value cannot contain itself"},
        {"sites: []\n---\nsites: []", "t.yaml:2: text after the end"},
        {"sites: [", "t.yaml:1: "},
        {",", "t.yaml:1: "},
        {std::string(5000, '['), "t.yaml:1: "},
    };
    for (const auto& mistake : cases) {
        // Parse is not told which types are expected, so "sites: 4" can fail only in List and 1.5
        // only in Get. "levle" comes out in the last call, once the levels have been read.
        const auto read = [&] {
            const auto root = YamlNode::Parse(mistake.first, "t.yaml");
            for (const YamlNode& site : root.List("sites")) site.Get<int>("level");
            root.RefuseUnknownKeys();
        };
        EXPECT_THAT(read, ThrowsMessage<StorageError>(StartsWith(mistake.second)));
    }
}

TEST(JsonObject, ConvertsMembersOrRefuses) {
    const auto object = JsonObject::Parse(R"({"count": "12", "share": 2.75, "name": "Ada", "far": 1e30, "no": null})");
    EXPECT_EQ(object.GetInt("count"), 12);
    // The fraction is cut off, not rounded: 2.75 gives 2.
    EXPECT_EQ(object.GetInt("share"), 2);
    EXPECT_EQ(object.GetFloat("share"), 2.75f);
    EXPECT_EQ(object.GetString("share"), "2.75");
    EXPECT_FALSE(object.Has("no"));
    // One is text that is no number, one a number beyond the integer range, and one is missing.
    for (const char* name : {"name", "far", "absent"}) EXPECT_THROW(object.GetInt(name), std::invalid_argument);
    EXPECT_THROW(JsonObject::Parse("[1]"), std::invalid_argument);
}

TEST(Des, MatchesTheStandardsExample) {
    // The CBC example of FIPS 81, followed by a block of padding.
    const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
    const std::string iv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
    const std::string encrypted = DesEncrypt("Now is the time for all ", key, iv);
    EXPECT_THAT(encrypted, StartsWith("\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c\x43\xe9\x34"));
    EXPECT_EQ(DesDecrypt(encrypted, key, iv), "Now is the time for all ");
    EXPECT_EQ(DesEncrypt("", key, iv).size(), 8u);
    // The encrypted text has 32 bytes: 24 of text and 8 of padding. Cut to 24 it is still whole
    // blocks, but the text's own end would have to pass for padding; 31 leaves a broken block.
    for (size_t size : {0, 24, 31}) EXPECT_THROW(DesDecrypt(encrypted.substr(0, size), key, iv), CipherError);
}

TEST(Encoding, ConvertsBothWaysAndRefusesMalformedInput) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // In turn: a group of three characters, a single character whose 6 bits make no byte, padding
    // in the middle, and a character outside the standard alphabet.
    for (const char* text : {"Zg=", "Z===", "Z=g=", "Zm9-"}) EXPECT_THROW(Base64Decode(text), std::invalid_argument);

    // The length is given because the second byte is zero and would otherwise end the string.
    const std::string utf16("a\0\xce\x57\x3c\xd8\xf0\xdf", 8);
    EXPECT_EQ(Utf8ToUtf16Le("a城🏰"), utf16);
    EXPECT_EQ(Utf16LeToUtf8(utf16), "a城🏰");
    // Six bytes end between the two halves of the castle's surrogate pair.
    EXPECT_THROW(Utf16LeToUtf8(utf16.substr(0, 6)), std::invalid_argument);
}

}  // namespace
}  // namespace engine

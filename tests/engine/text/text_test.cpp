/*
 * Checks how markup becomes characters with a look, and how these are broken into lines.
 * RichText::Parse takes the markup and a base size and gives characters that carry size, color,
 * link, gap or picture. ShapedText takes that result with a direction, and Wrap must run before
 * Lines is read. The line tests go through one helper at size 10, so their widths can be compared
 * with each other.
 */
#include <gmock/gmock.h>

#include "engine/text/shaped_text.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Wraps the markup at size 10. A missing glyph fails the test here and names the markup, so no
// case passes on text that the font cannot draw.
std::vector<std::string> Lines(std::string_view markup, float width, bool rightToLeft = false) {
    ShapedText text(RichText::Parse(markup, 10), rightToLeft);
    text.Wrap(width);
    EXPECT_FALSE(text.LacksGlyph()) << markup;
    return text.Lines();
}

TEST(RichText, TagsNestAndClose) {
    const RichText text = RichText::Parse(
        R"(<font="a/b c" material="a/b c - Outline"><size=40>a<color=#ff000080><s>b</s></color></size></font><alpha=#00><link="x">c</link><space=0.5em>)",
        20);
    ASSERT_EQ(text.PlainText(), "abc");
    const RichText::Look a = text.characters[0].look, b = text.characters[1].look, c = text.characters[2].look;
    EXPECT_TRUE(a.outlined && a.size == 40 && !a.color && !a.struck);
    // The last two hex digits are the opacity: 80 is 128 of 255.
    EXPECT_TRUE(b.struck && b.color == Color::FromHex(0xff0000, 128 / 255.0f));
    // The closing tags bring back the base size of 20, while the alpha tag has no closing tag and
    // still holds for the c.
    EXPECT_TRUE(!c.outlined && c.size == 20 && !c.color && c.alpha == 0);
    EXPECT_EQ(text.links.at(c.link), "x");
    // The space is a character of its own that adds nothing to the plain text. Half an em at size
    // 20 is 10.
    EXPECT_EQ(text.characters[3].gap, 10);
}

TEST(RichText, AMalformedTagShowsAsText) {
    // A number that is no number, is not finite or does not fit, an unknown tag and an unclosed
    // one all leave the markup unchanged.
    for (const char* markup : {"1 < 2 > 0", "<", "<>", "<size=big>", "<size=1e99>", "<size=nan>", "<color=#12>",
                               "<sprite=\"open>", "<blink>", "<color=red"}) {
        EXPECT_EQ(RichText::Parse(markup, 20).PlainText(), markup);
    }
    // The first bracket cannot open a tag because another follows, so it stays as text and the
    // second one opens the tag.
    EXPECT_EQ(RichText::Parse("a<<s>b", 20).PlainText(), "a<b");
    EXPECT_EQ(RichText::Parse("<s>", 20, false).PlainText(), "<s>");
}

TEST(RichText, ASpriteIsNamedByItsAssetAndANameOrAnIndex) {
    RegisterInlineSprite("Stats", "HP", "icons/health");
    RegisterInlineSprite("Stats", "3", "icons/attack");
    RegisterInlineSprite("Coin", "", "icons/gold_single");
    const RichText text = RichText::Parse(
        R"(a<sprite="Stats" name="HP"><sprite="Stats" index=3><sprite="Coin" index=0><sprite="Lost" name="HP">b)", 20);
    ASSERT_EQ(text.PlainText(), "ab");
    // Pictures take a place among the characters but not in the plain text: two letters and four
    // sprites make six.
    ASSERT_EQ(text.characters.size(), 6u);
    const char* const pictures[] = {"icons/health", "icons/attack", "icons/gold_single"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text.characters[i + 1].kind, RichText::Character::Kind::Picture);
        EXPECT_NE(text.characters[i + 1].picture, nullptr);
        EXPECT_EQ(text.characters[i + 1].picture, Sprite::Find(pictures[i]));
    }
    EXPECT_EQ(text.characters[4].picture, nullptr);
    // An unknown picture is reported as a missing glyph, so that the screen checks find it.
    EXPECT_TRUE(ShapedText(text, false).LacksGlyph());
    EXPECT_FALSE(ShapedText(RichText::Parse(R"(<sprite="Stats" name="HP">)", 20), false).LacksGlyph());
}

TEST(ShapedText, BreaksBetweenWordsChineseCharactersAndThePartsOfAPathButNotBeforePunctuation) {
    EXPECT_THAT(Lines("one two three\n\nfour", 45), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(Lines("夺回瞭望塔", 30), ElementsAre("夺回瞭", "望塔"));
    // Three characters would fill the 30 exactly, but then the comma would begin the next line, so
    // the character before it moves down with it.
    EXPECT_THAT(Lines("瞭望塔，出发", 30), ElementsAre("瞭望", "塔，", "出发"));
    // Even without any room a line takes one character, so wrapping always gets on.
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(Lines("/home/saves/fds_1", 40), ElementsAre("/home/", "saves/", "fds_1"));
    EXPECT_THAT(Lines("3/4 won", 25), ElementsAre("3/4", "won"));
    // A path's first slash stays with it.
    EXPECT_THAT(Lines("in /home/saves", 40), ElementsAre("in", "/home/", "saves"));
    EXPECT_THAT(Lines("/never-seems-to-end/", 40), ElementsAre("/never-", "seems-", "to-end/"));
    // The minus sign stays with its number, although a hyphen between words is a place to break.
    EXPECT_THAT(Lines("lost -5 at x-5", 25), ElementsAre("lost", "-5 at", "x-5"));
    // Not inside a name with a number, even where the line has room for its start.
    EXPECT_THAT(Lines("at x-500", 30), ElementsAre("at", "x-500"));
}

TEST(ShapedText, RightToLeftRunsAreReversedAroundTheirNumbers) {
    // The expected line is in drawing order from left to right: the letters are reversed, the
    // digits of 12 are not.
    EXPECT_THAT(Lines("אב 12 ג", 500, true), ElementsAre("ג 12 בא"));
    // Joined Arabic letters are narrower than the same letters standing apart.
    const auto width = [](const char* markup) { return ShapedText(RichText::Parse(markup, 10), true).NaturalWidth(); };
    // Three letters standing apart would be 3 times as wide as one, so the limit of 2.5 is met
    // only if they are joined.
    EXPECT_LT(width("ببب"), 2.5f * width("ب"));
}

}  // namespace
}  // namespace engine

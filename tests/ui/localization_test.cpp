/*
 * Checks the texts a player reads: translation with font tags, genders and placeholders, the
 * choice of language from the locale, and the swapping of symbols around placeholders. One test
 * adds terms of its own to the game's table; another walks over every term in it.
 */
#include "ui/localization/localization.h"

#include "engine/text/localization_table.h"
#include "play/game_test.h"

namespace tolvane {
namespace {

using namespace Localization;
using LocalizationTest = GameTest;

// Leaves out the font tag, so that the tests compare the bare text.
std::string Plain(std::string_view term, std::optional<Gender> gender = {}, const Parameters& parameters = {}) {
    return Translate(term, std::nullopt, false, gender, true, parameters);
}

TEST_F(LocalizationTest, TranslatesWithFontGenderAndParameters) {
    // These terms have no Chinese text, so a lookup in the game's language falls back to English.
    Table().AddCsv("Term,English\nReady,\"Male: Sir {[N]}. Female: Madam {[N]}.\"\nBlank,<no text> at all\n", "test");

    EXPECT_EQ(Translate("Buttons/OK"), "<font=\"static/Noto Sans\">确定");
    EXPECT_EQ(TranslateOutline("Buttons/OK"),
              "<font=\"static/Noto Sans\" material=\"static/Noto Sans - Outline\">确定");
    EXPECT_EQ(LanguageExtensions::NativeTranslated(Language::English), "English");
    EXPECT_EQ(Plain("Ready", Gender::Male, {{"N", 5}}), "Sir 5.");
    // Names are matched by case: n does not fill N, and the placeholder stays.
    EXPECT_EQ(Plain("Ready", Gender::Female, {{"n", 5}}), "Madam {[N]}.");
    EXPECT_EQ(Plain("Ready"), "Male: Sir {[N]}. Female: Madam {[N]}.");
    EXPECT_THROW(Plain("Ready", Gender{2}), std::out_of_range);
    EXPECT_EQ(TranslateOutline("Blank"), "");

    EXPECT_EQ(Translate("Nothing"), "Nothing NOT TRANSLATED");
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Could not find translation for term: Nothing")));
}

TEST_F(LocalizationTest, EveryShippedTextHasTheSamePlaceholdersInBothLanguages) {
    const auto placeholders = [](const std::string& text) {
        // A set, since a translation may use the placeholders in another order.
        std::set<std::string> names;
        LocalizationTable::FillPlaceholders(text, [&](std::string_view name) { return *names.emplace(name).first; });
        return names;
    };
    for (const std::string& term : Table().Terms()) {
        EXPECT_EQ(placeholders(*Table().Find(term, "English")), placeholders(*Table().Find(term))) << term;
    }
}

TEST_F(LocalizationTest, ReadsTheSystemLanguageFromTheLocale) {
    // The locale fil must not be read as fi, which has no language here and gives English; for
    // en_IN the region decides.
    for (const auto& [locale, language] : {std::pair{"zh_TW.UTF-8", Language::SimplifiedChinese},
                                           {"fil_PH", Language::Filipino},
                                           {"fi_FI", Language::English},
                                           {"en_IN", Language::Hindi},
                                           {"", Language::English}}) {
        game.device.locale = locale;
        EXPECT_EQ(GetLanguageFromSystemLanguage(), language) << locale;
    }
}

TEST(SymbolSwapTest, SymbolsChangeSidesAroundAPlaceholder) {
    // Taken by value, because the swap changes the text in place. A run of symbols is mirrored, %!
    // to !%, while brackets around a placeholder stay, as does the + before a placeholder that
    // ends the text.
    for (auto [text, expected] : {std::pair<std::string, std::string>{"x {[N]}% y", "x %{[N]} y"},
                                  {"x ({[N]}) y", "x ({[N]}) y"},
                                  {"x +{[N]}", "x +{[N]}"},
                                  {"<b>+{[A]}</b> {[B]}%! y", "<b>{[A]}+</b> !%{[B]} y"}}) {
        SwapSymbolPlacementsAroundParameters(text);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace tolvane

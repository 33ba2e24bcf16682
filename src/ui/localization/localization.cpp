/*
 * Finds terms in a table that is loaded on first use and turns the result into text for a label.
 * Translate works in a fixed order: gender variant, symbol swaps for right-to-left text,
 * placeholders, and last a font tag in front. The preferred language is kept in the settings and
 * the current one in the table; LoadPreferredLanguage copies the first to the second, while
 * SetPreferredLanguage alone leaves the table as it was.
 */
#include "ui/localization/localization.h"

#include <map>
#include <stdexcept>

#include "core/foundation/data_folder.h"
#include "core/foundation/debug_log.h"
#include "core/settings/settings_manager.h"
#include "engine/platform/device.h"
#include "engine/scene/services.h"
#include "engine/text/localization_table.h"
#include "engine/text/right_to_left.h"

namespace tolvane::Localization {
namespace {

constexpr std::string_view ForcedFontTag = R"(<font="static/Noto Sans">)";
constexpr std::string_view OutlinedFontTag = R"(<font="static/Noto Sans" material="static/Noto Sans - Outline">)";
constexpr std::string_view MaleMark = "Male: ";
constexpr std::string_view FemaleMark = "Female: ";

ProcessWide<std::optional<LocalizationTable>> table;

/// Only matches that leave at least one character after them count.
std::size_t FindBeforeEnd(std::u32string_view text, std::u32string_view what, std::size_t from) {
    // Given "{[0]}", the search sees four of the five characters and misses the closing "]}". An
    // empty text is harmless, since size() - 1 wraps round to npos, and a start of npos finds
    // nothing.
    return text.substr(0, text.size() - 1).find(what, from);
}

bool IsSwappable(char32_t character, std::u32string_view stops) {
    return stops.find(character) == std::u32string_view::npos && RightToLeft::IsSymbolOrPunctuation(character);
}

}  // namespace

LocalizationTable& Table() {
    if (!*table) {
        // Filled as a local first, so that an exception while loading leaves the table unset and
        // the next call tries again.
        LocalizationTable loaded;
        loaded.AddFolder(DataFolder::Path("localization"));
        *table = std::move(loaded);
    }
    return **table;
}

std::string Translate(std::string_view term, std::optional<Language> overrideLanguage, bool useOutline,
                      std::optional<Gender> gender, bool forceNoTags, const Parameters& parameters) {
    const std::string* translation =
        Table().Find(term, overrideLanguage ? LanguageExtensions::ToLocalizationName(*overrideLanguage) : "");
    if (!translation) {
        DebugLog::Error(fmt::format("Could not find translation for term: {}", term));
        return fmt::format("{} NOT TRANSLATED", term);
    }
    // This marker yields an empty string without a log entry, and returns before a font tag could
    // make it non-empty.
    if (translation->starts_with("<no text>")) return {};

    std::string text = *translation;
    // Must come first, because the mark is recognised only at the very start of the text. Without
    // a gender the marks stay in.
    if (gender) SelectGenderVersion(text, *gender);
    // Has to precede the filling, as it finds its places by the "{[" and "]}" that filling
    // replaces.
    if (RightToLeft::IsRightToLeft(text)) SwapSymbolPlacementsAroundParameters(text);
    if (!parameters.empty()) {
        text = LocalizationTable::FillPlaceholders(
            text, [&parameters](std::string_view name) { return GetParameter(parameters, name); });
    }

    // Wins over useOutline. The outlined tag is used for every language, the plain one only where
    // ShouldForceNotoSans asks for it.
    if (forceNoTags) return text;
    if (useOutline) return text.insert(0, OutlinedFontTag);
    const Language fontLanguage = overrideLanguage ? *overrideLanguage : GetPreferredLanguage();
    return ShouldForceNotoSans(fontLanguage) ? text.insert(0, ForcedFontTag) : text;
}

std::string Translate(std::string_view term, const Parameters& parameters) {
    return Translate(term, std::nullopt, false, std::nullopt, false, parameters);
}

std::string TranslateOutline(std::string_view term, const Parameters& parameters) {
    return Translate(term, std::nullopt, true, std::nullopt, false, parameters);
}

bool RTLFix(std::string& text, bool farsi, bool fixTags, bool preserveNumbers) {
    // False means that the text was left untouched.
    if (!RightToLeft::IsRightToLeft(text)) return false;
    text = RightToLeft::Fix(text, farsi, fixTags, preserveNumbers);
    return true;
}

Language GetPreferredLanguage() {
    // With nothing stored this gives SimplifiedChinese, so ask HasPreferredLanguage to tell a
    // choice from the default.
    const int stored = SettingsManager::GetSetting(SettingKey::Language, static_cast<int>(Language::SimplifiedChinese));
    return static_cast<Language>(stored);
}

void SetPreferredLanguage(Language language) {
    SettingsManager::SetSetting(SettingKey::Language, static_cast<int>(language));
}

bool HasPreferredLanguage() {
    return SettingsManager::HasSetting(SettingKey::Language);
}

// Changes the table for this run and does not store the preference.
void SetLanguage(Language language) {
    Table().SetCurrentLanguage(LanguageExtensions::ToLocalizationName(language));
}

void LoadPreferredLanguage() {
    SetLanguage(GetPreferredLanguage());
}

Language GetLanguageFromSystemLanguage() {
    using enum Language;
    static const std::map<std::string, Language> byCode{{"ar", Arabic},
                                                        {"cs", Czech},
                                                        {"de", German},
                                                        {"el", Greek},
                                                        {"es", Spanish},
                                                        {"fil", Filipino},
                                                        {"fr", French},
                                                        {"hi", Hindi},
                                                        {"hu", Hungarian},
                                                        {"id", Indonesian},
                                                        {"it", Italian},
                                                        {"ja", Japanese},
                                                        {"ko", Korean},
                                                        {"ms", Malay},
                                                        {"pl", Polish},
                                                        {"pt", Portuguese},
                                                        {"ro", Romanian},
                                                        {"ru", Russian},
                                                        {"th", Thai},
                                                        {"tr", Turkish},
                                                        {"uk", Ukrainian},
                                                        {"vi", Vietnamese},
                                                        {"zh", SimplifiedChinese}};

    const std::string locale = Service<Device>().Locale();
    // Keeps what stands before the first separator: "pt_BR" gives "pt". Without a separator the
    // whole locale is the code.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    // The region India outweighs the language, so "en_IN" gives Hindi; only "fil" is exempt.
    if (code != "fil" && locale.substr(code.size()).starts_with("_IN")) return Hindi;
    const auto found = byCode.find(code);
    // "en" is not in the map and gets English by this fallback, like any unknown code.
    return found == byCode.end() ? English : found->second;
}

const std::vector<Language>& EnabledLanguages() {
    using enum Language;
    // The order is independent of the enum's, whose values are stored. Hindi is the one language
    // not listed.
    static const std::vector<Language> languages{
        English,           French,   Russian,    Portuguese, German, Spanish,  Korean,    Italian, Czech,
        SimplifiedChinese, Japanese, Indonesian, Polish,     Thai,   Filipino, Ukrainian, Malay,   Vietnamese,
        Turkish,           Romanian, Hungarian,  Greek,      Arabic};
    return languages;
}

// Splits a text such as "Male: Sir Female: Madam". The second mark is at 10, so Female erases 10 +
// 8 = 18 characters and leaves "Madam", while Male takes the 4 characters from 6 on, "Sir ", and
// trims them to "Sir". A text that does not begin with the male mark stays as it is, whatever the
// gender.
void SelectGenderVersion(std::string& text, Gender gender) {
    if (!text.starts_with(MaleMark)) return;
    if (!IsDefined(gender)) throw std::out_of_range("gender");

    const std::size_t female = text.find(FemaleMark);
    // With no female variant, the male one serves both.
    if (female == std::string::npos) {
        text.erase(0, MaleMark.size());
    } else if (gender == Gender::Female) {
        text.erase(0, female + FemaleMark.size());
    } else {
        text = text.substr(MaleMark.size(), female - MaleMark.size());
        // If only white space is left, npos + 1 is 0 and everything is erased.
        text.erase(text.find_last_not_of(" \t\r\n") + 1);
    }
}

// Exchanges the symbols on both sides of each placeholder, so that "A-{[0]}!B" becomes
// "A!{[0]}-B". It works on code points, since reversing bytes would break characters longer than
// one byte.
void SwapSymbolPlacementsAroundParameters(std::string& text) {
    std::u32string characters = ToCodePoints(text);
    for (std::size_t position = 0; position < characters.size();) {
        const std::size_t open = FindBeforeEnd(characters, U"{[", position);
        const std::size_t close = FindBeforeEnd(characters, U"]}", open);
        // Also covers a missing "{[", because a search that starts at npos fails too.
        if (close == std::u32string::npos) break;
        const std::size_t end = close + 2;

        // Both runs stop at tags and at neighbouring placeholders, whose brackets would otherwise
        // count as symbols and be torn apart.
        std::size_t pre = open;
        while (pre > 0 && IsSwappable(characters[pre - 1], U">}")) --pre;
        std::size_t post = end;
        while (post < characters.size() && IsSwappable(characters[post], U"<{")) ++post;

        RightToLeft::Mirror(characters, pre, open - pre);
        RightToLeft::Mirror(characters, end, post - end);
        // Reversing the whole stretch swaps the sides but also turns the placeholder round. The
        // next call turns it back at its new place, which starts after the symbols that used to
        // follow it.
        RightToLeft::Reverse(characters, pre, post - pre);
        RightToLeft::Reverse(characters, pre + (post - end), end - open);
        // At least close + 1, so the search is past this placeholder's opening and the loop moves
        // on.
        position = post - 1;
    }
    text = FromCodePoints(characters);
}

bool ShouldForceNotoSans(Language language) {
    using enum Language;
    for (const Language forced :
         {Russian, Thai, Korean, Hindi, Ukrainian, Czech, SimplifiedChinese, Japanese, Greek, Arabic}) {
        if (language == forced) return true;
    }
    return false;
}

std::optional<std::string> GetParameter(const Parameters& parameters, std::string_view name) {
    // The first of several parameters with the same name wins.
    for (const Parameter& parameter : parameters) {
        if (parameter.name == name) return parameter.value;
    }
    return std::nullopt;
}

}  // namespace tolvane::Localization

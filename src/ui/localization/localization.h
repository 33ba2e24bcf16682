#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/prelude.h"
#include "heroes/being/gender.h"
#include "ui/localization/language.h"

namespace engine {
class LocalizationTable;
}

/// Turns terms into the texts that the player reads: it looks them up, chooses the gender, fills the placeholders and
/// sets the font.
namespace tolvane::Localization {

/// Fills the placeholder `{[name]}`.
struct Parameter {
    template <class Value>
    Parameter(std::string placeholder, const Value& content) : name(std::move(placeholder)) {
        if constexpr (NamedEnum<Value>) {
            value = EnumName(content);
        } else {
            value = fmt::to_string(content);
        }
    }

    std::string name;
    std::string value;
};

using Parameters = std::vector<Parameter>;

/// A missing term is logged and gives the term followed by " NOT TRANSLATED".
std::string Translate(std::string_view term, std::optional<Language> overrideLanguage, bool useOutline,
                      std::optional<Gender> gender, bool forceNoTags, const Parameters& parameters = {});
/// `Translate("BlacksmithView/ItemLevel", {{"LEVEL", 3}})`
std::string Translate(std::string_view term, const Parameters& parameters = {});
std::string TranslateOutline(std::string_view term, const Parameters& parameters = {});

/// When the text runs from right to left, replaces it by the form that a Text shows, and returns true.
bool RTLFix(std::string& text, bool farsi, bool fixTags, bool preserveNumbers);

Language GetPreferredLanguage();
void SetPreferredLanguage(Language language);
bool HasPreferredLanguage();
/// The language that terms are looked up in.
void SetLanguage(Language language);
void LoadPreferredLanguage();
Language GetLanguageFromSystemLanguage();
const std::vector<Language>& EnabledLanguages();

/// Every text of the game, read on first use.
LocalizationTable& Table();

// The steps of Translate.
/// Keeps one half of "Male: ...Female: ...". Throws for a gender that is neither.
void SelectGenderVersion(std::string& text, Gender gender);
/// Keeps the symbols next to a placeholder on their side of it once a right-to-left text is reordered.
void SwapSymbolPlacementsAroundParameters(std::string& text);
bool ShouldForceNotoSans(Language language);
std::optional<std::string> GetParameter(const Parameters& parameters, std::string_view name);

}  // namespace tolvane::Localization

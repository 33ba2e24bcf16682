/*
 * Turns a Language into its table name, or translates its Languages/ term into the current
 * language or into the language itself.
 */
#include "ui/localization/language.h"

#include "ui/localization/localization.h"

namespace tolvane {

std::string LanguageExtensions::ToLocalizationName(Language language) {
    return language == Language::SimplifiedChinese ? "Chinese (Simplified)" : EnumName(language);
}

std::string LanguageExtensions::Translated(Language language) {
    return Localization::Translate("Languages/" + EnumName(language));
}

std::string LanguageExtensions::NativeTranslated(Language language) {
    // The override also picks the font: Japanese gets its font tag even under an English
    // interface.
    return Localization::Translate("Languages/" + EnumName(language), language, false, std::nullopt, false);
}

}  // namespace tolvane

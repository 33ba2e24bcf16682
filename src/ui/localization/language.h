#pragma once

#include <string>

#include "engine/enum_names.h"

namespace tolvane {

/// The values are stored in the preferences.
NAMED_ENUM(Language, English, Russian, German, Spanish, Portuguese, Italian, French, Indonesian, Polish, Thai, Korean,
           Filipino, Hindi, Ukrainian, Czech, Malay, SimplifiedChinese, Vietnamese, Turkish, Japanese, Romanian,
           Hungarian, Greek, Arabic);

namespace LanguageExtensions {

/// The name that the localization table knows it by.
std::string ToLocalizationName(Language language);
/// Its name in the current language.
std::string Translated(Language language);
/// Its name in itself.
std::string NativeTranslated(Language language);

}  // namespace LanguageExtensions

}  // namespace tolvane

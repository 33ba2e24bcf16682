/*
 * Builds the translation key from the enum's number, so reordering AreaID would mix up the names.
 */
#include "world/areas/area_id.h"

#include "ui/localization/localization.h"

namespace tolvane {

std::string AreaIDExtensions::GetTranslation(AreaID area) {
    if (area == AreaID::None) return {};
    return Localization::Translate("Areas/" + std::to_string(static_cast<int>(area)));
}

}  // namespace tolvane

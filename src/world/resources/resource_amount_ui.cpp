#include "world/resources/resource_amount_ui.h"

#include <array>

#include "world/resources/long_extensions.h"
#include "world/town/castle.h"

namespace tolvane {

namespace ResourceAmountUI {
namespace {

// By ResourceType. The wood icon is wider than the others.
constexpr std::array paddingWithSign{"<space=0.5em>", "<space=0.8em>", "<space=0.5em>", "<space=0.5em>"};
constexpr std::array paddingWithoutSign{"<space=1em>", "<space=1.2em>", "<space=1em>", "<space=1em>"};

}  // namespace

std::string Format(ResourceAmount resources, ResourceAmountType type, std::string_view separator, bool useSign,
                   bool useColors, bool allowPadding, bool alwaysPadd) {
    resources.PruneZero();
    std::string text;
    for (const auto& entry : resources) {
        if (!text.empty()) text += separator;
        text += FormatResourceString(resources, entry.first, type, useSign, useColors, allowPadding, alwaysPadd);
    }
    return text;
}

std::string FormatResourceString(const ResourceAmount& resources, ResourceType resourceType, ResourceAmountType type,
                                 bool useSign, bool useColors, bool allowPadding, bool alwaysPadd) {
    const std::int64_t amount = resources.Get(resourceType);
    const bool isPrice = type == ResourceAmountType::Withdrawal;
    const bool tooDear = useColors && isPrice && !Castle::Instance()->Resources.CanAfford(resourceType, amount);

    std::string text;
    if (alwaysPadd || (allowPadding && resources.size() == 1)) {
        text += (useSign ? paddingWithSign : paddingWithoutSign).at(static_cast<std::size_t>(resourceType));
    }
    text += tooDear ? "<color=red>" : "<color=white>";
    if (useSign) text += isPrice ? '-' : '+';
    return text + LongExtensions::ToResourceString(amount, resourceType, false, false) + "</color>";
}

}  // namespace ResourceAmountUI

}  // namespace tolvane

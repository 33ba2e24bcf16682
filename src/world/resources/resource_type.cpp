/*
 * Maps each resource to its icons and to its place in the display order. The enum's own numbers
 * are saved, so the order on screen is kept apart in DisplayRank and can change without touching
 * saves. A value outside the enum gets a gold icon, but sorting it throws.
 */
#include "world/resources/resource_type.h"

#include <stdexcept>

#include "ui/text/icon_manager.h"
#include "ui/text/sprite_text.h"

namespace tolvane {

namespace ResourceExtensions {
namespace {

int DisplayRank(ResourceType type) {
    switch (type) {
        case ResourceType::Wood: return 0;
        case ResourceType::Stone: return 1;
        case ResourceType::Gold: return 2;
        case ResourceType::Fragment: return 3;
    }
    // The switch has no default, so a resource without a rank ends up here instead of being sorted
    // to a wrong place.
    throw std::invalid_argument("ResourceSorting not setup to support new ResourceType " + EnumName(type));
}

}  // namespace

const Sprite* GetIcon(ResourceType type) {
    switch (type) {
        case ResourceType::Wood: return IconManager::GetIcon(IconID::ResourceWood);
        case ResourceType::Stone: return IconManager::GetIcon(IconID::ResourceStone);
        case ResourceType::Fragment: return IconManager::GetIcon(IconID::ResourceFragment);
        default: return IconManager::GetIcon(IconID::ResourceGold);
    }
}

std::string GetTextIcon(ResourceType type) {
    switch (type) {
        case ResourceType::Wood: return SpriteText::Wood();
        case ResourceType::Stone: return SpriteText::Stone();
        case ResourceType::Fragment: return SpriteText::Fragment();
        default: return SpriteText::Gold();
    }
}

std::string GetSingleTextIcon(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return SpriteText::GoldSingle();
        case ResourceType::Wood: return SpriteText::WoodSingle();
        case ResourceType::Stone: return SpriteText::StoneSingle();
        case ResourceType::Fragment: return SpriteText::FragmentSingle();
    }
    // Only a value outside the enum gets here.
    return SpriteText::Gold();
}

int ResourceSorting(ResourceType first, ResourceType second) {
    const int firstRank = DisplayRank(first);
    const int secondRank = DisplayRank(second);
    // Stone against gold is ranks 1 and 2, so 0 - 1 gives -1; equal ranks give 0.
    return (firstRank > secondRank) - (firstRank < secondRank);
}

}  // namespace ResourceExtensions

}  // namespace tolvane

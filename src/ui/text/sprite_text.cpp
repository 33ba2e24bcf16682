/*
 * Builds the rich text tags for inline pictures, and registers the picture behind each tag. A tag
 * is plain text holding an asset and a name or index, so the strings here must match those used by
 * the helpers in the header. RegisterSprites ties the two together.
 */
#include "ui/text/sprite_text.h"

#include <fmt/format.h>

#include "engine/text/text_style.h"

namespace tolvane {

std::string SpriteText::GetSprite(std::string_view asset, std::string_view name) {
    return fmt::format(R"(<sprite="{}" name="{}">)", asset, name);
}

// For Single_Gold and index 0 the tag holds sprite="Single_Gold" index=0; the index, unlike a
// name, is not quoted.
std::string SpriteText::GetSprite(std::string_view asset, int index) {
    return fmt::format(R"(<sprite="{}" index={}>)", asset, index);
}

void SpriteText::RegisterSprites() {
    using engine::RegisterInlineSprite;
    RegisterInlineSprite(ResourceAsset, "HP", "icons/health");
    RegisterInlineSprite(ResourceAsset, "Attack", "icons/attack");
    RegisterInlineSprite(ResourceAsset, "Defence", "icons/defence");
    RegisterInlineSprite(ResourceAsset, "Gold", "icons/gold");
    RegisterInlineSprite(ResourceAsset, "Wood", "icons/wood");
    RegisterInlineSprite(ResourceAsset, "Stone", "icons/stone");
    // From here on each asset stands for one picture, and the header's helpers ask for it by index
    // 0 instead of by name.
    RegisterInlineSprite("Resource_Icon_Fragment", "", "icons/fragment");
    RegisterInlineSprite("Single_Gold", "", "icons/gold_single");
    RegisterInlineSprite("Single_Wood", "", "icons/wood_single");
    RegisterInlineSprite("Single_Stone", "", "icons/stone_single");
    RegisterInlineSprite("World_Icon_Clock", "", "icons/clock");
    RegisterInlineSprite("World_Icon_Key", "", "icons/key");
    RegisterInlineSprite("Empty_Wagon", "", "icons/wagon_empty");
    RegisterInlineSprite("Health_Potion", "", "icons/potion");
}

}  // namespace tolvane

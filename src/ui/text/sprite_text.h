/*
 * Offers one helper per inline picture, so that callers can build rich text without spelling out
 * asset names. Each helper returns a tag as a string, to be joined into a label. The pictures
 * themselves come from RegisterSprites, so a new helper also needs an entry there.
 */
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// The tags that put small pictures into rich text.
namespace SpriteText {

// Shared by the helpers and RegisterSprites, so the two cannot drift apart on this asset's name.
inline constexpr std::string_view ResourceAsset = "Resources_and_Stats_Sheet";

std::string GetSprite(std::string_view asset, std::string_view name);
// A call with the asset alone picks this overload and asks for index 0.
std::string GetSprite(std::string_view asset, int index = 0);

inline std::string HP() {
    return GetSprite(ResourceAsset, "HP");
}
inline std::string Attack() {
    return GetSprite(ResourceAsset, "Attack");
}
inline std::string Defence() {
    return GetSprite(ResourceAsset, "Defence");
}
inline std::string Gold() {
    return GetSprite(ResourceAsset, "Gold");
}
inline std::string Wood() {
    return GetSprite(ResourceAsset, "Wood");
}
inline std::string Stone() {
    return GetSprite(ResourceAsset, "Stone");
}
inline std::string Fragment() {
    return GetSprite("Resource_Icon_Fragment");
}
inline std::string GoldSingle() {
    return GetSprite("Single_Gold");
}
inline std::string WoodSingle() {
    return GetSprite("Single_Wood");
}
inline std::string StoneSingle() {
    return GetSprite("Single_Stone");
}
// Gives the same tag as Fragment, because there is no separate single picture for fragments as
// there is for gold, wood and stone.
inline std::string FragmentSingle() {
    return Fragment();
}
inline std::string WorldIconClock() {
    return GetSprite("World_Icon_Clock");
}
inline std::string WorldIconKey() {
    return GetSprite("World_Icon_Key");
}
inline std::string EmptyWagon() {
    return GetSprite("Empty_Wagon");
}
inline std::string HealthPotion() {
    return GetSprite("Health_Potion");
}

/// Tells the engine which picture each of these tags shows.
void RegisterSprites();

}  // namespace SpriteText

}  // namespace tolvane

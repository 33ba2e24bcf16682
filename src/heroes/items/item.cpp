/*
 * Describes a piece of equipment: its stats, its price, its place in a list and its text for the
 * views. Names and sprites are looked up at each call from the item's ID, icon and level. Prices
 * come from the balancer by level and do not depend on the stats.
 */
#include "heroes/items/item.h"

#include <fmt/format.h>

#include "core/balancing/game_balancer.h"
#include "engine/render/sprite.h"
#include "ui/localization/localization.h"
#include "ui/text/sprite_text.h"

namespace tolvane {

namespace {

constexpr float SellShare = 0.2f;
constexpr std::string_view OutlineTag = R"(<font="static/Noto Sans" material="static/Noto Sans - Outline">)";

}  // namespace

Item::Item(ItemType type, std::string icon, int itemID, int itemLevel)
    : type_(type), icon_(std::move(icon)), itemID_(itemID), itemLevel_(itemLevel) {}

// The stats are not constructor arguments and are set afterwards; a new field has to be carried
// over here by hand.
Item::Item(const Item& other) : Item(other.type_, other.icon_, other.itemID_, other.itemLevel_) {
    SetStats(other.attack_, other.defence_, other.maxHealth_);
}

void Item::SetStats(int attack, int defence, int maxHealth) {
    attack_ = attack;
    defence_ = defence;
    maxHealth_ = maxHealth;
}

std::string Item::Name() const {
    return Localization::Translate(fmt::format("Items/Names/{}", itemID_));
}

const Sprite* Item::GetIconSprite() const {
    return Sprite::Get("items/" + icon_);
}

const Sprite* Item::ItemLevelSprite() const {
    return Sprite::Find(fmt::format("ui/item_level_{}", itemLevel_));
}

std::int64_t Item::Cost() const {
    // Chest armour is the only type that the balancer is told apart from the others.
    return GameBalancer::Instance()->GetItemCost(itemLevel_, type_ == ItemType::ChestArmor);
}

std::int64_t Item::SellCost() const {
    // A cost of 99 gives 19.8, and so 20 gold.
    return RoundToLong(static_cast<float>(Cost()) * SellShare);
}

// A negative result puts this item first. Names are compared as translated, so that last step
// varies with the language.
int Item::CompareTo(const Item& other) const {
    if (itemLevel_ != other.itemLevel_) return itemLevel_ > other.itemLevel_ ? -1 : 1;
    if (type_ != other.type_) return type_ < other.type_ ? -1 : 1;
    return Name().compare(other.Name());
}

std::string Item::ToStatsString(bool outline) const {
    std::string stats;
    const auto add = [&stats](const std::string& icon, int value) {
        // The space goes only between entries: with no attack, health 5 and defence 3 are joined
        // by a single space.
        if (value != 0) stats += fmt::format("{}{}{}", stats.empty() ? "" : " ", icon, value);
    };
    add(SpriteText::HP(), maxHealth_);
    add(SpriteText::Attack(), attack_);
    add(SpriteText::Defence(), defence_);
    return outline ? std::string(OutlineTag) + stats : stats;
}

}  // namespace tolvane

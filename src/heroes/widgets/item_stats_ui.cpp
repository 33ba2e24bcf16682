/*
 * Writes an item's bonuses, or three given numbers, as texts with an icon; both forms of SetStats
 * end in one ShowBonus call per text.
 */
#include "heroes/widgets/item_stats_ui.h"

#include <fmt/format.h>

#include "core/helpers/text_extensions.h"
#include "engine/canvas/text.h"
#include "heroes/items/item.h"
#include "ui/text/sprite_text.h"

namespace tolvane {

namespace {

void ShowBonus(Text& text, const std::string& icon, int value) {
    text.SetActive(value != 0);
    // The + in the format writes a sign for positive values too: 5 becomes +5 after the icon, and
    // -3 stays -3. A 0 would read +0, but its text has just been hidden.
    TextExtensions::SetLocText(text, fmt::format("{}{:+}", icon, value));
}

}  // namespace

void ItemStatsUI::SetStats(int health, int attack, int defence) {
    SetHealth(health);
    SetAttack(attack);
    SetDefence(defence);
}

void ItemStatsUI::SetStats(const Item* item) {
    if (item) {
        SetStats(item->MaxHealth(), item->Attack(), item->Defence());
    } else {
        SetStats(0, 0, 0);
    }
}

void ItemStatsUI::SetHealth(int value) {
    ShowBonus(*healthText, SpriteText::HP(), value);
}

void ItemStatsUI::SetAttack(int value) {
    ShowBonus(*attackText, SpriteText::Attack(), value);
}

void ItemStatsUI::SetDefence(int value) {
    ShowBonus(*defenceText, SpriteText::Defence(), value);
}

}  // namespace tolvane

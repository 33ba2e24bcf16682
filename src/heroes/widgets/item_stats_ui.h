#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

class Item;

/// An item's three bonuses as signed texts, of which those that are 0 stay hidden. It is part of slots, rows and cells.
class ItemStatsUI : public Component {
public:
    Handle<Text> healthText;
    Handle<Text> attackText;
    Handle<Text> defenceText;

    void SetStats(int health, int attack, int defence);
    /// Null hides all three.
    void SetStats(const Item* item);
    void SetHealth(int value);
    void SetAttack(int value);
    void SetDefence(int value);
};

}  // namespace tolvane

#pragma once

#include "engine/enum_names.h"

namespace tolvane {

NAMED_ENUM(LootType, Battle, Chest, Empty);

/// Level0 draws nothing of its kind.
NAMED_ENUM(LootLevel, Level0, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10, Level11,
           Level12, Level13, Level14, Level15);

/// Everything needed to draw the same loot again. A report saves this instead of its loot.
struct LootSeed {
    LootType lootType = LootType::Empty;
    LootLevel goldLevel = LootLevel::Level0;
    LootLevel woodLevel = LootLevel::Level0;
    LootLevel stoneLevel = LootLevel::Level0;
    LootLevel fragmentLevel = LootLevel::Level0;
    LootLevel itemLevel = LootLevel::Level0;
    LootLevel potionLevel = LootLevel::Level0;
    LootLevel experienceLevel = LootLevel::Level0;
    int seed = 0;
    /// A living hero with the Greedy skill fought.
    bool greedy = false;

    bool operator==(const LootSeed&) const = default;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("lootType", lootType);
        archive("goldLevel", goldLevel);
        archive("woodLevel", woodLevel);
        archive("stoneLevel", stoneLevel);
        archive("fragmentLevel", fragmentLevel);
        archive("itemLevel", itemLevel);
        archive("potionLevel", potionLevel);
        archive("experienceLevel", experienceLevel);
        archive("seed", seed);
        archive("greedy", greedy);
    }
};

}  // namespace tolvane

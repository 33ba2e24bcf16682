#pragma once

#include "core/foundation/static_reference.h"

namespace tolvane {

/// The dice of every battle: the two ordinary rolls, drawn from the shared random source. A singleton of the scene.
class BattleData : public Component, public SceneSingleton<BattleData> {
public:
    /// From 1 to the attack.
    int GetRandomAttack(int attack) const;
    /// From 0 to the defence.
    int GetRandomDefence(int defence) const;
};

}  // namespace tolvane

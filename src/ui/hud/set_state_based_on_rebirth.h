#pragma once

#include <vector>

#include "core/foundation/min_max.h"
#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Shows or hides objects by the level of new game plus, once, when the game is initialised.
class SetStateBasedOnRebirth : public Component {
public:
    MinMaxInt activeRebirthLevels{0, 0};
    std::vector<Handle<SceneObject>> enableWhenActive;
    std::vector<Handle<SceneObject>> disableWhenActive;

    void PerformRebirthActions();

protected:
    void OnStart() override;
};

}  // namespace tolvane

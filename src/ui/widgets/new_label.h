#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The badge on something that the player has not seen yet. Its owner spawns and removes it; by itself it only keeps
/// out of sight until the tutorial is over.
class NewLabel : public Component {
public:
    /// An offset from the top right corner of its parent.
    void Init(Vec2 anchoredPos);
    /// Hides it for good.
    void ForceDisable();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HideDuringTutorial();
    static Routine WaitUntilTutorialIsOver(Handle<NewLabel> badge);

    RoutineHandle routine_;
};

}  // namespace tolvane

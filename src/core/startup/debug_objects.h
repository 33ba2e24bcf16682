#pragma once

#include "core/foundation/static_reference.h"

// The places in a scene for a tester's cheats. No build of the game offers any: the driver has taken over that work.
namespace tolvane {

/// Removes the cheat menu's button from a scene that has one.
class CheatMenuButton : public Component {
protected:
    void OnCreate() override { GetObject().Destroy(); }
};

/// Removes the cheat menu itself.
class CheatScript : public Component, public SceneSingleton<CheatScript> {
protected:
    void OnCreate() override { GetObject().Destroy(); }
};

/// The menu's row for skipping time, which skips none.
class IdleTimeCheat : public Component {
public:
    Handle<Text> text;
    Handle<Slider> slider;

    void ApplyIdleTime() {}
};

/// The menu's row for adding gold, which adds none.
class DebugAddGold : public Component {};

}  // namespace tolvane

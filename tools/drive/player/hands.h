#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/scene_object.h"

namespace tolvane {
class Location;
}

namespace tolvane::drive {

class Driver;

/// Something on the screen was not as the player expected. That happens to people too, as when a battle closes the
/// menu they were reading, so it only counts as being stuck when it goes on.
struct Mishap : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The automatic player's only way of changing the game: fingers on the screen, at a person's speed. Whatever cannot
/// be done throws Mishap.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    /// Whether the control is within reach and enabled.
    bool CanPress(std::string_view name) const;
    /// Waits a little for the control, scrolls to it if need be, and taps it.
    void Press(std::string_view name);
    /// Taps only what can be tapped right now.
    bool TryPress(std::string_view name);
    /// The same for the first control at or under the object.
    bool TryPressWithin(const SceneObject& object);

    /// Drags the map to the location and taps it, unless its menu is open already.
    void Select(Location& location);
    /// Closes every popup, view and menu.
    void ShowMap();
    /// Closes every popup and view.
    void CloseViews();
    /// Zooms out, as people do once the realm has grown beyond one screen.
    void WidenView();

    void Wait(double seconds);
    /// Waits until something that was asked for has happened.
    void Expect(std::string_view what, const std::function<bool()>& condition, double seconds = 3);

private:
    void Tap(Vec2 pixel);
    bool DismissPopup();
    void DragMapTowards(Vec2 place);

    Driver& driver_;
};

}  // namespace tolvane::drive

#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tolvane {

/// Gives a press of the back button to whatever was opened last. Things listen while they are shown, so the listeners
/// mirror the screen; the one at the bottom opens the settings.
class BackInput : public Component, public SceneSingleton<BackInput> {
public:
    BackInput();

    /// `AddListener(this, &View::Close)`. Added twice, it stands twice.
    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        actions_.emplace_back(owner, method);
    }
    /// Removes the oldest entry of that object and method, if there is one.
    template <class Method>
    void RemoveListener(const Object* owner, Method method) {
        Remove(ListenerKey::Of(owner, method));
    }

    /// Runs the last listener, which stays until it removes itself.
    void OnBack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Remove(const ListenerKey& key);
    void Subscribe();
    void OpenSettings();

    std::vector<Callback<>> actions_;
};

}  // namespace tolvane

#pragma once

#include <memory>

#include "core/foundation/signal_bus.h"
#include "engine/scene/component.h"
#include "ui/localization/language.h"

namespace tolvane {

/// Does what is needed once in a process: starts the outside services, applies the audio and language preferences, and
/// moves on to the loading scene. It stands in the first scene and outlives every other; a second one destroys itself.
class Bootstrap : public Component {
public:
    static Handle<Bootstrap> Instance() { return instance_; }

    Language language = Language::SimplifiedChinese;

    /// Null until the object has woken.
    SystemSignalBus* GetSystemSignalBus() const { return systemSignalBus_.get(); }

protected:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override { Fire(MainSignalType::ApplicationFocus, focused); }
    void OnApplicationPause(bool paused) override { Fire(MainSignalType::ApplicationPause, paused); }

private:
    void Init();
    void Fire(MainSignalType type, bool flag);

    static inline Handle<Bootstrap> instance_;
    std::unique_ptr<SystemSignalBus> systemSignalBus_;
};

}  // namespace tolvane

#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

inline constexpr char LoadingSceneName[] = "Loading";
inline constexpr char MainSceneName[] = "Tolvane";

/// The cover under which the main scene is built, at launch and for every restart of the world. It loads that scene,
/// stays in front of it, and removes itself when start-up tells it to fade.
class LoadingScreenScene : public Component {
public:
    /// Empty while there is none.
    static Handle<LoadingScreenScene> Instance() { return instance_; }

    Handle<CanvasGroup> canvasGroup;

    void FadeOut();

protected:
    void OnStart() override;

private:
    static void LoadTolvane();

    static inline Handle<LoadingScreenScene> instance_;
};

}  // namespace tolvane

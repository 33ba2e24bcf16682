#pragma once

#include <vector>

#include "core/foundation/optional.h"
#include "core/foundation/static_reference.h"
#include "engine/time/tween.h"

namespace tolvane {

/// The main scene's cover while a save loads or an absence is replayed. It appears at once and fades away.
class LoadingScreen : public Component, public IStaticReference {
public:
    static Handle<LoadingScreen> ScreenInstance() { return StaticReference<LoadingScreen>::Instance(); }

    /// Seconds.
    float fadeOutTime = 0.35f;
    std::vector<Handle<Image>> backgrounds;
    std::vector<Handle<Text>> texts;

    void Show();
    /// The object is deactivated half a second after the fade.
    void Hide(Optional<float> fadeTime = {});
    void RegisterStatic() override { StaticReference<LoadingScreen>::Register(this); }

private:
    Routine FadeOut(float time);
    void StopTweens();
    /// A cover that has begun to fade no longer swallows taps.
    void SetBlocking(bool blocking);

    std::vector<Tween> backgroundTweens_;
    std::vector<Tween> textTweens_;
    RoutineHandle routine_;
};

/// A second, lighter cover, for the wait on a redeem request.
class LoadingPopup : public LoadingScreen {
public:
    static Handle<LoadingPopup> PopupInstance() { return StaticReference<LoadingPopup>::Instance(); }

    void RegisterStatic() override { StaticReference<LoadingPopup>::Register(this); }
};

}  // namespace tolvane

/*
 * Polls the screen orientation and, when it differs from the last one reported, moves the
 * collected adjusters and then tells the listeners. OnStart reports once without a change, so that
 * everything begins in the right place.
 */
#include "ui/hud/orientation.h"

#include <algorithm>

#include "core/foundation/debug_log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/runtime.h"

namespace tolvane {

namespace {

constexpr float PollSeconds = 2;

}  // namespace

void AdjustPositionForIphoneX::orientationChanged(ScreenOrientation newOrientation) {
    if (std::ranges::count(doOnScreenOrientations, newOrientation) > 0) {
        applyiPhoneX();
    } else {
        applyOriginal();
    }
}

void AdjustPositionForIphoneX::applyiPhoneX() {
    RectTransform::Of(GetObject()).SetAnchoredPosition(iphoneXPosition);
}

void AdjustPositionForIphoneX::applyOriginal() {
    RectTransform::Of(GetObject()).SetAnchoredPosition(originalPosition);
}

void ExecuteOnOrientationChangeSystem::OnStart() {
    const auto adjusters = Runtime::Get().FindAll<AdjustPositionForIphoneX>(true);
    // Collected once, so an adjuster created later is not moved.
    adjustPositions_.assign(adjusters.begin(), adjusters.end());
    updateCurrentScreenOrientation();
    updateAll(true);
    started_ = true;
    poll_ = StartRoutine(Poll());
}

void ExecuteOnOrientationChangeSystem::OnEnable() {
    // Before OnStart has run there is no list yet, and OnStart starts the polling itself.
    if (!started_) return;
    // Keeps a single loop running after the component is enabled again.
    poll_.Stop();
    poll_ = StartRoutine(Poll());
}

Routine ExecuteOnOrientationChangeSystem::Poll() {
    for (;;) {
        co_await Seconds(PollSeconds);
        updateOrientationAndCallChanged();
    }
}

void ExecuteOnOrientationChangeSystem::updateOrientationAndCallChanged() {
    if (!IsActiveInScene()) return;
    updateCurrentScreenOrientation();
    updateAll(false);
}

void ExecuteOnOrientationChangeSystem::updateAll(bool force) {
    // The forced first call must pass even if both values happen to be equal.
    if (!force && screenOrientation_ == screenOrientationLastValue_) return;
    DebugLog::Warning("Screen orientation changed. Orientation: " + EnumName(screenOrientation_));
    for (AdjustPositionForIphoneX* adjuster : adjustPositions_) {
        // Without a notch no position is touched, yet the event below still fires.
        if (HasIOSNotch && adjuster) adjuster->orientationChanged(screenOrientation_);
    }
    OnScreenOrientationChanged.Invoke(HasIOSNotch, screenOrientation_);
    // Set last, so the next poll compares with what was reported.
    screenOrientationLastValue_ = screenOrientation_;
}

}  // namespace tolvane

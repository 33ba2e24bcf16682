#include "ui/hud/orientation.h"

#include <algorithm>

#include "core/foundation/debug_log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/runtime.h"

namespace tolvane {

namespace {

constexpr float PollSeconds = 2;

}  // namespace

void AdjustPositionForIphoneX::OrientationChanged(ScreenOrientation newOrientation) {
    const bool underNotch = std::ranges::count(doOnScreenOrientations, newOrientation) > 0;
    RectTransform::Of(GetObject()).SetAnchoredPosition(underNotch ? iphoneXPosition : originalPosition);
}

void ExecuteOnOrientationChangeSystem::OnStart() {
    const auto adjusters = Runtime::Get().FindAll<AdjustPositionForIphoneX>(true);
    adjustPositions_.assign(adjusters.begin(), adjusters.end());
    UpdateCurrentScreenOrientation();
    UpdateAll(true);
    StartRoutine(Poll());
}

Routine ExecuteOnOrientationChangeSystem::Poll() {
    for (;;) {
        co_await Seconds(PollSeconds);
        UpdateOrientationAndCallChanged();
    }
}

void ExecuteOnOrientationChangeSystem::UpdateOrientationAndCallChanged() {
    if (!IsActiveInScene()) return;
    UpdateCurrentScreenOrientation();
    UpdateAll(false);
}

void ExecuteOnOrientationChangeSystem::UpdateAll(bool force) {
    if (!force && screenOrientation_ == screenOrientationLastValue_) return;
    DebugLog::Warning("Screen orientation changed. Orientation: " + EnumName(screenOrientation_));
    for (AdjustPositionForIphoneX* adjuster : adjustPositions_) {
        if (HasIOSNotch && adjuster) adjuster->OrientationChanged(screenOrientation_);
    }
    OnScreenOrientationChanged.Invoke(HasIOSNotch, screenOrientation_);
    screenOrientationLastValue_ = screenOrientation_;
}

}  // namespace tolvane

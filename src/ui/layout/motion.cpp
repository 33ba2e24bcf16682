/*
 * Animates the scale or rotation of objects: PopIn and Pulse start a tween when enabled, while
 * Spin turns a little on each update.
 */
#include "ui/layout/motion.h"

#include <cmath>

#include "engine/time/frame_time.h"

namespace tolvane {

void PopIn::OnEnable() {
    fullRate_.Hold();
    GetObject().SetLocalScale(startScale);
    tween_ = TweenScale(GetObject(), 1, seconds).SetEase(Ease::OutBack).OnComplete([this] { fullRate_.Release(); });
}

void PopIn::OnDisable() {
    tween_.Kill();
    // A pop cut short never completes, so the rate is released here as well.
    fullRate_.Release();
}

void Spin::OnUpdate() {
    GetObject().SetLocalRotation(std::fmod(GetObject().LocalRotation() + degreesPerSecond * Time::DeltaTime(), 360.f));
}

void Pulse::OnEnable() {
    GetObject().SetLocalScale(1);
    tween_ = TweenScale(GetObject(), scale, seconds).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

}  // namespace tolvane

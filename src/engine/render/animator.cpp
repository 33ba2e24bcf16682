/*
 * Turns named parameters into the sprite that an object shows. OnUpdate advances a clock counted
 * in frames, and ShowFrame joins it with the float that the set names to pick a book and a frame.
 * The setters call ShowFrame themselves, so a change shows without waiting for the clock. Triggers
 * run apart from this, one motion at a time.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/time/frame_time.h"

namespace engine {

void Animator::SetAnimations(std::shared_ptr<const AnimationSet> animations) {
    animations_ = std::move(animations);
    ShowFrame();
}

void Animator::BindFloat(std::string name, std::function<void(float)> pose) {
    poses_[std::move(name)] = std::move(pose);
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
    if (const auto pose = poses_.find(name); pose != poses_.end()) pose->second(value);
    if (animations_) ShowFrame();
}

void Animator::BindTrigger(std::string name, std::function<Tween()> motion) {
    triggers_[std::move(name)] = std::move(motion);
}

void Animator::SetTrigger(std::string_view name) {
    const auto found = triggers_.find(name);
    if (found == triggers_.end()) {
        Log::Error("The animator of " + GetObject().Name() + " has no trigger \"" + std::string(name) + '"');
        return;
    }
    // The old motion is brought to its end before the bound function runs, so the new one never
    // starts from a half-finished pose.
    motion_.Kill(true);
    motion_ = found->second();
}

void Animator::OnUpdate() {
    if (!animations_ || speed == 0) return;
    // Wrapping keeps the time precise; the count of frames divides by the length of any book up to ten.
    constexpr float FramesInCycle = 2520;
    const float before = time_;
    time_ = std::fmod(time_ + Time::DeltaTime() * std::abs(speed) * animations_->framesPerSecond, FramesInCycle);
    // The wrap to 0 also changes the whole number, so it is not missed.
    if (std::floor(time_) != std::floor(before)) ShowFrame();
}

void Animator::ShowFrame() {
    if (!target_) target_ = GetObject().GetInChildren<SpriteRenderer>();
    if (!target_) return;
    if (!animations_ || animations_->books.empty()) {
        target_->sprite = nullptr;
        return;
    }
    // A parameter that was never set counts as 0.
    const auto parameter = floats_.find(animations_->parameter);
    const float value = parameter == floats_.end() ? 0 : parameter->second;
    // On a tie the book listed first plays: with books at 0 and 1, a value of 0.5 shows the
    // former.
    const AnimationSet::FlipBook& book = *std::ranges::min_element(
        animations_->books, {}, [value](const AnimationSet::FlipBook& each) { return std::abs(each.value - value); });
    target_->sprite = book.frames.empty() ? nullptr : book.frames[FloorToInt(time_) % book.frames.size()];
    target_->flipX = book.flipX;
}

}  // namespace engine

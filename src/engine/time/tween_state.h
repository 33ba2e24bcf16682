#pragma once

#include <vector>

#include "engine/time/tween.h"

namespace engine {

/// What a Tween handle names: one change, or a sequence of them. The frame loop owns it, or the sequence that took it.
struct TweenState {
    struct Step {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Handle<const Object> target;
    /// Reads the start value, and returns how far the end is from it.
    std::function<float()> begin;
    /// Sets the value for an eased progress. Empty for a sequence.
    std::function<void(float)> apply;
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool autoKill = true;
    std::function<void()> onUpdate, onComplete, onRewind, onKill;

    /// Seconds since the delay ended, all loops together.
    double time = 0;
    float waited = 0;
    bool begun = false;
    bool playing = true;
    bool backwards = false;
    bool killed = false;
    bool inSequence = false;
};

/// Hands a new tween to the frame loop.
Tween StartTween(const Object& target, float seconds, std::function<float()> begin, std::function<void(float)> apply);

}  // namespace engine

/*
 * Plays tweens and sequences from one shared list. Each update, Advance uses up the delay, lets
 * Begin read the start value, and has Seek turn the total time into a position within a loop; Show
 * then applies the eased value or, for a sequence, seeks its steps in the same way. The Tween
 * methods change the state through a weak handle and do nothing once it is killed or its target is
 * gone. Killed tweens stay listed until SweepTweens erases them, so callbacks may kill tweens
 * during an update.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/process_wide.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween_state.h"

namespace engine {
namespace {

ProcessWide<std::vector<std::shared_ptr<TweenState>>> tweens;

/// Calls a copy, since the callback may replace itself.
void Notify(std::function<void()> callback) {
    if (callback) Log::Guarded(callback);
}

// Leaves out the delay: 3 loops of 0.5 seconds give 1.5. An endless tween gets infinity, which its
// time never reaches, so it never completes.
double TotalTime(const TweenState& tween) {
    if (tween.loops == Forever) return std::numeric_limits<double>::infinity();
    return static_cast<double>(tween.duration) * tween.loops;
}

void End(TweenState& tween) {
    // The flag goes up first, so onKill runs once even if it or a step's callback kills this tween
    // again.
    if (std::exchange(tween.killed, true)) return;
    for (const TweenState::Step& step : tween.steps) End(*step.tween);
    Notify(std::exchange(tween.onKill, nullptr));
}

void Seek(TweenState& tween, double time);

/// Shows one loop of the tween at a position between 0 and its duration.
void Show(TweenState& tween, double position) {
    if (tween.apply) {
        // A tween without duration goes straight to its end value.
        tween.apply(Eased(tween.ease, tween.duration > 0 ? static_cast<float>(position / tween.duration) : 1));
        return;
    }
    // Steps that lie ahead are undone last to first, so that the earliest start value is the one that stays.
    for (std::size_t i = tween.steps.size(); i-- > 0;) {
        TweenState& step = *tween.steps[i].tween;
        if (position < tween.steps[i].start && step.begun && step.time >= 0 && step.target && !step.killed) {
            // At 0 a step without duration would show its end value, so it is only marked. The
            // time of -1 makes the pass below seek the step afresh when its start is reached
            // again.
            if (step.duration > 0) Show(step, 0);
            step.time = -1;
        }
    }
    for (std::size_t i = 0; i < tween.steps.size() && !tween.killed; ++i) {
        TweenState& step = *tween.steps[i].tween;
        if (position < tween.steps[i].start || !step.target || step.killed) continue;
        const double total = TotalTime(step);
        // At the sequence's end each step gets its exact total, so rounding cannot leave it just
        // short. Before that, a step that starts at 1 and lasts 0.5 is at 0.25 when the position
        // is 1.25, and stays at 0.5 from 1.5 on.
        const double time = position >= tween.duration ? total : std::min(position - tween.steps[i].start, total);
        // Keeps a finished step from calling its onComplete again every frame.
        if (step.begun && step.time == time) continue;
        Seek(step, time);
        if (time == total) Notify(step.onComplete);
    }
}

void Begin(TweenState& tween) {
    if (std::exchange(tween.begun, true) || !tween.begin) return;
    const float distance = tween.begin();
    // Until now the duration held units per second: a distance of 10 at 5 gives 2 seconds.
    if (tween.speedBased) tween.duration = tween.duration > 0 ? distance / tween.duration : 0;
}

void Seek(TweenState& tween, double time) {
    Begin(tween);
    const double previous = std::exchange(tween.time, time);
    if (tween.duration <= 0) {
        Show(tween, 0);
    } else {
        // The exact end of a loop still belongs to that loop. With a duration of 2, time 2 is loop
        // 0 at position 2, and time 2.5 is loop 1 at position 0.5.
        const auto loopAt = [&](double at) { return std::max(std::ceil(at / tween.duration) - 1, 0.0); };
        const double loop = loopAt(time);
        const double position = time - loop * tween.duration;
        const bool yoyo = tween.loopType == LoopType::Yoyo;
        // A sequence that passes into a new loop first plays its remaining steps to the end, so
        // their callbacks run, then undoes them all: -1 lies before every start from 0 up.
        if (!tween.apply && !yoyo && loop > loopAt(previous)) {
            Show(tween, tween.duration);
            Show(tween, -1);
        }
        // Odd yoyo loops run backwards: with a duration of 2, time 2.5 shows position 1.5.
        Show(tween, yoyo && std::fmod(loop, 2) == 1 ? tween.duration - position : position);
    }
    if (tween.onUpdate) Notify(tween.onUpdate);
}

void Complete(TweenState& tween) {
    tween.playing = false;
    // Marked first, so that the callback sees a finished tween and cannot complete it again.
    const bool ends = tween.autoKill && !std::exchange(tween.killed, true);
    Notify(tween.onComplete);
    if (!ends) return;
    // Lowered again because End returns at once for a tween already marked as killed.
    tween.killed = false;
    End(tween);
}

void Advance(TweenState& tween, float seconds) {
    if (tween.backwards) {
        // A tween that has not begun has no start value to go back to.
        if (tween.begun) Seek(tween, std::max(tween.time - seconds, 0.0));
        if (tween.time > 0 || tween.killed) return;
        tween.playing = false;
        Notify(tween.onRewind);
        return;
    }
    if (tween.waited < tween.delay) {
        tween.waited += seconds;
        // What is left after the delay goes into the tween: 0.4 waited of 0.5 plus a frame of 0.2
        // leaves 0.1.
        seconds = tween.waited - tween.delay;
        if (seconds < 0) return;
    }
    // Must come before TotalTime, since it may turn a speed into the real duration.
    Begin(tween);
    Seek(tween, std::min(tween.time + seconds, TotalTime(tween)));
    if (!tween.killed && tween.time >= TotalTime(tween)) Complete(tween);
}

template <class Change>
void IfActive(const std::weak_ptr<TweenState>& handle, Change change) {
    // The locked pointer keeps the state alive until `change` returns, whatever callbacks it runs.
    if (const std::shared_ptr<TweenState> tween = handle.lock(); tween && !tween->killed && tween->target)
        change(*tween);
}

}  // namespace

Tween StartTween(const Object& target, float seconds, std::function<float()> begin, std::function<void(float)> apply) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = seconds > 0 ? seconds : 0;
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    // The list owns the state and the handle only watches it. Nothing is read or shown before the
    // first update, so settings chained to this call still count.
    return Tween(tweens->emplace_back(std::move(tween)));
}

Tween Sequence(const Object& target) {
    return StartTween(target, 0, nullptr, nullptr);
}

void UpdateTweens(float deltaSeconds) {
    // Tweens that callbacks add start with the next update. SweepTweens must not run inside this
    // loop, as it would shrink the list below this count.
    const std::size_t count = tweens->size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *(*tweens)[i];
        if (tween.killed || tween.inSequence || !tween.playing || !tween.target) continue;
        try {
            Advance(tween, deltaSeconds);
        } catch (const std::exception& error) {
            Log::Exception(error);
            End(tween);
        }
    }
}

void SweepTweens() {
    for (std::size_t i = 0; i < tweens->size(); ++i) {
        if (TweenState& tween = *(*tweens)[i]; !tween.target) End(tween);
    }
    // Steps can leave the list because their sequence holds them by its own pointers.
    std::erase_if(*tweens, [](const std::shared_ptr<TweenState>& tween) { return tween->killed || tween->inSequence; });
}

template <class Field>
Tween& Tween::Set(Field TweenState::*field, Field value) {
    IfActive(state_, [&](TweenState& tween) { tween.*field = std::move(value); });
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Set(&TweenState::ease, ease);
}
Tween& Tween::SetDelay(float seconds) {
    return Set(&TweenState::delay, seconds);
}
Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless, and 0 becomes 1.
    return Set(&TweenState::loops, count < 0 ? Forever : std::max(count, 1)).Set(&TweenState::loopType, type);
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    return Set(&TweenState::speedBased, speedBased);
}
Tween& Tween::SetAutoKill(bool autoKill) {
    return Set(&TweenState::autoKill, autoKill);
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Set(&TweenState::onUpdate, std::move(callback));
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    return Set(&TweenState::onComplete, std::move(callback));
}
Tween& Tween::OnRewind(std::function<void()> callback) {
    return Set(&TweenState::onRewind, std::move(callback));
}
Tween& Tween::OnKill(std::function<void()> callback) {
    return Set(&TweenState::onKill, std::move(callback));
}

Tween& Tween::Insert(float atSeconds, Tween tween) {
    const std::shared_ptr<TweenState> step = tween.state_.lock();
    if (!step) return *this;
    IfActive(state_, [&](TweenState& sequence) {
        step->inSequence = true;
        // An endless step would make the sequence's duration infinite.
        if (step->loops == Forever) step->loops = 1;
        // The delay becomes part of the start, as Show does not look at it. Inserted at 1 with a
        // delay of 0.5 and a length of 2, a step runs from 1.5 to 3.5. Delay, loops and duration
        // are read here, so set them beforehand.
        const float start = atSeconds + step->delay;
        // Keeps the steps sorted by start, and those with equal starts in the order they were
        // added.
        const auto later = std::ranges::upper_bound(sequence.steps, start, {}, &TweenState::Step::start);
        sequence.steps.insert(later, {start, step});
        sequence.duration = std::max(sequence.duration, start + static_cast<float>(TotalTime(*step)));
    });
    return *this;
}

Tween& Tween::Append(Tween tween) {
    // Join reads this mark. Appending 1 second, appending 2 and joining 0.5 gives starts of 0, 1
    // and 1, and a duration of 3.
    IfActive(state_, [](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(std::move(tween));
}

Tween& Tween::Join(Tween tween) {
    IfActive(state_, [&](TweenState& sequence) { Insert(sequence.lastAppendedAt, tween); });
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    IfActive(state_, [&](TweenState& sequence) {
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // The callback rides on an empty sequence of length 0, whose onComplete Show calls on reaching
    // its start.
    IfActive(state_, [&](TweenState& sequence) { Append(Sequence(*sequence.target).OnComplete(std::move(callback))); });
    return *this;
}

void Tween::Kill(bool complete) {
    IfActive(state_, [&](TweenState& tween) {
        // An endless tween has no end to jump to, so it stops where it stands.
        if (complete && tween.loops != Forever) {
            Begin(tween);
            Seek(tween, TotalTime(tween));
            // Makes Complete end the tween even if it was set to stay; the End below then does
            // nothing.
            tween.autoKill = true;
            if (!tween.killed) Complete(tween);
        }
        End(tween);
    });
}

void Tween::Pause() {
    Set(&TweenState::playing, false);
}

void Tween::PlayForward() {
    IfActive(state_, [](TweenState& tween) {
        tween.backwards = false;
        // A tween already at its end stays idle, so onComplete does not run a second time.
        tween.playing = !tween.begun || tween.time < TotalTime(tween);
    });
}

void Tween::PlayBackwards() {
    Set(&TweenState::backwards, true).Set(&TweenState::playing, true);
}

void Tween::Restart() {
    IfActive(state_, [](TweenState& tween) {
        // Position 0 gives a plain tween its start value, while -1 undoes every step of a
        // sequence. `begun` stays set, so the start value first read is kept, but the delay runs
        // again.
        if (tween.begun) Show(tween, tween.apply ? 0 : -1);
        tween.time = tween.waited = 0;
        tween.backwards = false;
        tween.playing = true;
    });
}

bool Tween::IsActive() const {
    bool active = false;
    IfActive(state_, [&](const TweenState&) { active = true; });
    return active;
}

bool Tween::IsPlaying() const {
    bool playing = false;
    IfActive(state_, [&](const TweenState& tween) { playing = tween.playing; });
    return playing;
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
    // Pausing or killing the tween ends the wait too, not just completion.
    Until([tween = *this] { return !tween.IsPlaying(); }).await_suspend(waiting);
}

}  // namespace engine

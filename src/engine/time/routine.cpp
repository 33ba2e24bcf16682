/*
 * Runs coroutines in steps from a shared list. Advance makes a routine `current` and resumes it;
 * the next wait it reaches writes into `current` which handle to resume and when. A Routine
 * awaited inside another runs in the same step and hands control back to its caller when it
 * finishes, so one RoutineState serves the whole chain. Stopping only marks a routine that is
 * executing, and its frames are freed once control is back in Advance.
 */
#include "engine/time/routine.h"

#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/scene/process_wide.h"
#include "engine/time/frame_time.h"
#include "engine/time/scheduler.h"

namespace engine {

struct RoutineState {
    /// Emptied when the routine ends, which frees its frame and those of the routines that it awaits.
    std::optional<Routine> outermost;
    std::coroutine_handle<Routine::promise_type> root;
    // The innermost suspended coroutine of the chain, while `root` stays the outermost one, whose
    // end is the end of the routine.
    std::coroutine_handle<> waiting;

    Wait::Kind kind = Wait::Kind::Frame;
    std::int64_t sinceFrame = 0;
    double due = 0;
    std::function<bool()> predicate;

    bool executing = false;
    bool stopped = false;
};

namespace {

ProcessWide<std::vector<std::shared_ptr<RoutineState>>> routines;
RoutineState* current = nullptr;

void Release(RoutineState& state) {
    state.stopped = true;
    // A coroutine frame must not be destroyed while its code runs, so Advance calls this again
    // after the step.
    if (state.executing) return;
    state.predicate = nullptr;
    state.outermost.reset();
}

bool IsDue(const RoutineState& state) {
    // The frame check keeps a wait that began earlier in this frame from ending in it.
    if (state.kind == Wait::Kind::FixedStep || state.sinceFrame == Time::FrameCount()) return false;
    if (state.kind == Wait::Kind::Seconds) return Time::Now() >= state.due;
    return true;
}

/// Tests the predicate, if there is one, and runs the next step when it holds. Either may stop the routine.
void Advance(RoutineState& state) {
    // A step may itself start another routine, which nests a second Advance, so the outer one is
    // put back afterwards.
    RoutineState* const outer = std::exchange(current, &state);
    state.executing = true;
    try {
        if ((state.kind != Wait::Kind::Predicate || state.predicate()) && !state.stopped) {
            // Cleared before resuming, because the resumed code may store the predicate of its
            // next wait here.
            state.predicate = nullptr;
            state.waiting.resume();
            if (state.root.done()) {
                state.stopped = true;
                // Rethrows what the outermost coroutine stored, so that the handler below logs it.
                state.outermost->await_resume();
            }
        }
    } catch (const std::exception& error) {
        state.stopped = true;
        Log::Exception(error);
    }
    state.executing = false;
    current = outer;
    if (state.stopped) Release(state);
}

template <class Test>
void AdvanceWhere(Test test) {
    // Routines added during the pass lie beyond this count and wait for a later one. They may
    // reallocate the vector, hence the index; the states themselves do not move.
    const std::size_t count = routines->size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *(*routines)[i];
        if (!state.stopped && test(state)) Advance(state);
    }
}

}  // namespace

Wait::Wait(Kind kind, float seconds, std::function<bool()> predicate)
    : kind_(kind), seconds_(seconds), predicate_(std::move(predicate)) {}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    current->waiting = waiting;
    current->kind = kind_;
    current->sinceFrame = Time::FrameCount();
    // Seconds(0.5) begun at 10.0 is due in the first later frame where Now() is at least 10.5.
    current->due = Time::Now() + seconds_;
    current->predicate = std::move(predicate_);
}

Wait NextFrame() {
    return {Wait::Kind::Frame, 0, nullptr};
}
Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0, nullptr};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds > 0 ? seconds : 0, nullptr};
}
Wait Until(std::function<bool()> predicate) {
    return {Wait::Kind::Predicate, 0, std::move(predicate)};
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    std::coroutine_handle<promise_type> finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // With no caller, or once stopped, control falls back to Advance instead of running more of
    // the chain.
    return caller && !current->stopped ? caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // A stopped routine does not enter the one it awaits; it stays suspended until Advance frees
    // it.
    if (current->stopped) return std::noop_coroutine();
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    // Runs in the awaiting coroutine, so an exception surfaces at its `co_await` and can be caught
    // there.
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineState> state = state_.lock();
    return state && !state->stopped;
}

void RoutineHandle::Stop() {
    // The local pointer keeps the state alive while Release destroys the frames, which may hold
    // the last references to other things.
    if (const std::shared_ptr<RoutineState> state = std::exchange(state_, {}).lock(); state && !state->stopped)
        Release(*state);
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
    Until([other = *this] { return !other.IsRunning(); }).await_suspend(waiting);
}

RoutineHandle RoutineScheduler::Add(Routine routine) {
    auto state = std::make_shared<RoutineState>();
    // Both handles are read before the move below empties `routine`.
    state->waiting = state->root = routine.frame_;
    state->outermost.emplace(std::move(routine));
    RoutineHandle handle;
    handle.state_ = routines->emplace_back(std::move(state));
    return handle;
}

void RoutineScheduler::RunFirstStep(const RoutineHandle& handle) {
    // The handle must come from Add and its state must still be listed, as the lock is not
    // checked.
    Advance(*handle.state_.lock());
}

void RoutineScheduler::RunFixedStep() {
    AdvanceWhere([](const RoutineState& state) { return state.kind == Wait::Kind::FixedStep; });
}

void RoutineScheduler::RunFrame() {
    AdvanceWhere(IsDue);
    // Removal waits until the pass is over, since AdvanceWhere relies on steady indices.
    std::erase_if(*routines, [](const std::shared_ptr<RoutineState>& state) { return state->stopped; });
}

}  // namespace engine

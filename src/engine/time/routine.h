#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// What a routine can `co_await`, besides a Routine, a RoutineHandle or a Tween. A wait never ends in the frame in
/// which it began, except FixedStep.
class Wait {
public:
    enum class Kind { Frame, FixedStep, Seconds, Predicate };

    Wait(Kind kind, float seconds, std::function<bool()> predicate);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

private:
    Kind kind_;
    float seconds_;
    std::function<bool()> predicate_;
};

Wait NextFrame();
Wait FixedStep();
Wait Seconds(float seconds);
/// Tests the predicate once a frame. A lambda written inside the `co_await` expression may capture only pointers,
/// references, numbers and handles: GCC 12 destroys other captures twice there. Name such a lambda first.
Wait Until(std::function<bool()> predicate);

/// The result of a coroutine that has not started yet. Hand it to Component::StartRoutine, or `co_await` it from
/// another routine to run it in place. Take arguments by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine without keeping it alive. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait and ends there.
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state_;
};

}  // namespace engine

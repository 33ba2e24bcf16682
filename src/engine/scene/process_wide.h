#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Registers work to do whenever a Runtime ends, so that the next one starts as a new process would.
void AtRuntimeEnd(std::function<void()> reset);

/// A static variable that outlives scenes but not the Runtime. Tests launch the game many times in one process; any
/// mutable static that is not one of these leaks from one launch into the next.
///
///     static inline ProcessWide<bool> FinishedStartup{false};
template <class T>
class ProcessWide {
public:
    ProcessWide() {
        AtRuntimeEnd([this] { value_ = T{}; });
    }
    explicit ProcessWide(T initial) : value_(initial) {
        AtRuntimeEnd([this, initial] { value_ = initial; });
    }
    ProcessWide(const ProcessWide&) = delete;

    ProcessWide& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
};

}  // namespace engine

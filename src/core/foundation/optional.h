/*
 * Wraps std::optional so that its unchecked accessors become checked ones. The operators go
 * through Value(), which throws std::bad_optional_access when empty, while GetValue and IfValue
 * deal with an empty one without throwing.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "core/prelude.h"

namespace tolvane {

/// A value or nothing. Unlike the standard optional, every way of reading an empty one throws.
template <class T>
class Optional {
public:
    Optional() = default;
    Optional(std::nullopt_t) {}
    Optional(T value) : value_(std::move(value)) {}
    Optional(std::optional<T> value) : value_(std::move(value)) {}

    bool HasValue() const { return value_.has_value(); }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const { return value_.value(); }
    T& Value() { return value_.value(); }
    const T& operator*() const { return Value(); }
    T& operator*() { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    // Returns a copy of the held value, so changing the result leaves this object as it was.
    T GetValue(T defaultValue) const { return value_.value_or(std::move(defaultValue)); }
    template <class Action>
    void IfValue(Action action) const {
        if (value_) action(*value_);
    }

    // Two empty ones are equal, and an empty one never equals one that holds a value.
    bool operator==(const Optional& other) const { return value_ == other.value_; }

private:
    std::optional<T> value_;
};

}  // namespace tolvane

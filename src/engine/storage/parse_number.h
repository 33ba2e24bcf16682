#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

/// The decimal number that is the whole of `text`, in any locale. Empty when it is not finite or does not fit a `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::floating_point<T>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

}  // namespace engine

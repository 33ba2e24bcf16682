#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace tolvane {

/// A 128-bit identifier, written as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12. It starts as all zeros.
class Guid {
public:
    /// Random, and never drawn from the shared generator.
    static Guid NewGuid();
    /// Throws std::invalid_argument unless the text has the hyphenated form.
    static Guid Parse(std::string_view text);
    /// The number as the first group, and zeros for the rest.
    static Guid FromFirstField(int value);

    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace tolvane

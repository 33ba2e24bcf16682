/*
 * Makes, reads and writes 128-bit identifiers held as two 64-bit halves. The high half holds the
 * first three groups of the text and the low half the last two, an order that Parse and ToString
 * must share.
 */
#include "core/foundation/guid.h"

#include <charconv>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace tolvane {

Guid Guid::NewGuid() {
    std::random_device entropy;
    std::uniform_int_distribution<std::uint64_t> bits;
    Guid guid;
    // The fixed bits mark it as a random identifier (version 4, variant 1).
    guid.high_ = (bits(entropy) & ~0xf000ull) | 0x4000;
    // The shift clears the top two bits and the OR sets the first, so they read 10 and the fourth
    // group starts with 8, 9, a or b.
    guid.low_ = bits(entropy) >> 2 | 1ull << 63;
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    constexpr std::string_view Form = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    const auto refuse = [text] { throw std::invalid_argument(fmt::format("'{}' is not a GUID", text)); };
    // Checked first, because the loop reads the text at every position of the form.
    if (text.size() != Form.size()) refuse();

    Guid guid;
    for (std::size_t index = 0; index < Form.size(); ++index) {
        if (Form[index] == '-') {
            if (text[index] != '-') refuse();
            continue;
        }
        unsigned digit = 0;
        // One character at a time, so a hyphen in a digit's place is refused. Upper-case digits
        // are accepted, though ToString writes lower case.
        if (std::from_chars(&text[index], &text[index] + 1, digit, 16).ec != std::errc()) refuse();
        // Shifts both halves left as one number: the top digit of the low half moves into the high
        // half before the low half drops it. After 32 digits the first one stands at the top.
        guid.high_ = guid.high_ << 4 | guid.low_ >> 60;
        guid.low_ = guid.low_ << 4 | digit;
    }
    return guid;
}

Guid Guid::FromFirstField(int value) {
    Guid guid;
    // The unsigned 32-bit step keeps a negative number within the first group: -1 gives ffffffff
    // there.
    guid.high_ = std::uint64_t{static_cast<std::uint32_t>(value)} << 32;
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high_ >> 32, high_ >> 16 & 0xffff, high_ & 0xffff,
                       low_ >> 48, low_ & 0xffff'ffff'ffff);
}

}  // namespace tolvane

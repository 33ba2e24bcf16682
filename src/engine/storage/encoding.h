#pragma once

#include <string>
#include <string_view>

// Conversions between byte strings. Malformed input throws std::invalid_argument.

namespace engine {

std::string Base64Encode(std::string_view bytes);
/// White space is ignored.
std::string Base64Decode(std::string_view text);

std::string Utf8ToUtf16Le(std::string_view text);
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

/// Obscures a text under the build's key, and reads it back. The cipher is DES, so it must not be trusted with secrets.
namespace tolvane::StringUtil {

/// Gives Base64.
std::string Crypt(std::string_view text);
/// Throws std::invalid_argument for what is not Base64, and CipherError for a wrong length or bad padding.
std::string Decrypt(std::string_view text);

}  // namespace tolvane::StringUtil

/*
 * Encrypts the UTF-16LE bytes of a text and writes them as Base64; reading undoes these steps in
 * reverse, so both functions must change together.
 */
#include "core/helpers/string_util.h"

#include "build_settings.h"
#include "core/prelude.h"
#include "engine/storage/cipher.h"
#include "engine/storage/encoding.h"

namespace tolvane::StringUtil {

using build_settings::TextCipherKey;

std::string Crypt(std::string_view text) {
    return Base64Encode(DesEncrypt(Utf8ToUtf16Le(text), TextCipherKey, TextCipherKey));
}

std::string Decrypt(std::string_view text) {
    return Utf16LeToUtf8(DesDecrypt(Base64Decode(text), TextCipherKey, TextCipherKey));
}

}  // namespace tolvane::StringUtil

/*
 * Converts whole strings in memory, with iconv for UTF-8 and UTF-16LE and OpenSSL for Base64. Each
 * function sizes its output for the longest possible result before the C call, then trims it to
 * what was really written.
 */
#include "engine/storage/encoding.h"

#include <stdexcept>

#include <iconv.h>
#include <openssl/evp.h>

namespace engine {
namespace {

std::string Convert(std::string_view text, const char* from, const char* to) {
    std::string input(text);
    // Twice the input is enough both ways: one UTF-8 byte becomes at most two bytes of UTF-16, and
    // two bytes of UTF-16 at most three of UTF-8.
    std::string output(text.size() * 2, '\0');
    char* nextInput = input.data();
    char* nextOutput = output.data();
    size_t inputLeft = input.size();
    size_t outputLeft = output.size();

    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw std::runtime_error("The C library cannot convert UTF-16");
    iconv(converter, &nextInput, &inputLeft, &nextOutput, &outputLeft);
    iconv_close(converter);

    // iconv stops in front of a malformed or cut-off sequence, so input left over is the sign of
    // failure.
    if (inputLeft > 0) throw std::invalid_argument(std::string("The text is not valid ") + from);
    output.resize(output.size() - outputLeft);
    return output;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the terminator: 4 bytes need 8 + 1.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    text.pop_back();  // The terminator that OpenSSL writes.
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere, and skips some stray characters at the end.
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // Without padding, a clean text gives npos, which is never below the size. With it, the first
    // character outside the alphabet must be where the padding starts: index 3 in "QUI=", while
    // "Q=I=" fails at index 1.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(Alphabet) < digits.size() - padding) {
        throw std::invalid_argument("The text is not valid Base64");
    }

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    // OpenSSL decodes each padding character as zero bits and still writes three bytes per group,
    // so "QUI=" gives "AB" and a zero byte, which is cut here.
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string Utf8ToUtf16Le(std::string_view text) {
    return Convert(text, "UTF-8", "UTF-16LE");
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    return Convert(bytes, "UTF-16LE", "UTF-8");
}

}  // namespace engine

/*
 * Converts between UTF-8 and code points through HarfBuzz and FriBidi, and uses that to tell a
 * text's direction and to swap its letters and digits for those of one language. IsRightToLeft and
 * Fix both decode first, then walk the code points, jumping over markup with EndOfMarkup, and keep
 * the reading order. Reverse and Mirror change code points in place. No state is kept between
 * calls.
 */
#include "engine/text/right_to_left.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fribidi.h>
#include <hb.h>

namespace engine {

namespace {

constexpr char32_t ArabicYeh = 0x064A, PersianYeh = 0x06CC;
constexpr char32_t ArabicZero = 0x0660, PersianZero = 0x06F0;
/// The first byte of the first right-to-left letter in UTF-8.
constexpr unsigned char LowestRightToLeftByte = 0xD6;

/// The index of the bracket that closes the markup which opens at the index, or the index itself.
std::size_t EndOfMarkup(std::u32string_view text, std::size_t index, char32_t opener, char32_t closer) {
    // An opener without a closer yields its own index, so a stray "<" is handled like any
    // character. In "<b>x", index 0 yields 2, the closer itself, and the caller's loop steps on to
    // 3.
    const std::size_t end = text[index] == opener ? text.find(closer, index) : index;
    return end == std::u32string_view::npos ? index : end;
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
    // The buffer's decoder replaces whatever is malformed.
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    unsigned count = 0;
    // Nothing has been shaped yet, so the `codepoint` fields still hold characters and not glyph
    // indices.
    const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string codePoints(count, 0);
    for (unsigned index = 0; index < count; ++index) codePoints[index] = characters[index].codepoint;
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    const std::vector<FriBidiChar> characters(codePoints.begin(), codePoints.end());
    // Four bytes are the longest UTF-8 form of a code point, and the extra one takes the
    // terminating zero that FriBidi writes. The resize then cuts the string to the length
    // returned.
    std::string utf8(characters.size() * 4 + 1, '\0');
    utf8.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, characters.data(),
                                           static_cast<FriBidiStrIndex>(characters.size()), utf8.data()));
    return utf8;
}

bool RightToLeft::IsRightToLeft(std::string_view text) {
    // Every text of the interface comes through here, so those of the Latin and Chinese scripts are not decoded.
    const auto mayStartLetter = [](unsigned char byte) { return byte >= LowestRightToLeftByte && byte <= 0xE0; };
    if (std::ranges::none_of(text, mayStartLetter)) return false;

    const std::u32string characters = ToCodePoints(text);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // The index lands on a closing bracket, which is no letter, so the loop moves past it.
        // Markup that follows directly is skipped in the next round.
        index = EndOfMarkup(characters, EndOfMarkup(characters, index, '<', '>'), '{', '}');
        const FriBidiCharType type = fribidi_get_bidi_type(characters[index]);
        // Digits and punctuation are not letters here, so a text that starts with a number is
        // judged by the first word after it.
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

std::string RightToLeft::Fix(std::string_view text, bool farsi, bool fixTags, bool preserveNumbers) {
    std::u32string characters = ToCodePoints(text);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (fixTags) index = EndOfMarkup(characters, index, '<', '>');
        char32_t& character = characters[index];
        if (character == ArabicYeh || character == PersianYeh) {
            character = farsi ? PersianYeh : ArabicYeh;
        } else if (!preserveNumbers && character >= '0' && character <= '9') {
            // '5' becomes 0x06F5 for Persian and 0x0665 for Arabic.
            character = (farsi ? PersianZero : ArabicZero) + (character - '0');
        }
    }
    return FromCodePoints(characters);
}

bool RightToLeft::IsSymbolOrPunctuation(char32_t character) {
    // The seven kinds of punctuation and the four of symbols are listed next to each other.
    const hb_unicode_general_category_t category =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category >= HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION &&
           category <= HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL;
}

void RightToLeft::Reverse(std::u32string& text, std::size_t start, std::size_t length) {
    // A length past the end is cut short, which is why the stretch's own size is used below. A
    // start past the end throws std::out_of_range.
    std::u32string stretch = text.substr(start, length);
    std::ranges::reverse(stretch);
    text.replace(start, stretch.size(), stretch);
}

void RightToLeft::Mirror(std::u32string& text, std::size_t start, std::size_t length) {
    // Comparing the distance avoids adding start and length, which could overflow, so npos as
    // length means up to the end.
    for (std::size_t index = start; index < text.size() && index - start < length; ++index) {
        text[index] = hb_unicode_mirroring(hb_unicode_funcs_get_default(), text[index]);
    }
}

}  // namespace engine

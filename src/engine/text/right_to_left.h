#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Prepares Arabic, Persian and Hebrew texts for a Text. A Text joins the letters and reorders the runs itself, so
/// everything here stays in the order in which it is read.
namespace RightToLeft {

/// Whether the first letter outside tags and placeholders runs from right to left.
bool IsRightToLeft(std::string_view text);

/// The text with the letters and, unless numbers are preserved, the digits of Arabic or of Persian. With `fixTags`,
/// rich-text tags are left as they are.
std::string Fix(std::string_view text, bool farsi, bool fixTags, bool preserveNumbers);

bool IsSymbolOrPunctuation(char32_t character);
void Reverse(std::u32string& text, std::size_t start, std::size_t length);
/// Replaces each bracket and the like by its partner.
void Mirror(std::u32string& text, std::size_t start, std::size_t length);

}  // namespace RightToLeft

/// Bytes that are not UTF-8 become the replacement character.
std::u32string ToCodePoints(std::string_view utf8);
std::string FromCodePoints(std::u32string_view codePoints);

}  // namespace engine

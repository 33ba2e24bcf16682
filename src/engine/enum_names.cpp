/*
 * Turns the text of an enumeration's declaration into a list of names and values, then searches
 * that list in order in both directions. Because the first match wins, a value with two names
 * prints as the one declared first.
 */
#include "engine/enum_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "5x" stops before the x and gives nothing, as does a
    // number too large for an int.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The parameters are unsigned because std::tolower is undefined for a negative char.
bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int value = -1;
    while (!Trimmed(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // Takes the comma off too; the last item has none, so the count is held to what is left.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
        const std::size_t equals = item.find('=');
        // Counting from -1 gives a first item without a value 0, so "A, B, C = 5, D" becomes 0, 1,
        // 5, 6. Text after the equals sign that is no decimal int makes value() throw.
        value = equals == std::string_view::npos ? value + 1 : ParseNumber(Trimmed(item.substr(equals + 1))).value();
        // The names are views into the declaration, which must therefore outlive the table.
        entries_.push_back({Trimmed(item.substr(0, equals)), value});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(entries_, value, &Entry::value);
    return found == entries_.end() ? nullptr : &*found;
}

std::optional<int> EnumTable::Parse(std::string_view text, LetterCase letterCase) const {
    text = Trimmed(text);
    for (const Entry& entry : entries_) {
        const bool matches =
            letterCase == LetterCase::Exact ? entry.name == text : std::ranges::equal(entry.name, text, SameLetter);
        if (matches) return entry.value;
    }
    // A number is accepted whether or not an entry has it.
    return ParseNumber(text);
}

}  // namespace engine

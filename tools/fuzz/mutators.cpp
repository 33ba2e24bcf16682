/*
 * Damages inputs at random in three ways: raw bytes, words and numbers within a text, and typed
 * values within a MessagePack save. The byte changes need no valid input, while the other two keep
 * most of the structure, so that the result gets further into the code that reads it. All choices
 * come from the Random that is passed in, so the same state and input give the same damage. Each
 * of the three entry points changes its string in place.
 */
#include "fuzz/mutators.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvane::fuzz {
namespace {

using engine::Random;
using Json = nlohmann::json;

// clang-format off
constexpr std::string_view Tokens[] = {
    "<", ">", "=", "\"", ",", "\n", "\r", "\\", "[", "]", "{", "}", ": ", "- ", "&a ", "*a", "!!", "---\n", "#", "{[", "]}",
    "¤", "\xef\xbb\xbf", "\xff", "\xed\xa0\x80", "\xdd\xff\xff\xff\xff", "\u200d", "\u202e", "\u0301", "\u2029", "。", "😀"};
// The empty one removes the number altogether.
constexpr std::string_view OddNumbers[] = {"9223372036854775807", "1e9", "1e999", "nan", "inf", "0x10", "-", ""};
// 3e38 still fits a float, whose limit is about 3.4e38, but twice that does not.
constexpr std::string_view RealNumbers[] = {"0.0", "0.000001", "-0.5", "1.5", "1000.5", "1e9", "3e38", "-3e38"};
// clang-format on
constexpr std::int64_t Integers[] = {0, 1, -1, 2, 3, 5, 17, 100, 9999, -9999, 1'000'000, INT_MAX, INT_MAX, INT_MIN};
constexpr std::int64_t LongIntegers[] = {INT64_MAX, INT64_MIN, INT64_MAX / 2, 4'000'000'000'000'000, 0};
constexpr double Infinity = std::numeric_limits<double>::infinity();
// MessagePack stores infinities and NaN as they are, which JSON text could not.
constexpr double Reals[] = {
    0, -1, 1e-30, 0.5, 1e6, -1e6, 3e38, -3e38, Infinity, -Infinity, std::numeric_limits<double>::quiet_NaN()};

/// Any element of a container that is not empty.
template <class Container>
auto AnyElement(engine::Random& random, Container& container) {
    // Returns an iterator rather than a value, so that callers can also erase or copy what it
    // points to.
    return std::next(container.begin(), static_cast<std::ptrdiff_t>(AnyIndex(random, container.size())));
}

// The cast matters: isalnum is undefined for the negative values that bytes above 127 can have as
// char. The point and the minus keep "-1.5" in one piece.
bool IsWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '.' || letter == '-';
}

/// Views into the text.
std::vector<std::string_view> FindWords(std::string_view text, bool numbers) {
    std::vector<std::string_view> words;
    for (auto end = text.begin(); end != text.end();) {
        const auto begin = std::find_if(end, text.end(), IsWordLetter);
        end = std::find_if_not(begin, text.end(), IsWordLetter);
        // A number ends in a digit and does not start with a letter: "-3.5" is one, while "Area5"
        // and "5s" are words.
        if (begin != end && (std::isdigit(*(end - 1)) && !std::isalpha(*begin)) == numbers)
            words.emplace_back(begin, end);
    }
    return words;
}

void ReplaceWord(std::string& text, bool number, Random& random) {
    const std::vector<std::string_view> words = FindWords(text, number);
    if (words.empty()) return;
    const std::string_view old = Pick(random, words);
    const int roll = random.Range(0, 100);
    // A word is swapped for another from the same text. Of the numbers, 15 in 100 are too, 2
    // become odd ones, and the rest keep their form, with or without a point. The result is a
    // copy, because the views point into the text that is about to change.
    const std::string word = !number || roll < 15         ? std::string(Pick(random, words))
                             : roll < 17                  ? std::string(Pick(random, OddNumbers))
                             : old.find('.') != text.npos ? std::string(Pick(random, RealNumbers))
                                                          : std::to_string(Pick(random, Integers));
    text.replace(old.data() - text.data(), old.size(), word);
}

void DropOrRepeatLines(std::string& text, Random& random) {
    // Goes back from a random place to the start of its line. If no line break is found, npos + 1
    // wraps to 0, the start of the text.
    const std::size_t begin = text.rfind('\n', AnyIndex(random, text.size() + 1)) + 1;
    // One time in eight, everything to the end is taken instead of a single line.
    const std::size_t end = random.Range(0, 8) == 0 ? text.npos : text.find('\n', begin);
    const std::string lines = text.substr(begin, end == text.npos ? end : end + 1 - begin);
    random.Range(0, 2) == 0 ? text.erase(begin, lines.size()) : text.insert(begin, lines);
}

/// The same field of every location, hero or list entry is one kind, so that rare fields get their turn.
using ValuesByKind = std::map<std::string, std::vector<Json*>>;

void CollectValues(Json& value, const std::string& kind, ValuesByKind& kinds) {
    constexpr std::size_t TellingLetters = 8;
    if (!value.is_structured()) return;
    for (const auto& item : value.items()) {
        const std::string key = value.is_array() ? "" : item.key();
        // The last letters of the key, less any hexadecimal digits, name the kind: "SawMill1" and
        // "SawMill2" both become "/SwMill". List entries have no key and share the kind of their
        // list plus a slash.
        std::string general = kind + '/' + key.substr(key.size() - std::min(key.size(), TellingLetters));
        std::erase_if(general, [](unsigned char letter) { return std::isxdigit(letter); });
        // Points into the document, so it goes stale once a container around the value is
        // replaced.
        kinds[general].push_back(&item.value());
        CollectValues(item.value(), general, kinds);
    }
}

Json Mutated(Json value, const Json& sibling, Random& random) {
    static const Json OtherTypes = Json::parse(R"([null, "x", [], {}, 1.5, true])");
    const int roll = random.Range(0, 100);
    if (random.Range(0, 200) == 0) return Pick(random, OtherTypes);
    if (roll < 15 || value.is_null()) return sibling;
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number_float()) return Pick(random, Reals);
    if (value.is_number()) {
        // The roll is at least 15 here, so 2 in 85 integers become long ones, as do those already
        // beyond an int.
        const bool isLong = roll < 17 || std::abs(value.get<double>()) > INT_MAX;
        return isLong ? Pick(random, LongIntegers) : roll < 45 ? random.Range(0, 200) : Pick(random, Integers);
    }
    if (value.is_string()) return roll < 70 ? sibling : Json(Pick(random, Tokens));
    // AnyElement below needs something to pick from.
    if (value.empty()) return sibling;
    const auto item = AnyElement(random, value);
    if (value.is_array() && roll < 55) {
        // Rolls from 15 to 44 add one copy of an item, those from 45 to 54 add forty.
        value.insert(value.end(), roll < 45 ? 1 : 40, Json(*item));
    } else if (roll < 85) {
        value.erase(item);
    } else {
        value.clear();
    }
    return value;
}

}  // namespace

// The upper end of Range is excluded, so the size must be above zero and fit an int. Callers that
// also allow the position after the end pass size + 1.
std::size_t AnyIndex(Random& random, std::size_t size) {
    return random.Range(0, static_cast<int>(size));
}

void MutateBytes(std::string& bytes, std::string_view other, Random& random) {
    // The length is 1 to 64 and more often short, since its limit is itself a random power of two.
    const std::size_t at = AnyIndex(random, bytes.size() + 1), length = 1 + AnyIndex(random, 1 << random.Range(0, 7));
    switch (random.Range(0, 7)) {
        case 0: bytes.replace(at, 1, 1, static_cast<char>(random.Range(0, 256))); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, Pick(random, Tokens)); break;
        case 3: bytes.insert(at, other.substr(AnyIndex(random, other.size() + 1), length)); break;
        // Up to 64 * 64 = 4096 repeats. At the very end, bytes[at] is the terminating zero, which
        // a string allows to be read.
        case 4: bytes.insert(at, length * length, bytes[at]); break;
        case 5: bytes.resize(at); break;
        default:
            if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.Range(0, 8));
    }
}

void MutateText(std::string& text, Random& random) {
    for (int left = 1 << random.Range(0, 5); left > 0; --left) {
        // Of 30 rolls, 28 change a number, one a word and one whole lines.
        const int roll = random.Range(0, 30);
        roll < 29 ? ReplaceWord(text, roll < 28, random) : DropOrRepeatLines(text, random);
    }
}

void MutateSave(std::string& payload, Random& random) {
    // Throws on a payload that is not valid MessagePack, so this must start from a sound save.
    Json save = Json::from_msgpack(payload);
    ValuesByKind kinds;
    CollectValues(save, "", kinds);
    // Starting a game is dear, so each start tries many changes.
    for (int left = 2 << random.Range(0, 5); left > 0 && !kinds.empty(); --left) {
        // Choosing the kind before the value gives a field that occurs once the same chance as one
        // that occurs in a hundred entries.
        const auto kind = AnyElement(random, kinds);
        Json& value = *Pick(random, kind->second);
        // Assigns in place, so the pointer to this value stays good and it may be picked again;
        // the pointers to what was inside it do not.
        value = Mutated(value, *Pick(random, kind->second), random);
        // What was collected inside the value is gone.
        std::erase_if(kinds,
                      [inside = kind->first + '/'](const auto& other) { return other.first.starts_with(inside); });
    }
    // Left until last, because it destroys a value that the collected pointers may refer to.
    if (random.Range(0, 4) == 0) save.erase(AnyElement(random, save));
    // The writer appends to the string, so the old payload has to go first.
    payload.clear();
    Json::to_msgpack(save, payload);
}

}  // namespace tolvane::fuzz

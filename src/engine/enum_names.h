#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a 32-bit enumeration whose names can be listed, printed and parsed, at namespace scope:
///
///     NAMED_ENUM(ChestType, Common, Epic, Legendary = 5);
///
/// An explicit value must be a decimal literal.
#define NAMED_ENUM(Name, ...)                                           \
    enum class Name : int { __VA_ARGS__ };                              \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

namespace engine {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumDeclaration(value);
};

enum class LetterCase { Exact, Ignore };

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum T>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(T{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(int value) const;
    std::optional<int> Parse(std::string_view text, LetterCase letterCase) const;

private:
    std::vector<Entry> entries_;
};

/// Whether the value has a name.
template <NamedEnum T>
bool IsDefined(T value) {
    return EnumTable::Of<T>().Find(static_cast<int>(value)) != nullptr;
}

/// The value's name, or its number when it has none.
template <NamedEnum T>
std::string EnumName(T value) {
    const EnumTable::Entry* entry = EnumTable::Of<T>().Find(static_cast<int>(value));
    return entry ? std::string(entry->name) : std::to_string(static_cast<int>(value));
}

/// Reads a name or any decimal number, with blanks around it allowed.
template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    const std::optional<int> value = EnumTable::Of<T>().Parse(text, letterCase);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

/// Every named value, in the order of declaration.
template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<T>().Entries()) values.push_back(static_cast<T>(entry.value));
    return values;
}

}  // namespace engine

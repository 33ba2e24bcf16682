#include "world/resources/long_extensions.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "ui/localization/localization.h"

namespace tolvane {

namespace LongExtensions {
namespace {

constexpr Abbreviation ChiliaTable[] = {
    {1'000'000'000'000'000'000, 1'000'000'000'000'000'000, "Quint"},
    {1'000'000'000'000'000, 1'000'000'000'000'000, "Quad"},
    {1'000'000'000'000, 1'000'000'000'000, "Tri"},
    {1'000'000'000, 1'000'000'000, "Bil"},
    {1'000'000, 1'000'000, "Mil"},
    {100'000, 1'000, "k"},
};

// The suffixes only name terms, whose translations carry the myriad words.
constexpr Abbreviation MyriadTable[] = {
    {10'000'000'000'000'000, 10'000'000'000'000'000, "Quint"},
    {1'000'000'000'000, 1'000'000'000'000, "Quad"},
    {100'000'000, 100'000'000, "Bil"},
    {100'000, 10'000, "Mil"},
};

/// By ResourceType.
constexpr std::array<std::string_view, 4> ResourceColors{"#FFD700", "#964B00", "#999999", "#6666ff"};

std::string WithCommas(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::ptrdiff_t firstDigit = number < 0 ? 1 : 0;
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace

std::span<const Abbreviation> GetNumberTable(Language language) {
    if (language == Language::Korean || language == Language::SimplifiedChinese || language == Language::Japanese) {
        return MyriadTable;
    }
    return ChiliaTable;
}

std::string ToFormattedString(std::int64_t number) {
    for (const Abbreviation& row : GetNumberTable(Localization::GetPreferredLanguage())) {
        if (number < row.threshold && number > -row.threshold) continue;
        // In whole numbers, since a binary fraction would cut 1,150,000 down to 1.14.
        const std::int64_t hundredths = number / (row.divisor / 100);
        const std::string text = fmt::format("{}.{:02}", WithCommas(hundredths / 100), std::abs(hundredths % 100));
        return Localization::Translate(std::string("Numbers/").append(row.suffix), {{"NUMBER", text}});
    }
    return WithCommas(number);
}

std::string ToResourceString(std::int64_t number, ResourceType type, bool useColor, bool useSpaceBeforeIcon) {
    std::string text = ToFormattedString(number);
    if (useColor) text = fmt::format("<color={}>{}</color>", ResourceColors.at(static_cast<std::size_t>(type)), text);
    if (useSpaceBeforeIcon) text += ' ';
    return text + ResourceExtensions::GetTextIcon(type);
}

}  // namespace LongExtensions

std::string ToShortDecimal(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.15g}", std::round(number * scale) / scale);
}

}  // namespace tolvane

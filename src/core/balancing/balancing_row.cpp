/*
 * Gives the text of a table cell a type once and checks later reads against it. The constructor
 * takes the first type that fits, and a read that does not match ends in ThrowNot. ToString turns
 * the value back into text, which TryBool and TryEnum then parse, so they work on a cell of any
 * type.
 */
#include "core/balancing/balancing_row.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/helpers/string_extensions.h"
#include "engine/math/numbers.h"
#include "engine/storage/parse_number.h"

namespace tolvane {

BalancingCell::BalancingCell(std::string_view text) {
    const std::string_view number = StringExtensions::Trim(text);
    // The order decides the type: 12 is an int, 3000000000 is too large for that and becomes a
    // 64-bit integer, and 0.5 fits neither and becomes a float.
    if (const auto small = ParseNumber<int>(number)) {
        value_ = *small;
    } else if (const auto large = ParseNumber<std::int64_t>(number)) {
        value_ = *large;
    } else if (const auto fraction = ParseNumber<float>(number)) {
        value_ = *fraction;
    } else {
        // Keeps the text untrimmed, so a cell of mere spaces is not empty to IsEmpty.
        value_ = std::string(text);
    }
}

int BalancingCell::AsInt() const {
    if (!std::holds_alternative<int>(value_)) ThrowNot("a 32-bit integer");
    return std::get<int>(value_);
}

float BalancingCell::AsFloat() const {
    if (!std::holds_alternative<float>(value_)) ThrowNot("a number with a decimal point");
    return std::get<float>(value_);
}

std::int64_t BalancingCell::ToLong() const {
    if (const int* small = std::get_if<int>(&value_)) return *small;
    if (const std::int64_t* large = std::get_if<std::int64_t>(&value_)) return *large;
    const float* fraction = std::get_if<float>(&value_);
    // The bound is 2^63, one more than the largest 64-bit integer, so a float that reaches it
    // could not be converted.
    if (!fraction || std::abs(*fraction) >= 0x1p63f) ThrowNot("a 64-bit number");
    return RoundToLong(*fraction);
}

std::string BalancingCell::ToString() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, value_);
}

bool BalancingCell::IsEmpty() const {
    const std::string* text = std::get_if<std::string>(&value_);
    return text && text->empty();
}

bool BalancingCell::ToBool() const {
    const Optional<bool> value = TryBool();
    if (!value) ThrowNot("True or False");
    return *value;
}

Optional<bool> BalancingCell::TryBool() const {
    return StringExtensions::TryParseBool(ToString());
}

void BalancingCell::ThrowNot(std::string_view wanted) const {
    throw std::invalid_argument(fmt::format("The cell '{}' is not {}", ToString(), wanted));
}

const BalancingCell& BalancingRow::operator[](std::string_view column) const {
    if (const BalancingCell* cell = Find(column)) return *cell;
    throw std::out_of_range(fmt::format("The row has no column '{}'", column));
}

const BalancingCell* BalancingRow::Find(std::string_view column) const {
    const auto found = cells_.find(column);
    return found != cells_.end() ? &found->second : nullptr;
}

void BalancingRow::Set(std::string column, BalancingCell cell) {
    // With two columns of one name, the later cell replaces the earlier.
    cells_.insert_or_assign(std::move(column), std::move(cell));
}

const BalancingCell* DictionaryExtensions::TryGetBalancing(const BalancingRow& row, std::string_view key) {
    const BalancingCell* cell = row.Find(key);
    // The pointer leads into the row, so it must not outlive it.
    return cell && !cell->IsEmpty() ? cell : nullptr;
}

}  // namespace tolvane

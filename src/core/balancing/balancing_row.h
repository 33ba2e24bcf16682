#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/foundation/optional.h"
#include "engine/enum_names.h"

namespace tolvane {

/// One cell of a balancing table, typed once when it is read: a 32-bit integer, else a 64-bit one, else a float, else a
/// text. A read that its type does not allow throws std::invalid_argument.
class BalancingCell {
public:
    explicit BalancingCell(std::string_view text = {});

    /// Exact: 5.0 is no integer, and 5 is no float.
    int AsInt() const;
    float AsFloat() const;
    /// Any number; a float is rounded, halves to even.
    std::int64_t ToLong() const;
    std::string ToString() const;
    bool IsEmpty() const;

    bool ToBool() const;
    Optional<bool> TryBool() const;
    /// A name in its exact letter case, or any number.
    template <NamedEnum T>
    Optional<T> TryEnum() const {
        return TryParseEnum<T>(ToString());
    }

private:
    [[noreturn]] void ThrowNot(std::string_view wanted) const;

    std::variant<int, std::int64_t, float, std::string> value_;
};

/// One data line of a balancing table, read by column name: `row["Cost"].ToLong()`.
class BalancingRow {
public:
    /// Throws std::out_of_range for a missing column.
    const BalancingCell& operator[](std::string_view column) const;
    /// Null for a missing column.
    const BalancingCell* Find(std::string_view column) const;
    void Set(std::string column, BalancingCell cell);

private:
    std::map<std::string, BalancingCell, std::less<>> cells_;
};

/// The rows of a table, in the order of its file.
using BalancingRows = std::vector<BalancingRow>;

namespace DictionaryExtensions {

/// The optional read: the cell when the column exists and its text is not empty, else null.
const BalancingCell* TryGetBalancing(const BalancingRow& row, std::string_view key);

}  // namespace DictionaryExtensions
}  // namespace tolvane

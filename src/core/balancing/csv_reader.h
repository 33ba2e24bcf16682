#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/balancing/balancing_row.h"

/// Reads the balancing tables. Their format is simpler than standard CSV: a quoted cell may hold commas but no line
/// break, quotes are only trimmed from its ends, backslashes are dropped, and the currency sign also ends a line.
namespace tolvane::CSVReader {

/// The tables of the game, by the names that their files end with.
inline constexpr std::array<std::string_view, 8> TableNames{"enemies", "locations", "missionlocations", "alchemistlab",
                                                            "items",   "heroes",    "base heroes",      "misc"};
/// Tables by name.
using Tables = std::map<std::string, BalancingRows, std::less<>>;

/// The table of that name in the data folder. One that cannot be read is logged and gives nothing.
Optional<BalancingRows> Read(std::string_view name);
/// The path of its file.
std::string PathOf(std::string_view name);
/// Reads the files at these paths, for tables of the names given. Those that cannot be read are left out, quietly.
/// It touches nothing else, so it can run on any thread.
Tables ReadAll(const std::map<std::string, std::string, std::less<>>& pathsByName);
/// The first line names the columns. A line whose first cell is empty is skipped.
BalancingRows ReadFromString(std::string_view text);

}  // namespace tolvane::CSVReader

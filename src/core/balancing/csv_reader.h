#pragma once

#include <string_view>

#include "core/balancing/balancing_row.h"

/// Reads the balancing tables. Their format is simpler than standard CSV: a quoted cell may hold commas but no line
/// break, quotes are only trimmed from its ends, backslashes are dropped, and the currency sign also ends a line.
namespace tolvane::CSVReader {

/// The table of that name in the data folder. One that cannot be read is logged and gives nothing.
Optional<BalancingRows> Read(std::string_view name);
/// The first line names the columns. A line whose first cell is empty is skipped.
BalancingRows ReadFromString(std::string_view text);

}  // namespace tolvane::CSVReader

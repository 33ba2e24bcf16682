#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
    /// Where the row starts in its file, from 1.
    int line = 0;
    std::vector<std::string> cells;
};

/// Splits standard CSV: a quoted cell may hold commas, line breaks and doubled quotes. Empty lines and a byte order
/// mark are skipped; the header is a row like any other. A broken quote throws StorageError with `source` and line.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source = "CSV");

std::vector<CsvRow> ReadCsvFile(const std::string& path);

}  // namespace engine

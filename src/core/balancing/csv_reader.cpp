/*
 * Turns the text of a balancing table into rows of typed cells. ReadFromString does the work for
 * all sources: it splits the text into lines and the lines into cells, then cleans each cell and
 * lets BalancingCell find its type. Read and ReadAll put the reading of files in front and differ
 * in how they report a failure. The pieces are views into the text, which must outlive the
 * splitting, while the finished rows own their contents.
 */
#include "core/balancing/csv_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/foundation/data_folder.h"
#include "core/foundation/debug_log.h"
#include "engine/storage/files.h"

namespace tolvane::CSVReader {
namespace {

using Pieces = std::vector<std::string_view>;

/// The length of the line break that the text starts with, or 0.
std::size_t LineBreakLength(std::string_view text) {
    // The pairs stand before their single characters; otherwise a Windows line break would count
    // as two and add an empty line.
    static constexpr std::string_view Breaks[] = {"\r\n", "\n\r", "\n", "\r", "¤"};
    for (std::string_view lineBreak : Breaks) {
        if (text.starts_with(lineBreak)) return lineBreak.size();
    }
    return 0;
}

Pieces SplitLines(std::string_view text) {
    Pieces lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = LineBreakLength(text.substr(at))) {
            lines.push_back(text.substr(start, at - start));
            start = at += length;
        } else {
            ++at;
        }
    }
    // Adds the rest even when it is empty, so there is always at least one line, and
    // ReadFromString can take the front of an empty text.
    lines.push_back(text.substr(start));
    return lines;
}

/// Splits at every comma that has an even number of quotes after it.
Pieces SplitCells(std::string_view line) {
    Pieces cells;
    // In a,"b,c",d the first comma has 2 quotes ahead and splits, the quoted one has 1 and does
    // not, and the last has 0 and splits.
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotesAhead;
        if (line[at] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// Quotes inside the cell stay. A number in quotes loses them here, before BalancingCell sees it,
// and is therefore typed as a number.
std::string Clean(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    std::string cleaned(cell);
    std::erase(cleaned, '\\');
    return cleaned;
}

/// Throws StorageError.
BalancingRows ReadTableFile(const std::string& path) {
    const std::string text = ReadFile(path);
    // Spreadsheets put a byte order mark in front, which is no part of the first column's name.
    constexpr std::string_view Mark = "\xef\xbb\xbf";
    return ReadFromString(std::string_view(text).substr(text.starts_with(Mark) ? Mark.size() : 0));
}

}  // namespace

Optional<BalancingRows> Read(std::string_view name) {
    try {
        return ReadTableFile(PathOf(name));
    } catch (const StorageError&) {
        DebugLog::Error(fmt::format("Could not load: {}", name));
        return {};
    }
}

std::string PathOf(std::string_view name) {
    return DataFolder::Path(fmt::format("balancing/tolvane - balancing {}.csv", name));
}

Tables ReadAll(const std::map<std::string, std::string, std::less<>>& pathsByName) {
    Tables tables;
    for (const auto& [name, path] : pathsByName) {
        try {
            // The file is read before the entry is made, so a failure leaves no empty table under
            // that name.
            tables.emplace(name, ReadTableFile(path));
        } catch (const StorageError&) {
            continue;
        }
    }
    return tables;
}

BalancingRows ReadFromString(std::string_view text) {
    const Pieces lines = SplitLines(text);
    // Column names are not passed through Clean, so lookups must match them exactly, spaces
    // included.
    const Pieces header = SplitCells(lines.front());
    BalancingRows rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const Pieces cells = SplitCells(lines[line]);
        if (cells.front().empty()) continue;
        BalancingRow& row = rows.emplace_back();
        // Lines may differ in length. With 5 names and 3 cells the last 2 columns are absent from
        // the row, and cells beyond the header are dropped.
        for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
            row.Set(std::string(header[column]), BalancingCell(Clean(cells[column])));
        }
    }
    return rows;
}

}  // namespace tolvane::CSVReader

/*
 * Parses CSV in one forward pass: a view of the text shrinks from the front as cells, commas and
 * line breaks are consumed, and a line counter moves along with it for the messages. The cells are
 * copies, so the rows outlive the text they were read from. A broken quote throws, and no rows are
 * returned.
 */
#include "engine/storage/csv.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view source) : rest_(text), source_(source) {}

    std::vector<CsvRow> ReadRows() {
        Skip("\xEF\xBB\xBF");
        std::vector<CsvRow> rows;
        while (!rest_.empty()) {
            if (!SkipLineBreak()) rows.push_back(ReadRow());
        }
        return rows;
    }

private:
    CsvRow ReadRow() {
        CsvRow row{.line = line_};
        do {
            // With no delimiter left, the search gives npos and Take hands over all the rest. A
            // comma always starts another cell, so "a," gives two, the second empty.
            row.cells.push_back(Skip("\"") ? ReadQuotedCell() : std::string(Take(rest_.find_first_of(",\r\n"))));
        } while (Skip(","));
        // An unquoted cell ends at a comma, a line break or the end of the text, so only a quoted
        // one can leave anything else here.
        if (!rest_.empty() && !SkipLineBreak()) Fail("text after a closing quote");
        return row;
    }

    std::string ReadQuotedCell() {
        std::string cell;
        while (true) {
            cell += Take(rest_.find('"'));
            if (!Skip("\"")) Fail("a quote is never closed");
            if (!Skip("\"")) break;
            cell += '"';
        }
        // Counted once the cell is closed, so an unclosed quote is reported at the line where its
        // cell starts.
        line_ += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool Skip(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    bool SkipLineBreak() {
        // The pair is tried first, or a Windows line break would count as two lines.
        if (!Skip("\r\n") && !Skip("\n") && !Skip("\r")) return false;
        ++line_;
        return true;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw StorageError(fmt::format("{}:{}: {}", source_, line_, problem));
    }

    std::string_view rest_;
    std::string_view source_;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source) {
    return CsvParser(text, source).ReadRows();
}

std::vector<CsvRow> ReadCsvFile(const std::string& path) {
    return ParseCsv(ReadFile(path), path);
}

}  // namespace engine

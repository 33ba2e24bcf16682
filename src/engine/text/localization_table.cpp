/*
 * Merges CSV files into one table of texts and looks them up by term and language. AddFolder feeds
 * files to AddCsv, which maps the columns of a file to the shared languages_ list and appends new
 * languages at its end. An entry in texts_ has one text per language known when its row was read,
 * so older entries can be shorter than languages_. Find allows for that and falls back to the
 * first language.
 */
#include "engine/text/localization_table.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/storage/csv.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

bool IsUpper(char character) {
    return character >= 'A' && character <= 'Z';
}

/// The words of the name in alphabetical order. A capital letter starts a word.
std::string LanguageKey(std::string_view name) {
    std::vector<std::string> words;
    for (const char character : name) {
        // Other characters are skipped without ending a word. "Chinese (Simplified)" and
        // "SimplifiedChinese" both give the words Chinese and Simplified, hence the key
        // ChineseSimplified.
        if (!std::isalpha(static_cast<unsigned char>(character))) continue;
        if (words.empty() || IsUpper(character)) words.emplace_back();
        words.back() += character;
    }
    std::ranges::sort(words);
    std::string key;
    for (const std::string& word : words) key += word;
    return key;
}

std::string WithLineBreaks(std::string cell) {
    // Erasing the backslash moves the n to `at`, where the line break overwrites it.
    for (std::size_t at = 0; (at = cell.find("\\n", at)) != std::string::npos;) cell.erase(at, 1)[at] = '\n';
    return cell;
}

}  // namespace

void LocalizationTable::AddFolder(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path().string());
    }
    if (error) throw StorageError(fmt::format("Could not list {}: {}", folder, error.message()));
    // The order of a directory listing is unspecified, yet it matters here: the first text of a
    // term wins, and the first language is the fallback.
    std::ranges::sort(files);
    for (const std::string& file : files) AddCsv(ReadFile(file), file);
}

void LocalizationTable::AddCsv(std::string_view csv, const std::string& source) {
    std::vector<CsvRow> rows = ParseCsv(csv, source);
    // Asking for at least one language gives every entry at least one text, which Find relies on
    // when it takes the front.
    if (rows.empty() || rows.front().cells.size() < 2 || rows.front().cells.front() != "Term") {
        throw StorageError(source + ": the header must be Term and the languages");
    }

    std::vector<std::size_t> columns;
    for (const std::string& language : std::span(rows.front().cells).subspan(1)) {
        const std::string key = LanguageKey(language);
        // For an unknown language ColumnOf returns the size of the list, which is the index the
        // language gets by being appended. With only English known, the header Term, German,
        // English gives the columns 1 and 0.
        columns.push_back(ColumnOf(key));
        if (columns.back() == languages_.size()) languages_.push_back(key);
    }

    for (CsvRow& row : std::span(rows).subspan(1)) {
        if (row.cells.size() != columns.size() + 1) {
            throw StorageError(fmt::format("{}:{}: expected {} cells", source, row.line, columns.size() + 1));
        }
        const auto [entry, added] = texts_.try_emplace(row.cells.front(), languages_.size());
        if (!added) {
            Log::Error(fmt::format("{}:{}: the term {} stands twice", source, row.line, entry->first));
            continue;
        }
        for (std::size_t index = 0; index < columns.size(); ++index) {
            entry->second[columns[index]] = WithLineBreaks(std::move(row.cells[index + 1]));
        }
    }
}

void LocalizationTable::SetCurrentLanguage(std::string_view language) {
    currentLanguage_ = LanguageKey(language);
}

const std::string* LocalizationTable::Find(std::string_view term, std::string_view language) const {
    const auto entry = texts_.find(term);
    if (entry == texts_.end()) return nullptr;
    const std::vector<std::string>& texts = entry->second;
    const std::size_t column = language.empty() ? ColumnOf(currentLanguage_) : ColumnOf(LanguageKey(language));
    return column < texts.size() && !texts[column].empty() ? &texts[column] : &texts.front();
}

std::vector<std::string> LocalizationTable::Terms() const {
    std::vector<std::string> terms;
    terms.reserve(texts_.size());
    for (const auto& [term, texts] : texts_) terms.push_back(term);
    return terms;
}

std::string LocalizationTable::FillPlaceholders(std::string_view text, const ValueOf& valueOf) {
    std::string filled;
    for (;;) {
        const std::size_t open = text.find("{[");
        // When no opening mark is left, this search starts at npos and finds nothing either, so
        // the rest is copied. In "Hi {[name]}!" open is 3 and close is 9, which leaves 4
        // characters for the name.
        const std::size_t close = text.find("]}", open);
        if (close == std::string_view::npos) return filled.append(text);
        const std::optional<std::string> value = valueOf(text.substr(open + 2, close - open - 2));
        filled += text.substr(0, value ? open : close + 2);
        if (value) filled += *value;
        text.remove_prefix(close + 2);
    }
}

std::size_t LocalizationTable::ColumnOf(const std::string& key) const {
    return static_cast<std::size_t>(std::ranges::find(languages_, key) - languages_.begin());
}

}  // namespace engine

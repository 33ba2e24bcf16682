#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Texts by term and language, merged from CSV files whose header is "Term" and then one language to a column. Names of
/// languages are compared by their words in any order: "Chinese (Simplified)" is the column SimplifiedChinese.
class LocalizationTable {
public:
    using ValueOf = std::function<std::optional<std::string>(std::string_view name)>;

    /// Adds every .csv file of the folder. Throws StorageError as AddCsv does.
    void AddFolder(const std::string& folder);
    /// A backslash and an n in a cell stand for a line break. Throws StorageError, naming the source and the line, for
    /// a row of the wrong length. A term that is there already is logged as an error and keeps its first text.
    void AddCsv(std::string_view csv, const std::string& source);

    void SetCurrentLanguage(std::string_view language);

    /// In the current language when none is named. Where a language lacks the text, the first language's stands in.
    /// Null for an unknown term.
    const std::string* Find(std::string_view term, std::string_view language = {}) const;
    std::vector<std::string> Terms() const;

    /// Replaces each `{[name]}` that has a value. Values are inserted as they are and not searched again.
    static std::string FillPlaceholders(std::string_view text, const ValueOf& valueOf);

private:
    std::size_t ColumnOf(const std::string& key) const;

    /// Each name as its sorted words.
    std::vector<std::string> languages_;
    std::string currentLanguage_;
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
};

}  // namespace engine

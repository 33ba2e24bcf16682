#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/files.h"

namespace engine {

/// Integers, floats and texts that outlive a run, in a plain file beside the saves. The program owns it. Nothing here
/// fails: a damaged file, a missing key and a value of another type all give the fallback.
class Preferences {
public:
    /// Reads the file at once.
    explicit Preferences(Files& files, std::string fileName = "preferences.json");

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged, and the next call tries again.
    bool Save();
    /// Has the next Save write the file whether or not anything has changed, as into a folder that lacks it.
    void WriteAnew() { changed_ = true; }
    /// Whether the next Save has anything to write.
    bool HasChanges() const { return changed_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    Files& files_;
    std::string fileName_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine

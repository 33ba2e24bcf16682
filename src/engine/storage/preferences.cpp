/*
 * Keeps typed preferences in a map that is filled from one JSON file at construction and written
 * back whole by Save. Setters and deletions touch only the map and raise changed_, so nothing
 * reaches the disk until Save runs, and Save clears the flag only after a successful write.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {

using Json = nlohmann::json;

Preferences::Preferences(Files& files, std::string fileName) : files_(files), fileName_(std::move(fileName)) {
    try {
        // A missing file is no failure: the map stays empty and nothing is logged.
        if (files_.Exists(fileName_)) Load();
    } catch (const StorageError& error) {
        Log::Warning(fmt::format("Using the default preferences. {}", error.what()));
    }
}

void Preferences::Load() {
    const Json stored = Json::parse(files_.Read(fileName_), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) throw StorageError(fileName_ + " is damaged");
    // Entries that are neither text nor numbers are skipped, and since Save writes only the map,
    // they are gone from the file after the next write.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) values_[key] = value.get<std::string>();
        if (!value.is_number()) continue;
        const auto number = value.get<double>();
        // The decimal point keeps the type across runs: 1.0f is dumped as 1.0 and returns as a
        // float, while 1 returns as an int.
        if (value.is_number_float()) {
            // The range is checked before the cast, so 1e39 is skipped.
            if (std::abs(number) <= std::numeric_limits<float>::max()) values_[key] = static_cast<float>(number);
        } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            values_[key] = static_cast<int>(number);
        }
    }
}

bool Preferences::Save() {
    if (!changed_) return true;
    Json stored = Json::object();
    for (const auto& [key, value] : values_) {
        stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    try {
        // Without the replace handler, a text with invalid UTF-8 would make dump throw a JSON
        // exception that the catch below does not name.
        files_.Write(fileName_, stored.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n');
    } catch (const StorageError& error) {
        Log::Warning(fmt::format("The preferences were not saved. {}", error.what()));
        return false;
    }
    changed_ = false;
    return true;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // Types are not converted: GetInt on a stored 2.0 gives the fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // A new entry starts as int 0, so setting a new key to 0 would look unchanged; `added` covers
    // that case.
    const auto [entry, added] = values_.try_emplace(std::string(key));
    changed_ = changed_ || added || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}
int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}
void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

}  // namespace engine

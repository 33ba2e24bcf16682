/*
 * Flattens a JSON object into a map of texts by member name, which the numeric getters convert on
 * each call through one shared lookup and range check.
 */
#include "engine/storage/json_object.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/parse_number.h"

namespace engine {

JsonObject JsonObject::Parse(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the next check refuses both.
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) throw std::invalid_argument("The text is not a JSON object");
    JsonObject object;
    for (const auto& [name, value] : parsed.items()) {
        if (value.is_string()) object.members_[name] = value.get<std::string>();
        // The number 5 and the string "5" are stored alike, so the getters cannot tell them apart.
        if (value.is_number() || value.is_boolean()) object.members_[name] = value.dump();
    }
    return object;
}

bool JsonObject::Has(std::string_view name) const {
    return members_.contains(name);
}

std::string JsonObject::GetString(std::string_view name) const {
    const auto found = members_.find(name);
    if (found == members_.end()) throw std::invalid_argument(fmt::format("There is no member \"{}\"", name));
    return found->second;
}

int JsonObject::GetInt(std::string_view name) const {
    // A double holds each int exactly, so the limits are not rounded: 2147483647.5 is refused,
    // while -2.9 becomes -2.
    return static_cast<int>(GetNumber(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float JsonObject::GetFloat(std::string_view name) const {
    // The lower limit is lowest(), since min() is the smallest positive normal float and would
    // refuse zero and negatives.
    return static_cast<float>(GetNumber(name, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

double JsonObject::GetNumber(std::string_view name, double min, double max) const {
    const std::optional<double> number = ParseNumber<double>(GetString(name));
    if (!number || *number < min || *number > max) {
        throw std::invalid_argument(fmt::format("The member \"{}\" is not a number within range", name));
    }
    return *number;
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The members of a parsed JSON object that hold a text, a number or a truth value; any other member counts as
/// absent. A getter converts the member, and throws std::invalid_argument when it is absent or cannot be converted.
class JsonObject {
public:
    /// Throws std::invalid_argument unless `text` is a JSON object.
    static JsonObject Parse(std::string_view text);

    bool Has(std::string_view name) const;
    std::string GetString(std::string_view name) const;
    /// A fraction is cut off.
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;

private:
    double GetNumber(std::string_view name, double min, double max) const;

    std::map<std::string, std::string, std::less<>> members_;
};

}  // namespace engine

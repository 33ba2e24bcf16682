#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/storage/files.h"

namespace engine {

/// One value of an authored YAML file, read strictly: whatever is missing, of the wrong type or written twice throws
/// StorageError as "file:line: message". Nodes are cheap to copy and keep their document alive.
///
/// The document remembers which keys were asked for, so a reader ends with `root.RefuseUnknownKeys()`.
class YamlNode {
public:
    static YamlNode Load(const std::string& path);
    static YamlNode Parse(const std::string& text, std::string source = "YAML");

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// This value as bool, int, int64_t, float, double, std::string, glm::vec2 or glm::vec3 (`[x, y]`), or a
    /// std::vector of one of them.
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    /// The field `key`, which must be there.
    YamlNode operator[](std::string_view key) const;
    std::optional<YamlNode> Find(std::string_view key) const;
    /// Does not count as asking for the key.
    bool Has(std::string_view key) const;

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<YamlNode> field = Find(key);
        return field ? field->As<T>() : fallback;
    }
    std::string Get(std::string_view key, const char* fallback) const;

    /// The items of this list.
    std::vector<YamlNode> Items() const;
    /// The items of the list under `key`; none when the field is left out.
    std::vector<YamlNode> List(std::string_view key) const;
    /// The fields of this map, in the order of the file.
    std::vector<std::pair<std::string, YamlNode>> Entries() const;

    /// Fails on the first key, here or below, that nobody has asked for.
    void RefuseUnknownKeys() const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Value;
    struct Document;
    class Builder;

    YamlNode(std::shared_ptr<Document> document, Value& value);

    YamlNode NodeOf(Value& value) const { return YamlNode(document_, value); }
    const std::string& Scalar(std::string_view expectation) const;
    void ExpectMap() const;
    [[noreturn]] void FailAsUnknownKey() const;
    template <class T>
    T Number(std::string_view expectation) const;

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(int64_t& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(glm::vec2& value) const;
    void ReadInto(glm::vec3& value) const;
    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const YamlNode& item : Items()) values.push_back(item.As<T>());
    }

    std::shared_ptr<Document> document_;
    Value* value_;
};

}  // namespace engine

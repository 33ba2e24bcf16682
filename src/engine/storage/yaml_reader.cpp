/*
 * Parses YAML into linked values and reads them through YamlNode handles, with errors that name
 * the source and line. Builder opens a value for each parser event, closes it and attaches it to
 * the list or map around it. Handles share ownership of the Document that holds the values.
 * Lookups mark the keys they ask for, so RefuseUnknownKeys belongs after all other reading, when
 * the unmarked keys are the unknown ones.
 */
#include "engine/storage/yaml_reader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/storage/parse_number.h"

namespace engine {

// Text is filled for scalars, items for lists and fields for maps; the others stay empty. The
// pointers lead into Document::values, and through aliases several parents may share one value.
struct YamlNode::Value {
    enum class Kind { Null, Scalar, List, Map };

    struct Field {
        Value* key;
        Value* value;
        // The mark lives in the shared document, so a lookup through one handle counts for all
        // handles to the same map.
        bool askedFor = false;
    };

    // On a value that is not a map there are no fields, so the result is null.
    Field* FindField(std::string_view key) {
        const auto found = std::ranges::find_if(fields, [key](const Field& field) { return field.key->text == key; });
        return found == fields.end() ? nullptr : &*found;
    }

    Kind kind;
    int line;
    std::string text;
    std::vector<Value*> items;
    std::vector<Field> fields;
};

struct YamlNode::Document {
    [[noreturn]] void Fail(int line, std::string_view message) const {
        throw StorageError(fmt::format("{}:{}: {}", source, line, message));
    }

    std::string source;
    // A deque keeps its elements in place as it grows at the end, which the raw pointers between
    // values depend on.
    std::deque<Value> values;  // The first is the root.
};

// Builds a Document from the parser's events.
class YamlNode::Builder final : public YAML::EventHandler {
public:
    explicit Builder(Document& document) : document_(document) {}

    void OnDocumentStart(const YAML::Mark& mark) override {
        // Values left from an earlier document mean that this is a second one, which is refused.
        if (!document_.values.empty()) document_.Fail(mark.line + 1, "text after the end of the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Begin(Value::Kind::Null, mark, anchor);
        End();
    }
    // The tag is ignored, so a quoted "5" can be read as a number just like a plain 5.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Begin(Value::Kind::Scalar, mark, anchor).text = text;
        End();
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors_.find(anchor);
        // An anchor is recorded only when its value closes, so in `&a [*a]` the alias finds
        // nothing and is refused. This keeps cycles out of the values.
        if (found == anchors_.end()) document_.Fail(mark.line + 1, "a value cannot contain itself");
        // The alias attaches the same value again, not a copy.
        Attach(*found->second);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(Value::Kind::List, mark, anchor);
    }
    void OnSequenceEnd() override { End(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(Value::Kind::Map, mark, anchor);
    }
    void OnMapEnd() override { End(); }

private:
    struct OpenValue {
        Value* value;
        YAML::anchor_t anchor;
        // The key whose value has not come yet; null means that the next value in the map is a
        // key.
        Value* waitingKey = nullptr;
    };

    Value& Begin(Value::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        // The parser counts lines from zero, messages from one. The value is stored before its
        // children, which is why the root comes first.
        Value& value = document_.values.emplace_back(Value{.kind = kind, .line = mark.line + 1});
        open_.push_back({&value, anchor});
        return value;
    }

    void End() {
        const OpenValue closed = open_.back();
        // The value leaves the stack before Attach runs, so that the top is its parent.
        open_.pop_back();
        if (closed.anchor != YAML::NullAnchor) anchors_[closed.anchor] = closed.value;
        Attach(*closed.value);
    }

    // In a map, calls alternate between key and value: for `a: 1`, the scalar a becomes
    // waitingKey, then 1 completes the field and clears it.
    void Attach(Value& value) {
        // The root has no parent; Parse finds it as the first value.
        if (open_.empty()) return;
        OpenValue& parent = open_.back();
        if (parent.value->kind == Value::Kind::List) {
            parent.value->items.push_back(&value);
        } else if (parent.waitingKey) {
            // The parser places a missing value at whatever follows it.
            if (value.kind == Value::Kind::Null) value.line = parent.waitingKey->line;
            parent.value->fields.push_back({std::exchange(parent.waitingKey, nullptr), &value});
        } else {
            // Lookups compare the text of keys, so a null, a list or a map cannot serve as one.
            if (value.kind != Value::Kind::Scalar) document_.Fail(value.line, "expected a key");
            if (parent.value->FindField(value.text)) {
                document_.Fail(value.line, fmt::format("the key \"{}\" stands twice", value.text));
            }
            parent.waitingKey = &value;
        }
    }

    Document& document_;
    std::vector<OpenValue> open_;
    std::map<YAML::anchor_t, Value*> anchors_;
};

YamlNode::YamlNode(std::shared_ptr<Document> document, Value& value) : document_(std::move(document)), value_(&value) {}

YamlNode YamlNode::Load(const std::string& path) {
    return Parse(ReadFile(path), path);
}

YamlNode YamlNode::Parse(const std::string& text, std::string source) {
    const auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        // The loop goes on past the first document, so that a second one reaches OnDocumentStart
        // and is refused there.
        Builder builder(*document);
        while (parser.HandleNextDocument(builder)) continue;
    } catch (const YAML::Exception& error) {
        document->Fail(error.mark.line + 1, error.msg);
    }
    // Text without any value gives a null root, which reads as an empty list or as a map without
    // keys.
    if (document->values.empty()) document->values.push_back({.kind = Value::Kind::Null, .line = 1});
    return YamlNode(document, document->values.front());
}

bool YamlNode::IsNull() const {
    return value_->kind == Value::Kind::Null;
}
bool YamlNode::IsScalar() const {
    return value_->kind == Value::Kind::Scalar;
}
bool YamlNode::IsList() const {
    return value_->kind == Value::Kind::List;
}
bool YamlNode::IsMap() const {
    return value_->kind == Value::Kind::Map;
}

YamlNode YamlNode::operator[](std::string_view key) const {
    const std::optional<YamlNode> field = Find(key);
    if (!field) Fail(fmt::format("the key \"{}\" is missing", key));
    return *field;
}

std::optional<YamlNode> YamlNode::Find(std::string_view key) const {
    // Null passes as a map without keys, so a section left blank gives nothing here, while a list
    // or a scalar fails.
    ExpectMap();
    Value::Field* field = value_->FindField(key);
    if (!field) return std::nullopt;
    // Marked even when the value later fails to convert, as the key itself is known.
    field->askedFor = true;
    return NodeOf(*field->value);
}

bool YamlNode::Has(std::string_view key) const {
    // Testing for a key does not mark it: one that is only tested still counts as unknown. A list
    // or a scalar gives false instead of failing.
    return value_->FindField(key) != nullptr;
}

std::string YamlNode::Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
}

std::vector<YamlNode> YamlNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    std::vector<YamlNode> items;
    items.reserve(value_->items.size());
    for (Value* item : value_->items) items.push_back(NodeOf(*item));
    return items;
}

std::vector<YamlNode> YamlNode::List(std::string_view key) const {
    // A missing key and a blank value both give an empty list; a scalar or a map fails.
    const std::optional<YamlNode> field = Find(key);
    return field ? field->Items() : std::vector<YamlNode>();
}

std::vector<std::pair<std::string, YamlNode>> YamlNode::Entries() const {
    ExpectMap();
    std::vector<std::pair<std::string, YamlNode>> entries;
    for (Value::Field& field : value_->fields) {
        // The caller receives every key, so all count as asked for. Entries keep the order of the
        // file.
        field.askedFor = true;
        entries.emplace_back(field.key->text, NodeOf(*field.value));
    }
    return entries;
}

// Walks the values below this node with a queue, so deep nesting does not use up the call stack.
void YamlNode::RefuseUnknownKeys() const {
    std::deque<const Value*> waiting{value_};
    std::unordered_set<const Value*> seen;  // Aliases lead to one value many times over.
    for (; !waiting.empty(); waiting.pop_front()) {
        const Value& value = *waiting.front();
        // Without the set, ten nested lists that each name the one below twice would lead to 1024
        // visits of the innermost.
        if (value.kind == Value::Kind::Scalar || !seen.insert(&value).second) continue;
        waiting.insert(waiting.end(), value.items.begin(), value.items.end());
        for (const Value::Field& field : value.fields) {
            // The failure is raised on the key's own node, so the message gives the line of the
            // key.
            if (!field.askedFor) NodeOf(*field.key).FailAsUnknownKey();
            waiting.push_back(field.value);
        }
    }
}

std::string YamlNode::Where() const {
    return fmt::format("{}:{}", document_->source, value_->line);
}

void YamlNode::Fail(std::string_view message) const {
    // Document::Fail throws and never returns, so callers go on as if their condition held.
    document_->Fail(value_->line, message);
}

void YamlNode::FailAsUnknownKey() const {
    Fail(fmt::format("unknown key \"{}\"", value_->text));
}

// The reference points into the document and is valid only while some handle keeps that alive.
const std::string& YamlNode::Scalar(std::string_view expectation) const {
    if (!IsScalar()) Fail(fmt::format("expected {}", expectation));
    return value_->text;
}

void YamlNode::ExpectMap() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
}

template <class T>
T YamlNode::Number(std::string_view expectation) const {
    // The whole text must be the number: as an int, "3.5" stops at the point and is refused, and
    // so is "12px".
    const std::optional<T> number = ParseNumber<T>(Scalar(expectation));
    if (!number) Fail(fmt::format("expected {}, not \"{}\"", expectation, value_->text));
    return *number;
}

void YamlNode::ReadInto(bool& value) const {
    const std::string& text = Scalar("true or false");
    // Only these exact spellings pass; "True" and "yes" are refused.
    if (text != "true" && text != "false") Fail(fmt::format("expected true or false, not \"{}\"", text));
    value = text == "true";
}

void YamlNode::ReadInto(int& value) const {
    value = Number<int>("a whole number");
}
void YamlNode::ReadInto(int64_t& value) const {
    value = Number<int64_t>("a whole number");
}
void YamlNode::ReadInto(float& value) const {
    value = Number<float>("a number");
}
void YamlNode::ReadInto(double& value) const {
    value = Number<double>("a number");
}
void YamlNode::ReadInto(std::string& value) const {
    // Any scalar will do, so an unquoted 12 is read as the text "12".
    value = Scalar("a text");
}

void YamlNode::ReadInto(glm::vec2& value) const {
    // The size is checked before parts is indexed, and a value that is not a list has no items, so
    // it fails here too.
    if (value_->items.size() != 2) Fail("expected [x, y]");
    const auto parts = As<std::vector<float>>();
    value = {parts[0], parts[1]};
}

void YamlNode::ReadInto(glm::vec3& value) const {
    if (value_->items.size() != 3) Fail("expected [x, y, z]");
    const auto parts = As<std::vector<float>>();
    value = {parts[0], parts[1], parts[2]};
}

}  // namespace engine

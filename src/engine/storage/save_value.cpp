/*
 * Puts plain values into JSON nodes and takes them out again, checking type and range before each
 * conversion. A writer or reader only points at a node it does not own, and lists and records are
 * handled by making another one for each child.
 */
#include "engine/storage/save_value.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace engine {
namespace {

void Expect(bool holds, std::string_view expectation) {
    if (!holds) throw StorageError(fmt::format("expected {}", expectation));
}

}  // namespace

void SaveWriter::WriteBool(bool value) {
    *value_ = value;
}
void SaveWriter::WriteSigned(int64_t value) {
    *value_ = value;
}
void SaveWriter::WriteUnsigned(uint64_t value) {
    *value_ = value;
}
void SaveWriter::WriteReal(double value) {
    *value_ = value;
}
void SaveWriter::WriteText(std::string_view value) {
    *value_ = value;
}
// Setting the array first makes an empty container a list; left null, it would fail in Count when
// read.
void SaveWriter::BeginList() {
    *value_ = nlohmann::json::array();
}
SaveWriter SaveWriter::AddItem() {
    // The new item lies inside the array, so finish with its writer before adding another item,
    // which may move it.
    return SaveWriter(value_->emplace_back());
}
void SaveWriter::BeginRecord() {
    *value_ = nlohmann::json::object();
}
SaveWriter SaveWriter::AddField(std::string_view name) {
    return SaveWriter((*value_)[std::string(name)]);
}

bool SaveReader::IsEmpty() const {
    return value_->is_null();
}

bool SaveReader::ReadBool() const {
    Expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

int64_t SaveReader::ReadSigned(int64_t min, int64_t max) const {
    // MessagePack returns non-negative numbers as unsigned, even those written as signed. Only the
    // upper bound matters then: 300 read as an int8_t fails against 127.
    if (value_->is_number_unsigned()) return static_cast<int64_t>(ReadUnsigned(static_cast<uint64_t>(max)));
    Expect(value_->is_number_integer(), "a whole number");
    const auto number = value_->get<int64_t>();
    Expect(number >= min && number <= max, "a number within range");
    return number;
}

uint64_t SaveReader::ReadUnsigned(uint64_t max) const {
    Expect(value_->is_number_integer(), "a whole number");
    // The sign is tested first, because -1 converted to uint64_t would be the largest value and
    // pass a 64-bit limit.
    const bool negative = !value_->is_number_unsigned() && value_->get<int64_t>() < 0;
    Expect(!negative && value_->get<uint64_t>() <= max, "a number within range");
    return value_->get<uint64_t>();
}

double SaveReader::ReadReal(double max) const {
    Expect(value_->is_number(), "a number");
    const auto number = value_->get<double>();
    // NaN and infinity pass, since a float can hold them; a finite 1e39 read as a float is
    // refused.
    Expect(!std::isfinite(number) || std::abs(number) <= max, "a number within range");
    return number;
}

std::string SaveReader::ReadText() const {
    Expect(value_->is_string(), "a text");
    return value_->get<std::string>();
}

size_t SaveReader::Count() const {
    Expect(value_->is_array(), "a list");
    return value_->size();
}

void SaveReader::ExpectCount(size_t count) const {
    Expect(Count() == count, "a list of another length");
}
SaveReader SaveReader::Item(size_t index) const {
    // The index is not checked here; callers keep it below Count.
    return SaveReader((*value_)[index]);
}
void SaveReader::ExpectRecord() const {
    Expect(value_->is_object(), "a record");
}

const nlohmann::json* SaveReader::FindField(std::string_view name) const {
    // A null result tells the record reader to leave the field at its initial value.
    const auto found = value_->find(name);
    return found == value_->end() ? nullptr : &*found;
}

}  // namespace engine

/*
 * Moves values between callers, JSON objects in memory and sealed files. Each access through
 * SaveSettings opens the values of one file name, and each change then commits them. In the Cache
 * location Open hands out the cached object itself, so edits take effect at once and Commit does
 * nothing; in the File location the whole file is unsealed, changed and written again. Cached
 * edits reach storage only through StoreCachedFile.
 */
#include "engine/storage/save_store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/cipher.h"

// A stored file is one MessagePack map, sealed by cipher.h. Unlike JSON text, it keeps every float and every text
// exactly as it was written.

namespace engine {
namespace {

using Json = nlohmann::json;

// Walks a payload without building it. The library reads nested values by recursion, so their depth is checked first.
class PayloadCheck final : public Json::json_sax_t {
public:
    // Throws unless `payload` is one well-formed map.
    static size_t CountKeys(const std::string& payload) {
        PayloadCheck check;
        // The parse stops with false as soon as a handler returns false, so the handlers below
        // decide what is accepted.
        if (!Json::sax_parse(payload, &check, Json::input_format_t::msgpack)) throw StorageError("malformed contents");
        return check.keyCount_;
    }

    // At depth 0 no map is open, so a lone value or a list as the root is refused.
    bool null() override { return IsInsideMap(); }
    bool boolean(bool) override { return IsInsideMap(); }
    bool number_integer(number_integer_t) override { return IsInsideMap(); }
    bool number_unsigned(number_unsigned_t) override { return IsInsideMap(); }
    bool number_float(number_float_t, const string_t&) override { return IsInsideMap(); }
    bool string(string_t&) override { return IsInsideMap(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(size_t) override { return IsInsideMap() && Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }
    bool key(string_t&) override {
        // Only keys of the outermost map count: {"a": {"b": 1}, "c": 2} gives 2.
        if (depth_ == 1) ++keyCount_;
        return true;
    }

private:
    static constexpr int MaxDepth = 200;

    bool IsInsideMap() const { return depth_ > 0; }
    // The map or list that would be the 201st level returns false, which ends the parse before it
    // goes deeper.
    bool Enter() { return ++depth_ <= MaxDepth; }
    bool Leave() { return depth_-- > 0; }

    int depth_ = 0;
    size_t keyCount_ = 0;
};

struct Payload {
    std::string bytes;
    size_t keyCount;
};

Payload ReadPayload(Files& files, const std::string& fileName, std::string_view password) {
    // The read stands outside the try, so its failure keeps its own error and is not reported as
    // damage.
    const std::string sealed = files.Read(fileName);
    try {
        std::string bytes = Unseal(sealed, password);
        const size_t keyCount = PayloadCheck::CountKeys(bytes);
        return {std::move(bytes), keyCount};
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("The save file {} is damaged: {}", fileName, error.what()),
                           StorageCause::Damaged, files.PathOf(fileName), 0, StorageStep::Read);
    }
}

std::shared_ptr<Json> MakeEmptyFile() {
    return std::make_shared<Json>(Json::value_t::object);
}

}  // namespace

SaveSettings::SaveSettings(SaveStore& store, std::string fileName, SaveLocation location)
    : store_(&store), fileName_(std::move(fileName)), location_(location) {}

// Without this overload, a literal fallback would make the template deduce `const char*` as the
// type to read.
std::string SaveSettings::Read(std::string_view key, const char* fallback) const {
    return Read<std::string>(key, fallback);
}

bool SaveSettings::KeyExists(std::string_view key) const {
    return store_->Open(*this)->contains(key);
}

void SaveSettings::DeleteKey(std::string_view key) const {
    const auto values = store_->Open(*this);
    // Deleting an absent key skips the commit, which in the File location saves a rewrite of the
    // whole file.
    if (values->erase(std::string(key)) > 0) store_->Commit(*this, *values);
}

void SaveSettings::WriteWith(std::string_view key, const std::function<void(SaveWriter)>& write) const {
    Json value;
    // The value is built before the store is opened, so a callback that throws leaves the old
    // value in place. One that writes nothing, as for an empty optional, stores null.
    write(SaveWriter(value));
    const auto values = store_->Open(*this);
    (*values)[std::string(key)] = std::move(value);
    store_->Commit(*this, *values);
}

void SaveSettings::ReadWith(std::string_view key, const std::function<void(SaveReader)>& read) const {
    const auto values = store_->Open(*this);
    const auto found = values->find(key);
    // The callback is not run for a missing key, which is how Read comes to return its fallback.
    if (found == values->end()) return;
    try {
        read(SaveReader(*found));
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("Cannot read \"{}\" from {}: {}", key, fileName_, error.what()));
    }
}

SaveStore::SaveStore(Files& files, std::string password) : files_(files), password_(std::move(password)) {}

SaveStore::~SaveStore() = default;

void SaveStore::CacheFile(const SaveSettings& settings) {
    // The file is read before the map is touched, so a throw leaves the old copy.
    cache_.insert_or_assign(settings.FileName(), ReadStored(settings.FileName()));
}

void SaveStore::CopyCachedFile(const SaveSettings& from, const SaveSettings& to) {
    // This copies the JSON itself, not the pointer, so later edits under one name do not show
    // under the other. A source that is not cached counts as empty.
    cache_[to.FileName()] = std::make_shared<Json>(*CachedCopy(from.FileName()));
}

void SaveStore::ClearCachedFile(const SaveSettings& settings) {
    // The next cached access starts from an empty map, not from the stored file, until CacheFile
    // is called.
    cache_.erase(settings.FileName());
}

bool SaveStore::StoreCachedFile(const SaveSettings& settings) {
    try {
        // With nothing cached under this name, an empty map is written over the stored file.
        WriteStored(settings.FileName(), *CachedCopy(settings.FileName()));
        return true;
    } catch (const StorageError& error) {
        // This handler must precede the one for runtime_error, so that the cause can be examined
        // and the error rethrown.
        if (error.HasCause()) throw;
        Log::Warning(error.what());
        return false;
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return false;
    }
}

bool SaveStore::VerifyFile(const SaveSettings& settings) {
    try {
        // An intact file without keys also gives false.
        return ReadPayload(files_, settings.FileName(), password_).keyCount > 0;
    } catch (const StorageError& error) {
        Log::Warning(error.what());
        return false;
    }
}

void SaveStore::CreateBackup(const SaveSettings& settings) {
    // The sealed bytes are copied as they are, without a check, so run VerifyFile first if the
    // backup must be readable.
    files_.Write(settings.FileName() + std::string(BackupExtension), files_.Read(settings.FileName()));
}

bool SaveStore::FileExists(const std::string& fileName) {
    return files_.Exists(fileName);
}

void SaveStore::DeleteFile(const SaveSettings& settings) {
    files_.Delete(settings.FileName());
}

std::shared_ptr<Json> SaveStore::Open(const SaveSettings& settings) {
    if (settings.Location() == SaveLocation::Cache) return CachedCopy(settings.FileName());
    return FileExists(settings.FileName()) ? ReadStored(settings.FileName()) : MakeEmptyFile();
}

void SaveStore::Commit(const SaveSettings& settings, const Json& values) {
    if (settings.Location() == SaveLocation::File) WriteStored(settings.FileName(), values);
}

std::shared_ptr<Json> SaveStore::CachedCopy(const std::string& fileName) {
    // A new name gets a null pointer from the map, which is filled at once, so callers can
    // dereference the result.
    auto& copy = cache_[fileName];
    if (!copy) copy = MakeEmptyFile();
    return copy;
}

std::shared_ptr<Json> SaveStore::ReadStored(const std::string& fileName) {
    // ReadPayload has already established that the bytes are one map of bounded depth, so the
    // recursive build is limited and the result is an object.
    return std::make_shared<Json>(Json::from_msgpack(ReadPayload(files_, fileName, password_).bytes));
}

void SaveStore::WriteStored(const std::string& fileName, const Json& values) {
    std::string payload;
    Json::to_msgpack(values, payload);
    files_.Write(fileName, Seal(payload, password_));
}

}  // namespace engine

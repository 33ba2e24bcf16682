#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/files.h"
#include "engine/storage/save_value.h"

namespace engine {

class SaveStore;

/// Where reads and writes go. On the stored file each of them reads or rewrites the whole file.
enum class SaveLocation { File, Cache };

/// A handle on one save file, through which values are written and read under text keys. It is a small value that
/// must not outlive its store. save_value.h lists the types that can be saved.
class SaveSettings {
public:
    SaveSettings(SaveStore& store, std::string fileName, SaveLocation location = SaveLocation::Cache);

    template <class T>
    void Write(std::string_view key, const T& value) const {
        WriteWith(key, [&value](SaveWriter writer) { writer.Write(value); });
    }

    /// The value under `key`, or `fallback` when there is none. Throws StorageError when it is not a `T`.
    template <class T>
    T Read(std::string_view key, T fallback = T()) const {
        ReadWith(key, [&fallback](SaveReader reader) { fallback = reader.Read<T>(); });
        return fallback;
    }
    std::string Read(std::string_view key, const char* fallback) const;

    bool KeyExists(std::string_view key) const;
    void DeleteKey(std::string_view key) const;

    const std::string& FileName() const { return fileName_; }
    SaveLocation Location() const { return location_; }
    void SetLocation(SaveLocation location) { location_ = location; }

private:
    void WriteWith(std::string_view key, const std::function<void(SaveWriter)>& write) const;
    void ReadWith(std::string_view key, const std::function<void(SaveReader)>& read) const;

    SaveStore* store_;
    std::string fileName_;
    SaveLocation location_;
};

/// Keeps encrypted key-value files, and for each file name a cached copy in memory. The program owns it for its whole
/// run. A damaged or altered file is never read in part. Operations throw StorageError unless they say otherwise.
class SaveStore {
public:
    static constexpr std::string_view BackupExtension = ".bac";

    SaveStore(Files& files, std::string password);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    /// Replaces the cached copy by the stored file. After a failure the copy is as it was.
    void CacheFile(const SaveSettings& settings);
    /// Replaces one cached copy by a duplicate of another.
    void CopyCachedFile(const SaveSettings& from, const SaveSettings& to);
    void ClearCachedFile(const SaveSettings& settings);
    /// Writes the cached copy to storage. A failure is logged and leaves the stored file as it was; a failure with a
    /// cause is thrown, for the player to hear of.
    bool StoreCachedFile(const SaveSettings& settings);
    /// Whether the stored file, read and decrypted anew, holds at least one key. Does not throw.
    bool VerifyFile(const SaveSettings& settings);
    /// Copies the stored file to its name followed by BackupExtension.
    void CreateBackup(const SaveSettings& settings);
    bool FileExists(const std::string& fileName);
    void DeleteFile(const SaveSettings& settings);

private:
    friend class SaveSettings;

    /// The cached copy, or the stored file read afresh; empty when there is none.
    std::shared_ptr<nlohmann::json> Open(const SaveSettings& settings);
    /// Keeps the changes made to what Open returned.
    void Commit(const SaveSettings& settings, const nlohmann::json& values);
    std::shared_ptr<nlohmann::json> CachedCopy(const std::string& fileName);
    std::shared_ptr<nlohmann::json> ReadStored(const std::string& fileName);
    void WriteStored(const std::string& fileName, const nlohmann::json& values);

    Files& files_;
    std::string password_;
    std::map<std::string, std::shared_ptr<nlohmann::json>> cache_;
};

}  // namespace engine

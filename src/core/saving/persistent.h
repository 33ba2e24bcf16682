#pragma once

#include <string>
#include <string_view>

#include "core/foundation/guid.h"
#include "engine/time/date_time.h"

namespace tolvane {

enum class LocationType : int;

/// A component whose state outlives the app. The main scene lists every one, and Persistence drives them. Load runs at
/// most once, on a freshly built scene; an exception that leaves it marks the file as damaged. To read and write
/// values, include "engine/storage/save_store.h".
class IPersistent {
public:
    virtual void Save(SaveSettings& settings) = 0;
    virtual void Load(SaveSettings& settings) = 0;
    /// Replays the time spent away.
    virtual void LoadIdle(TimeSpan elapsed) = 0;
    /// Decides its place in the load order. It never changes, and neither does the id.
    virtual LocationType GetSaveCategory() const = 0;
    virtual Guid GetID() const = 0;
    /// The id's text, followed directly by the key.
    virtual std::string MakeKey(std::string_view key) const { return GetID().ToString().append(key); }

protected:
    ~IPersistent() = default;
};

/// The base of the records that are saved as whole values.
struct SaveData {
    std::string ID;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive("ID", ID);
    }
};

}  // namespace tolvane

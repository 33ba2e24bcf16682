#include "core/saving/save_folder.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/balancing/game_balancer.h"
#include "core/saving/persistence.h"
#include "engine/scene/process_wide.h"
#include "engine/scene/services.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"

namespace tolvane {
namespace {

/// Stands for a file that could not be read; no digest is empty.
const std::string Unreadable;

/// For each save file of every level, by digest, every content that this copy may have left under its name since it
/// last looked; none where it left no file. Empty until the game has looked at its saves.
ProcessWide<std::map<std::string, std::set<std::string>>> lastSeen;

// None where what stands under the name is no file: a folder, pipe or device holds no game, and the save that meets it
// says it is in the way. Unreadable where the file cannot be read, unless that is to throw.
std::optional<std::string> ContentOf(Files& files, const std::string& name, bool throwIfUnreadable) {
    try {
        return Digest(files.Read(name));
    } catch (const PathInTheWay&) {
        return std::nullopt;
    } catch (const StorageError&) {
        if (throwIfUnreadable) throw;
        return Unreadable;
    }
}

// A write whose outcome is not known leaves either content.
void Note(const std::string& fileName, const std::string* bytes, bool done) {
    const auto entry = lastSeen->find(fileName);
    if (entry == lastSeen->end()) return;
    if (done) entry->second.clear();
    if (bytes) entry->second.insert(Digest(*bytes));
}

// Whether every save file is missing or holds what this copy last saw there, which it has then seen now. Throws
// StorageError where one cannot be looked for, or read where it could be before. Reads through the game's files, which
// while a folder is claimed are the ones in it.
bool AsLastSeen() {
    Files& files = Service<Files>();
    std::vector<std::pair<std::set<std::string>*, std::optional<std::string>>> found;
    for (auto& [name, contents] : *lastSeen) {
        std::optional<std::string> content;
        if (files.Exists(name)) content = ContentOf(files, name, !contents.contains(Unreadable));
        if (content && !contents.contains(*content)) return false;
        found.emplace_back(&contents, std::move(content));
    }
    for (auto& [contents, content] : found) {
        contents->clear();
        if (content) contents->insert(std::move(*content));
    }
    return true;
}

}  // namespace

void SaveFolder::Remember(InstanceLock* lock) {
    if (!lock || !lastSeen->empty()) return;
    Files& files = Service<Files>();
    std::map<std::string, std::set<std::string>> seen;
    for (int level = 0; level <= GameBalancer::Instance()->GetMaxNewGamePlusLevel(); ++level) {
        for (const std::string& name : {Persistence::MakeFileName(level), Persistence::MakeBackupFileName(level)}) {
            std::set<std::string>& contents = seen[name];
            // The load tells the player of a file that cannot be read.
            if (!files.Exists(name)) continue;
            if (auto content = ContentOf(files, name, false)) contents.insert(std::move(*content));
        }
    }
    lastSeen = std::move(seen);
    Service<SaveStore>().SetWatch(Note);
}

InstanceLock::Standing SaveFolder::Renew(InstanceLock* lock) {
    if (!lock) return InstanceLock::Standing::Held;
    bool claimed = false;
    const InstanceLock::Standing standing = lock->Renew([&claimed](const std::string&) {
        claimed = AsLastSeen();
        return claimed;
    });
    if (standing != InstanceLock::Standing::Held) return standing;
    if (!claimed) return AsLastSeen() ? standing : InstanceLock::Standing::Refused;
    // A folder made again, or put in the place of the held one, lacks this copy's preferences.
    if (Preferences* preferences = *providedService<Preferences>) preferences->WriteAnew();
    return standing;
}

void SaveFolder::SavePreferences(Preferences& preferences, InstanceLock* lock) {
    if (Renew(lock) == InstanceLock::Standing::Held) preferences.Save();
}

}  // namespace tolvane

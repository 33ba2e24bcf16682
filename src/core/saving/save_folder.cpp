#include "core/saving/save_folder.h"

#include <filesystem>

#include "core/saving/persistence.h"
#include "engine/storage/preferences.h"

namespace tolvane {
namespace {

// A folder that cannot be looked into may hold one too.
bool HoldsAGame(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(Persistence::BaseFileName)) return true;
    }
    return static_cast<bool>(error);
}

}  // namespace

InstanceLock::Standing SaveFolder::Renew(InstanceLock* lock) {
    if (!lock) return InstanceLock::Standing::Held;
    return lock->Renew([](const std::string& folder) { return !HoldsAGame(folder); });
}

void SaveFolder::SavePreferences(Preferences& preferences, InstanceLock* lock) {
    if (Renew(lock) == InstanceLock::Standing::Held) preferences.Save();
}

}  // namespace tolvane

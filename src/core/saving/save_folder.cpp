/*
 * Ties the held folder to the names of the saves and to the preferences, and sorts storage errors
 * by what they mean for a save. Remember sets up the guarded names and the claim callback, Renew
 * passes the check on to the folder, and SavePreferences runs that check before it writes.
 */
#include "core/saving/save_folder.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/balancing/game_balancer.h"
#include "core/saving/persistence.h"
#include "engine/scene/services.h"
#include "engine/storage/preferences.h"
#include "ui/localization/localization.h"

namespace tolvane {

void SaveFolder::Remember(HeldFolder* folder) {
    if (!folder) return;
    std::vector<std::string> names;
    for (int level = 0; level <= GameBalancer::Instance()->GetMaxNewGamePlusLevel(); ++level) {
        names.push_back(Persistence::MakeFileName(level));
        names.push_back(Persistence::MakeBackupFileName(level));
    }
    // Names are listed whether or not the files exist: a highest level of 2 gives six.
    folder->Guard(names);
    // A folder made again, or put in the place of the held one, lacks this copy's preferences.
    folder->onClaim = [] {
        // Looked up at the time of the claim, so the callback keeps no pointer to preferences that
        // may be gone by then.
        if (Preferences* preferences = *providedService<Preferences>) preferences->WriteAnew();
    };
}

void SaveFolder::Renew(HeldFolder* folder) {
    if (folder) folder->Renew();
}

bool SaveFolder::IsUnreadable(const StorageError& error) {
    switch (error.Cause()) {
        case StorageCause::InTheWay:
        case StorageCause::TooBig:
        case StorageCause::Damaged:
        case StorageCause::PathTooLong: return false;
        // NoPermission, for instance, counts when met while reading, but not at any other step.
        default: return error.Step() == StorageStep::Read;
    }
}

std::string SaveFolder::CauseWords(const StorageError& error, bool forTheLog) {
    const std::string_view term = error.Cause() == StorageCause::NoPermission ? "CriticalErrors/Cause/NoPermission"
                                  : error.Cause() == StorageCause::DiskFault  ? "CriticalErrors/Cause/DiskFault"
                                                                              : "";
    // An empty term means that the game has no words of its own for the cause.
    if (term.empty()) return std::error_code(error.Code(), std::generic_category()).message();
    if (!forTheLog) return Localization::Translate(term);
    return Localization::Translate(term, Language::English, false, std::nullopt, true);
}

void SaveFolder::SavePreferences(Preferences& preferences, HeldFolder* folder) {
    // Unchanged preferences end it here, before the folder is looked at.
    if (!preferences.HasChanges()) return;
    try {
        Renew(folder);
    } catch (const StorageError& error) {
        // The save that met it has told the player.
        if (error.Cause() == StorageCause::Taken || error.Cause() == StorageCause::Changed) return;
        throw;
    }
    preferences.Save();
}

}  // namespace tolvane

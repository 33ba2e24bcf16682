#pragma once

#include "core/prelude.h"
#include "engine/storage/instance_lock.h"

namespace engine {
class Preferences;
}  // namespace engine

/// The folder of saves that this copy of the game claimed as it started, and that the player may move, delete or
/// replace while it runs. Persistence asks after it before each save, and the program as it quits, before the
/// preferences.
namespace tolvane::SaveFolder {

/// Whether this copy may still write there. A new or empty folder at the path is claimed, and one that holds a game
/// which this copy did not write is Refused, so that a game put in the folder's place is never saved over. Held
/// without a lock, as in tests on files in memory. Throws StorageError as InstanceLock::Renew does.
InstanceLock::Standing Renew(InstanceLock* lock);

/// As the program quits: writes the preferences, unless the folder has become another copy's or another game's.
void SavePreferences(Preferences& preferences, InstanceLock* lock);

}  // namespace tolvane::SaveFolder

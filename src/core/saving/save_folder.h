#pragma once

#include "core/prelude.h"
#include "engine/storage/instance_lock.h"

namespace engine {
class Preferences;
}  // namespace engine

/// The folder of saves that this copy of the game claimed as it started, and that the player may move, delete or
/// replace while it runs, or copy other saves into. Persistence asks after it before each save, and the program as it
/// quits, before the preferences.
///
/// A save replaces or deletes a save file of any level only where it holds nothing, or byte for byte what this copy
/// last saw there: what it found at the start or, once it has written or deleted the file, what it left there. Other
/// files, temporaries and markers among them, are no game.
namespace tolvane::SaveFolder {

/// Notes what the save files hold, once in the program's run, as the game first looks at them; from then on it notes
/// what the saves write and delete. Does nothing without a lock, as there is then nothing to check. Throws
/// StorageError where a file cannot be looked for.
void Remember(InstanceLock* lock);

/// Whether this copy may still write there. A folder at the path is claimed in place of the held one when every save
/// file in it is as this copy last saw it, a new or empty folder among them; one that is not is Refused, and so is the
/// held folder once a save file in it has been changed. Held without a lock, as in tests on files in memory. Throws
/// StorageError as InstanceLock::Renew does, and where a save file cannot be looked at.
InstanceLock::Standing Renew(InstanceLock* lock);

/// As the program quits: writes the preferences, unless the folder has become another copy's or another game's.
void SavePreferences(Preferences& preferences, InstanceLock* lock);

}  // namespace tolvane::SaveFolder

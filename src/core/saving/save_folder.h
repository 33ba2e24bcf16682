#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/storage/held_folder.h"

namespace engine {
class Preferences;
}  // namespace engine

/// The game's side of the folder of saves that this copy claimed as it started, and that the player may move, delete or
/// replace while it runs, or copy other saves into. HeldFolder does the work; this says which files are saves, and
/// when to look. Each does nothing without a held folder, as in tests on files in memory.
namespace tolvane::SaveFolder {

/// As the game first looks at its saves, once the tables say how many levels there are: the save files of every level
/// are guarded from now on, and a folder claimed in place of the held one gets the preferences. Throws StorageError,
/// naming the file, where a save is there but cannot be read.
void Remember(HeldFolder* folder);

/// Once before each save, and before the preferences are written outside one. Throws StorageError as
/// HeldFolder::Renew does: the save must not go on.
void Renew(HeldFolder* folder);

/// Whether the failure is that of a save that is there but cannot be read, for any cause but damage: it may hold a
/// game, and is never replaced or deleted.
bool IsUnreadable(const StorageError& error);

/// Why a save file could not be read or written, in the popups' words where the game has them for the cause, else in
/// the system's: in the player's language, or in plain English for the log.
std::string CauseWords(const StorageError& error, bool forTheLog = false);

/// As the program quits: writes the preferences where they have changed, unless the folder has become another copy's
/// or another game's.
void SavePreferences(Preferences& preferences, HeldFolder* folder);

}  // namespace tolvane::SaveFolder

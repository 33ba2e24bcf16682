#pragma once

#include <string>

#include "core/prelude.h"

/// The files of one new-game-plus level, for Persistence. Every operation throws StorageError when it fails.
///
/// A level's first save is bracketed by a marker file, and a marked level counts as having no files. So however that
/// save goes wrong, even when nothing can be deleted afterwards, the next start finds the game that was there before.
/// Every later save of the level clears the marker away, and so does a start that finds no game but the marked one,
/// when that reads and verifies: the marker could only cost it.
namespace tolvane::SaveFiles {

SaveSettings Open(const std::string& fileName);

bool HasMain(int level);
bool HasBackup(int level);
void BeginFirstSave(int level);
/// Also after any other save of the level in full.
void CommitFirstSave(int level);
/// Clears away a level that is still marked.
void AbandonFirstSave(int level);
/// The main file goes last, so that a level which cannot be deleted whole keeps its newest state.
void Delete(int level);
/// Whether the level's files hold the game of another level, as a copy under the wrong name does, while a lower level
/// has files to take their place. Files that cannot be read do not count: they are damaged, and their level is not
/// known.
bool HoldsAnotherLevel(int level);

}  // namespace tolvane::SaveFiles

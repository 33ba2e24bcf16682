#pragma once

#include <string>

#include "core/prelude.h"

/// The files of one new-game-plus level, for Persistence. Every operation throws StorageError when it fails.
///
/// A level's first save is bracketed by a marker file, and a marked level counts as having no files. So however that
/// save goes wrong, even when nothing can be deleted afterwards, the next start finds the game that was there before.
namespace tolvane::SaveFiles {

SaveSettings Open(const std::string& fileName);

bool HasMain(int level);
bool HasBackup(int level);
void BeginFirstSave(int level);
void CommitFirstSave(int level);
/// Clears away a level that is still marked.
void AbandonFirstSave(int level);
/// The main file goes last, so that a level which cannot be deleted whole keeps its newest state.
void Delete(int level);

}  // namespace tolvane::SaveFiles

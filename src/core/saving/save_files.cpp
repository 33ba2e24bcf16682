/*
 * Names, finds and deletes the save files of each level from 0 to the balancer's highest. HasMain
 * and HasBackup hide the files of a marked level, and FindHighestNGPSaveFile builds on them, going
 * from the top level down. The helpers that count files look at the disk alone and see marked
 * levels too. Looking for a save is not purely a read: IsMarked may delete a marker on the way.
 */
#include "core/saving/save_files.h"

#include <fmt/format.h>

#include "core/balancing/game_balancer.h"
#include "core/foundation/debug_log.h"
#include "core/saving/persistence.h"
#include "engine/scene/services.h"
#include "engine/storage/save_store.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

// Level 2 has the main file "fds_2", the backup "fds_2.bac" and the marker "fds_2.unfinished".
std::string MarkerName(int level) {
    return Persistence::MakeFileName(level) + ".unfinished";
}

bool Exists(const std::string& fileName) {
    return Service<SaveStore>().FileExists(fileName);
}

int HighestLevel() {
    return GameBalancer::Instance()->GetMaxNewGamePlusLevel();
}

// Must not go through HasMain or HasBackup: these call IsMarked, which comes back here, and two
// marked levels with files would ask about each other without end.
bool HasAnyFile(int level) {
    return Exists(Persistence::MakeFileName(level)) || Exists(Persistence::MakeBackupFileName(level));
}

bool HasAnyFileBesides(int level) {
    for (int other = 0; other <= HighestLevel(); ++other) {
        if (other != level && HasAnyFile(other)) return true;
    }
    return false;
}

bool Verifies(const std::string& fileName) {
    return Exists(fileName) && Service<SaveStore>().VerifyFile(SaveFiles::Open(fileName));
}

// A marker leads back to the game that was there before its level's first save, and is no use where there is none.
bool IsMarked(int level) {
    if (!Exists(MarkerName(level))) return false;
    if (HasAnyFileBesides(level)) return true;
    // One good file of the two is enough to drop the marker. If neither verifies, the level stays
    // hidden.
    if (!Verifies(Persistence::MakeFileName(level)) && !Verifies(Persistence::MakeBackupFileName(level))) return true;
    DebugLog::Warning(fmt::format("Ignored {}, which stood beside the only saved game", MarkerName(level)));
    try {
        Service<Files>().Delete(MarkerName(level));
    } catch (const StorageError& error) {
        // A marker that cannot be deleted does not hide the game: the answer is still false, and
        // the next call goes through the same checks again.
        DebugLog::Warning(error.what());
    }
    return false;
}

// Empty when the file is missing or cannot be read.
Optional<int> SavedLevel(const std::string& fileName) {
    // Stands outside the try, so a failure to look for the file reaches the caller, while a
    // failure to read it gives an empty result.
    if (!Exists(fileName)) return {};
    try {
        return Castle::Instance()->SavedNewGamePlusLevel(
            SaveSettings(Service<SaveStore>(), fileName, SaveLocation::File));
    } catch (const StorageError&) {
        return {};
    }
}

}  // namespace

SaveSettings SaveFiles::Open(const std::string& fileName) {
    return SaveSettings(Service<SaveStore>(), fileName);
}

bool SaveFiles::HasMain(int level) {
    return Exists(Persistence::MakeFileName(level)) && !IsMarked(level);
}

bool SaveFiles::HasBackup(int level) {
    return Exists(Persistence::MakeBackupFileName(level)) && !IsMarked(level);
}

void SaveFiles::BeginFirstSave(int level) {
    Service<Files>().Write(MarkerName(level), "");
}

void SaveFiles::CommitFirstSave(int level) {
    Service<Files>().Delete(MarkerName(level));
}

void SaveFiles::AbandonFirstSave(int level) {
    // Asks for the marker itself, since IsMarked could drop it for a lone game that verifies, and
    // the level would then stay.
    if (Exists(MarkerName(level))) Delete(level);
}

void SaveFiles::Delete(int level) {
    // The marker goes only after both files. If a deletion throws halfway, what is left of an
    // unfinished level is still marked and does not pass for a finished save.
    const bool marked = Exists(MarkerName(level));
    Service<SaveStore>().DeleteFile(Open(Persistence::MakeBackupFileName(level)));
    Service<SaveStore>().DeleteFile(Open(Persistence::MakeFileName(level)));
    if (marked) Service<Files>().Delete(MarkerName(level));
}

bool SaveFiles::HoldsAnotherLevel(int level) {
    bool lowerHasFiles = false;
    for (int lower = 0; lower < level && !lowerHasFiles; ++lower) lowerHasFiles = HasAnyFile(lower);
    if (!lowerHasFiles) return false;
    const Optional<int> main = SavedLevel(Persistence::MakeFileName(level));
    const Optional<int> backup = SavedLevel(Persistence::MakeBackupFileName(level));
    // For level 3 with files at level 0: a main file that names 1 beside an unreadable backup
    // gives true. If either file names 3, or neither can be read, the result is false.
    return main != level && backup != level && (main || backup);
}

std::string Persistence::MakeFileName(int level) {
    return fmt::format("{}{}", BaseFileName, level);
}

std::string Persistence::MakeBackupFileName(int level) {
    // The store makes the backups, so both must name them alike.
    static_assert(BackupExtension == SaveStore::BackupExtension);
    return MakeFileName(level).append(BackupExtension);
}

bool Persistence::HasLocalSaveFile() {
    return FindHighestNGPSaveFile().HasValue();
}

// Say levels 0 and 2 have files and 2 is marked: 2 is skipped because another level has files, and
// the result is 0. A level with only a backup counts as well.
Optional<int> Persistence::FindHighestNGPSaveFile() {
    for (int level = HighestLevel(); level >= 0; --level) {
        const bool hasMain = SaveFiles::HasMain(level);
        if (!hasMain && !SaveFiles::HasBackup(level)) continue;
        // Loaded, it would have every later save go to the level that it names, and every start come back to it.
        if (SaveFiles::HoldsAnotherLevel(level)) {
            DebugLog::Warning(fmt::format("Passed over level {}, whose files hold another level's game", level));
            continue;
        }
        DebugLog::Normal(fmt::format("{} {}", hasMain ? "Main" : "Backup", level));
        return level;
    }
    return {};
}

void Persistence::DeleteAllSaveFilesUnderNGPLevel(int level) {
    // Goes upwards, so when a deletion throws, the higher levels are still untouched.
    for (int lower = 0; lower < level; ++lower) SaveFiles::Delete(lower);
}

void Persistence::DeleteAllSaveFilesExcept(int level) {
    // The highest level with files goes last: until it is gone, it is still the game that starts.
    const Optional<int> newest = FindHighestNGPSaveFile();
    // With level 3 to keep and 2 the newest, this loop deletes 0, 1 and whatever lies above 3, and
    // 2 follows after it. With no newest, the loop deletes all but the given level.
    for (int other = 0; other <= HighestLevel(); ++other) {
        if (other != level && newest != other) SaveFiles::Delete(other);
    }
    if (newest && newest != level) SaveFiles::Delete(*newest);
}

std::string Persistence::GetSaveFileDebugData() {
    const Optional<int> level = FindHighestNGPSaveFile();
    return "Rebirth Level: " + (level ? std::to_string(*level) : "No Value") + GetSaveFilesExistStatus();
}

// Marked files are listed as "True" too, so this can show files for a level that the search passed
// over. Each entry starts with its own line break, which lets the caller append the text directly.
std::string Persistence::GetSaveFilesExistStatus() {
    std::string status;
    for (int level = 0; level <= HighestLevel(); ++level) {
        for (const std::string& name : {MakeFileName(level), MakeBackupFileName(level)}) {
            status += fmt::format("\n{}: {}", name, Exists(name) ? "True" : "False");
        }
    }
    return status;
}

}  // namespace tolvane

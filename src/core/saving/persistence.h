#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/foundation/optional.h"
#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"
#include "engine/enum_names.h"
#include "engine/storage/files.h"

namespace tolvane {

/// Only in Free may a save start.
NAMED_ENUM(SaveState, Free, Saving, Loading, Failed);

/// The save system of the main scene. It writes every participant into one encrypted file for each new-game-plus level,
/// proves the file readable and keeps a backup; at start-up it loads the highest level's file, or else its backup.
class Persistence : public Component, public SceneSingleton<Persistence> {
public:
    static constexpr int MaxSaveAttempts = 3;
    /// Seconds.
    static constexpr double SaveCooldown = 5;
    static constexpr float AutoSaveInterval = 300;
    static constexpr std::string_view BaseFileName = "fds_";
    static constexpr std::string_view BackupExtension = ".bac";

    /// Appends a participant, unless one with its id is listed already.
    void AddPersistent(IPersistent& participant);
    /// Lower loads first.
    static int GetSaveCategoryPriority(LocationType category);

    SaveState GetSaveState() const { return state_; }
    void SetSaveState(SaveState state) { state_ = state; }
    DateTime LastSaveTime() const { return lastSaveTime_; }
    /// Sets Failed, and sees to it that this scene writes and deletes nothing, whatever state a load leaves.
    void ForbidWriting();

    /// The one way to ask for a save; true when the file was written, verified and backed up. It is refused unless the
    /// state is Free, and within the cool-down of the last one. A new-game-plus save ignores the cool-down, keeps only
    /// what carries over, and is this scene's last.
    bool Save(bool newGamePlus = false, int saveAttempt = 1);
    /// For pausing and quitting, when there may be no later chance.
    bool SaveIgnoringCooldown();
    /// Refuses all further saves, and tells the player the cause, where the system gave one or a path is in the way.
    void SetSaveFailed(const std::exception_ptr& cause = {});
    void StartAutoSave();
    void StopAutoSave();

    /// Leaves the state Free or Failed. When the main file fails halfway, the state stays Loading and the scene is
    /// built anew, so that the backup is never loaded over the remains.
    void Load();
    void LoadIdle(TimeSpan elapsed);
    /// `cause`, where it is known, is why the saves could not be looked at.
    void SetLoadFailed(const StorageError* cause = nullptr);

    static std::string MakeFileName(int level);
    static std::string MakeBackupFileName(int level);
    static bool HasLocalSaveFile();
    static Optional<int> FindHighestNGPSaveFile();
    static void DeleteAllSaveFilesUnderNGPLevel(int level);
    static void DeleteAllSaveFilesExcept(int level);
    /// The game offers no way to erase a player's progress, so this does nothing.
    static void DeleteSave() {}
    static std::string GetSaveFileDebugData();
    static std::string GetSaveFilesExistStatus();

protected:
    void OnCreate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    /// A clock that was set back counts as if the time had passed.
    bool HasPassedSinceLastSave(double seconds) const;
    bool MayWrite() const;
    /// False, with the player told, when another copy of the game has claimed the folder of saves, when a save file in
    /// it has been changed, or when it cannot be looked into.
    bool HoldsTheFolder();
    bool WriteFile(bool newGamePlus, int firstAttempt);
    /// False when the file could not be stored or verified; any other failure throws.
    bool TryWriteFile(bool newGamePlus, int level);
    void WriteValues(SaveSettings& settings, bool newGamePlus);
    Routine AutoSave();

    bool LoadLocalSave();
    bool LoadLocalMainSave();
    bool LoadLocalBackupSave();
    bool TryLoad(std::string_view kind, SaveSettings (*open)(bool cache));
    static SaveSettings LoadLocalMainSettings(bool cache);
    static SaveSettings LoadLocalBackupSettings(bool cache);
    static SaveSettings LoadLocalSettings(const std::string& fileName, bool cache);
    void LoadSaveFromSettings(SaveSettings& settings, std::string& loadingObject);
    void RebuildSceneForBackup();
    std::vector<IPersistent*> InLoadOrder() const;

    std::vector<IPersistent*> persistentObjects_;
    SaveState state_ = SaveState::Free;
    DateTime lastSaveTime_;
    RoutineHandle autoSaveRoutine_;
    bool writingForbidden_ = false;
    /// Whether a save has failed for good, so that the game may not close as if it had saved.
    bool saveFailed_ = false;
    /// Whether that popup has been in front of the player: shown while the game was, brought back with the window, or
    /// kept open by a quit that waited for the player.
    bool failureSeen_ = false;
    /// Whether the scene has taken values from a file.
    bool loadBegun_ = false;
};

}  // namespace tolvane

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "core/loading/loading_screen_scene.h"
#include "core/saving/persistence.h"
#include "core/saving/save_files.h"
#include "core/saving/save_folder.h"
#include "core/startup/critical_error.h"
#include "engine/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/storage/save_store.h"
#include "services/notifications/notifications_manager.h"
#include "ui/localization/localization.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// Tells the next scene that this one has already tried the main file.
ProcessWide<bool> mainFileFailed{false};

int LevelToLoad() {
    return Persistence::FindHighestNGPSaveFile().GetValue(0);
}

// A file under another level's name, a copy say, would have every later save go to the level that it names.
void RequireItsLevel(const SaveSettings& settings) {
    const int level = LevelToLoad();
    const int saved = Castle::Instance()->SavedNewGamePlusLevel(settings);
    if (saved != level) throw StorageError(fmt::format("The save of level {} holds a game of level {}", level, saved));
}

// Whole paths of the files that were tried: the player is to know what to move away. Throws PathTooLong where the
// files cannot even be looked for.
std::vector<std::string> FilesToLoad() {
    const int level = [] {
        try {
            return LevelToLoad();
        } catch (const StorageError& error) {
            if (error.Cause() == StorageCause::PathTooLong) throw;
            return 0;
        }
    }();
    // One that cannot be looked at may well be the one in the way.
    const auto mayExist = [](const std::string& name) {
        try {
            return Service<SaveStore>().FileExists(name);
        } catch (const StorageError& error) {
            if (error.Cause() == StorageCause::PathTooLong) throw;
            return true;
        }
    };
    std::vector<std::string> paths;
    for (const std::string& name : {Persistence::MakeFileName(level), Persistence::MakeBackupFileName(level)}) {
        if (mayExist(name)) paths.push_back(Service<Files>().PathOf(name));
    }
    return paths;
}

/// The popup's text, with the paths fitted to it one a line, or the log's: in English, on one line, with whole paths.
/// `unreadable`, where it is given, is a save that is there but could not be read.
std::string LoadingErrorText(bool forTheLog, const StorageError* unreadable) {
    const auto say = [forTheLog](std::string_view term, const Localization::Parameters& parameters) {
        if (!forTheLog) return Localization::Translate(term, parameters);
        std::string line = Localization::Translate(term, Language::English, false, std::nullopt, true, parameters);
        std::ranges::replace(line, '\n', ' ');
        return line;
    };
    const auto fitted = [forTheLog](const std::string& path) { return forTheLog ? path : ShortenedPath(path); };
    if (unreadable) {
        return say("CriticalErrors/LoadingUnreadable",
                   {{"PATH", fitted(unreadable->Path())}, {"CAUSE", SaveFolder::CauseWords(*unreadable, forTheLog)}});
    }
    try {
        std::vector<std::string> paths = FilesToLoad();
        std::ranges::transform(paths, paths.begin(), fitted);
        return say("CriticalErrors/Loading", {{"FILES", fmt::format("{}", fmt::join(paths, forTheLog ? ", " : "\n"))}});
    } catch (const StorageError& error) {
        if (error.Cause() != StorageCause::PathTooLong) throw;
        return say("CriticalErrors/PathTooLong", {{"PATH", fitted(error.Path())}});
    }
}

}  // namespace

void Persistence::Load() {
    state_ = SaveState::Loading;
    if (!LoadLocalSave() && !mainFileFailed) SetLoadFailed();
}

void Persistence::SetLoadFailed(const StorageError* cause) {
    state_ = SaveState::Failed;
    // Without its tables the game cannot read a good file either, and the player has been told the real cause.
    if (!writingForbidden_) {
        const StorageError* unreadable = cause && SaveFolder::IsUnreadable(*cause) ? cause : nullptr;
        // What a quit prints as it ends, the popup's own words being in the player's language.
        DebugLog::Error(LoadingErrorText(true, unreadable));
        ShowCriticalErrorText(LoadingErrorText(false, unreadable));
    }
}

bool Persistence::LoadLocalSave() {
    if (!std::exchange(*mainFileFailed, false) && LoadLocalMainSave()) return true;
    if (!loadBegun_) return LoadLocalBackupSave();
    if (!writingForbidden_) RebuildSceneForBackup();
    return false;
}

void Persistence::RebuildSceneForBackup() {
    mainFileFailed = true;
    Globals::IsQuittingOrReloading = true;
    Runtime::Get().LoadScene(MainSceneName);
}

bool Persistence::LoadLocalMainSave() {
    if (!TryLoad("Main", LoadLocalMainSettings)) return false;
    if (writingForbidden_) return true;
    try {
        DeleteAllSaveFilesUnderNGPLevel(LevelToLoad());
    } catch (const StorageError& error) {
        // Another game put under an old level's name is kept, and the player told.
        if (error.Cause() == StorageCause::Changed || error.Cause() == StorageCause::Taken) {
            SetSaveFailed(std::current_exception());
        } else {
            // Old files that cannot be deleted do no harm: the highest level is always the one that is loaded.
            DebugLog::Exception(error);
        }
    }
    return true;
}

bool Persistence::LoadLocalBackupSave() {
    return TryLoad("Backup", [](bool cache) {
        const SaveSettings backup = LoadLocalBackupSettings(cache);
        // Later saves add to the main file's cached copy, which must hold the backup's keys and none of its own.
        SaveSettings main = SaveFiles::Open(MakeFileName(LevelToLoad()));
        Service<SaveStore>().CopyCachedFile(backup, main);
        return main;
    });
}

bool Persistence::TryLoad(std::string_view kind, SaveSettings (*open)(bool cache)) {
    std::string loadingObject;
    try {
        DebugLog::Normal(fmt::format("Trying to load local {} Save", kind));
        SaveSettings settings = open(true);
        RequireItsLevel(settings);
        LoadSaveFromSettings(settings, loadingObject);
        return true;
    } catch (const std::exception& error) {
        CrashReport::Log(fmt::format("Local {} Save Failed To Load", kind));
        CrashReport::Log("Last Loading Object: " + loadingObject);
        CrashReport::LogException(error);
        DebugLog::Exception(error);
        return false;
    }
}

SaveSettings Persistence::LoadLocalMainSettings(bool cache) {
    return LoadLocalSettings(MakeFileName(LevelToLoad()), cache);
}

SaveSettings Persistence::LoadLocalBackupSettings(bool cache) {
    return LoadLocalSettings(MakeBackupFileName(LevelToLoad()), cache);
}

SaveSettings Persistence::LoadLocalSettings(const std::string& fileName, bool cache) {
    SaveStore& store = Service<SaveStore>();
    SaveSettings settings(store, fileName, SaveLocation::File);
    if (!store.FileExists(fileName)) throw StorageError("File not found: " + fileName);
    if (cache) {
        DebugLog::Normal("Caching local file: " + fileName);
        store.CacheFile(settings);
        settings.SetLocation(SaveLocation::Cache);
    }
    return settings;
}

void Persistence::LoadSaveFromSettings(SaveSettings& settings, std::string& loadingObject) {
    loadBegun_ = true;
    NotificationsManager::Load(settings);
    for (IPersistent* participant : InLoadOrder()) {
        loadingObject = participant->GetID().ToString();
        participant->Load(settings);
    }
    DebugLog::Normal("Finished loading successfully");
    state_ = SaveState::Free;
}

}  // namespace tolvane

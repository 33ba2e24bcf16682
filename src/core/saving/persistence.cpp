#include "core/saving/persistence.h"

#include <algorithm>

#include <fmt/format.h>

#include "buildings/blacksmith/blacksmith.h"
#include "buildings/hospital/hospital.h"
#include "buildings/lab/alchemist_lab.h"
#include "buildings/store/store.h"
#include "buildings/tavern/tavern.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/globals.h"
#include "core/helpers/h.h"
#include "core/helpers/string_extensions.h"
#include "core/idle/idle_manager.h"
#include "core/saving/player_data.h"
#include "core/saving/save_files.h"
#include "core/saving/save_folder.h"
#include "core/settings/settings_manager.h"
#include "core/startup/critical_error.h"
#include "core/startup/game_initializer.h"
#include "engine/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/save_store.h"
#include "services/notifications/notifications_manager.h"
#include "ui/localization/localization.h"
#include "world/locations/location_type.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// The popup's text for a failed save, and the line that the log keeps of it.
struct SavingFailure {
    std::string text, logged;
};

SavingFailure SavingFailureOf(const std::exception_ptr& cause) {
    try {
        if (cause) std::rethrow_exception(cause);
    } catch (const StorageError& error) {
        const auto term = [&](std::string_view name, std::string_view path) {
            return SavingFailure{Localization::Translate(name, {{"PATH", ShortenedPath(path)}}), error.what()};
        };
        const HeldFolder* held = *providedService<HeldFolder>;
        const std::string& folder = held ? held->Folder() : error.Path();
        const bool reading = error.Step() == StorageStep::Read;
        switch (error.Cause()) {
            case StorageCause::InTheWay: return term("CriticalErrors/SavingBlocked", error.Path());
            case StorageCause::TooBig: return term("CriticalErrors/SavingTooBig", error.Path());
            case StorageCause::NoSpace: return term("CriticalErrors/SavingNoSpace", error.Path());
            case StorageCause::TooLarge: return term("CriticalErrors/SavingTooLarge", error.Path());
            case StorageCause::PathTooLong: return term("CriticalErrors/PathTooLong", error.Path());
            case StorageCause::Changed:
                return {term("CriticalErrors/SavesReplaced", folder).text,
                        fmt::format("The saves in {} were changed while the game ran, so this game was not saved over "
                                    "them: {}",
                                    folder, error.what())};
            case StorageCause::Taken:
                return {term("CriticalErrors/AnotherCopy", folder).text,
                        fmt::format("Another copy of the game is running on the saves in {}, so this one can no "
                                    "longer save",
                                    folder)};
            case StorageCause::NoPermission:
                if (!reading) return term("CriticalErrors/SavingNoPermission", error.Path());
                [[fallthrough]];
            case StorageCause::DiskFault:
            case StorageCause::Other:
                if (reading) {
                    return {Localization::Translate(
                                "CriticalErrors/SavingUnreadable",
                                {{"PATH", ShortenedPath(error.Path())}, {"CAUSE", SaveFolder::CauseWords(error)}}),
                            error.what()};
                }
                if (!error.HasCause()) break;
                return {
                    Localization::Translate("CriticalErrors/SavingFailed", {{"PATH", ShortenedPath(error.Path())},
                                                                            {"REASON", SaveFolder::CauseWords(error)}}),
                    error.what()};
            case StorageCause::Damaged: break;
        }
        return {Localization::Translate("CriticalErrors/Saving"), error.what()};
    } catch (const std::exception& error) {
        // No cause that the player could see to.
        return {Localization::Translate("CriticalErrors/Saving"), error.what()};
    }
    return {Localization::Translate("CriticalErrors/Saving"), "The game could not be saved"};
}

}  // namespace

void Persistence::OnCreate() {
    lastSaveTime_ = H::DeviceNow();
}

void Persistence::OnApplicationQuit() {
    Globals::IsQuittingOrReloading = true;
    Runtime& runtime = Runtime::Get();
    if (state_ != SaveState::Failed) {
        // The pause has saved already. Saving again would stamp the time since then as played, and it would never be
        // replayed.
        if (runtime.IsPaused() || !MayWrite() || WriteFile(false, 1)) return;
    } else if (!saveFailed_ || failureSeen_ || runtime.RequestedExitCode().value_or(0) != 0) {
        // The game never started, the player has had the popup in front of them, or this is its button: however the
        // game is closed, it ends as that button ends it, not as if all were well.
        return runtime.EndAsFailure(CriticalErrorExitCode);
    }
    // The play since the last save is lost, and the popup that says so must be seen, even behind a minimised window:
    // a quit that meets it unseen waits for the player.
    failureSeen_ = true;
    Globals::IsQuittingOrReloading = false;
    runtime.KeepRunning(CriticalErrorExitCode);
}

void Persistence::OnApplicationPause(bool paused) {
    if (!paused && saveFailed_) failureSeen_ = true;
}

void Persistence::AddPersistent(IPersistent& participant) {
    const Guid id = participant.GetID();
    if (std::ranges::find(persistentObjects_, id, &IPersistent::GetID) == persistentObjects_.end()) {
        persistentObjects_.push_back(&participant);
        return;
    }
    const auto* component = dynamic_cast<const Component*>(&participant);
    DebugLog::Error(fmt::format("Duplicate IDs on PersistenceObjects {} {} {}", id.ToString(),
                                EnumName(participant.GetSaveCategory()),
                                component ? ExtensionMethods::GetSceneObjectPath(component->GetObject()) : ""));
}

int Persistence::GetSaveCategoryPriority(LocationType category) {
    switch (category) {
        case LocationType::Castle: return 0;
        case LocationType::Mission:
        case LocationType::Chest:
        case LocationType::WorldCornerStone:
        case LocationType::Anvil:
        case LocationType::DialogueLocation: return 5;
        case LocationType::Hospital:
        case LocationType::AlchemistLab: return 10;
        default: return 100;
    }
}

std::vector<IPersistent*> Persistence::InLoadOrder() const {
    std::vector<IPersistent*> sorted = persistentObjects_;
    std::ranges::stable_sort(sorted, {},
                             [](IPersistent* entry) { return GetSaveCategoryPriority(entry->GetSaveCategory()); });
    return sorted;
}

void Persistence::LoadIdle(TimeSpan elapsed) {
    if (state_ != SaveState::Free) return;
    IdleManager& idle = *IdleManager::Instance();
    idle.IsLoadingIdle = true;
    // The absence is replayed only once, so one participant's failure must not cost the others theirs.
    Log::Guarded([&] { idle.OnLoadIdle.Invoke(elapsed); });
    for (IPersistent* participant : InLoadOrder()) Log::Guarded([&] { participant->LoadIdle(elapsed); });
    idle.IsLoadingIdle = false;
}

void Persistence::ForbidWriting() {
    writingForbidden_ = true;
    state_ = SaveState::Failed;
}

bool Persistence::MayWrite() const {
    // Until start-up has run, the scene holds a blank game that must not replace the saved one.
    return state_ == SaveState::Free && !writingForbidden_ && GameInitializer::Instance()->BalancingLoaded();
}

bool Persistence::HasPassedSinceLastSave(double seconds) const {
    const double passed = (H::DeviceNow() - lastSaveTime_).TotalSeconds();
    return passed >= seconds || passed < 0;
}

bool Persistence::Save(bool newGamePlus, int saveAttempt) {
    return MayWrite() && (newGamePlus || HasPassedSinceLastSave(SaveCooldown)) && WriteFile(newGamePlus, saveAttempt);
}

bool Persistence::SaveIgnoringCooldown() {
    return MayWrite() && WriteFile(false, 1);
}

bool Persistence::HoldsTheFolder() {
    try {
        SaveFolder::Renew(providedService<HeldFolder>);
        return true;
    } catch (const StorageError&) {
        // What cannot be looked into may hold another game, so nothing is written there.
        SetSaveFailed(std::current_exception());
        return false;
    }
}

bool Persistence::WriteFile(bool newGamePlus, int firstAttempt) {
    // The folder may have been moved or deleted since the game claimed it, and another copy started on its path.
    if (!HoldsTheFolder()) return false;
    state_ = SaveState::Saving;
    if (firstAttempt == 1) SettingsManager::SaveSettingsDuringASave();
    const int level = Castle::Instance()->NewGamePlusLevel;
    std::exception_ptr cause;

    for (int attempt = std::clamp(firstAttempt, 1, MaxSaveAttempts); attempt <= MaxSaveAttempts; ++attempt) {
        H::printAndLogToCrashReport(fmt::format("Saving, Attempt {}", attempt));
        try {
            if (TryWriteFile(newGamePlus, level)) {
                lastSaveTime_ = H::DeviceNow();
                // After a new-game-plus save, nothing of the old world may reach the new file.
                if (!newGamePlus) state_ = SaveState::Free;
                return true;
            }
            if (attempt == MaxSaveAttempts)
                throw StorageError("Failed To Save, Reached Max Attempts. See " + DebugLog::FilePath());
            H::printAndLogToCrashReport(fmt::format("Failed to Save, attempt {}", attempt));
        } catch (const StorageError& error) {
            if (!error.HasCause()) {
                CrashReport::LogException(error);
                DebugLog::Exception(error);
                continue;
            }
            // The last is logged as the player is told of it.
            if (cause) Log::Guarded([&cause] { std::rethrow_exception(cause); });
            cause = std::current_exception();
            // Another game or copy is no fault that trying again mends.
            if (error.Cause() == StorageCause::Changed || error.Cause() == StorageCause::Taken) break;
        } catch (const std::exception& error) {
            CrashReport::LogException(error);
            DebugLog::Exception(error);
        }
    }
    if (newGamePlus) Log::Guarded([level] { SaveFiles::AbandonFirstSave(level); });
    SetSaveFailed(cause);
    return false;
}

bool Persistence::TryWriteFile(bool newGamePlus, int level) {
    SaveStore& store = Service<SaveStore>();
    SaveSettings settings = SaveFiles::Open(MakeFileName(level));
    WriteValues(settings, newGamePlus);

    const bool opensLevel = newGamePlus && !SaveFiles::HasMain(level) && !SaveFiles::HasBackup(level);
    if (opensLevel) SaveFiles::BeginFirstSave(level);
    if (!store.StoreCachedFile(settings)) return false;
    DebugLog::Normal("Stored the file, verifying it");
    settings.SetLocation(SaveLocation::File);
    if (!store.VerifyFile(settings)) return false;
    DebugLog::Normal("Verified the file, making a backup");
    store.CreateBackup(settings);
    // Whatever marker the level has, it is stale now.
    SaveFiles::CommitFirstSave(level);
    return true;
}

void Persistence::WriteValues(SaveSettings& settings, bool newGamePlus) {
    if (!newGamePlus) {
        NotificationsManager::Save(settings);
        for (IPersistent* participant : persistentObjects_) participant->Save(settings);
        return;
    }
    Service<SaveStore>().ClearCachedFile(settings);
    PlayerData::Instance()->Save(settings);
    Castle::Instance()->SaveNewGamePlus(settings);
    Tavern::Instance()->SaveNewGamePlus(settings);
    Store::Instance()->SaveNewGamePlus(settings);
    Hospital::Instance()->SaveNewGamePlus(settings);
    Blacksmith::Instance()->SaveNewGamePlus(settings);
    AlchemistLab::Instance()->SaveNewGamePlus(settings);
}

void Persistence::SetSaveFailed(const std::exception_ptr& cause) {
    state_ = SaveState::Failed;
    saveFailed_ = true;
    // Shown behind a minimised window, it is seen once the window is back.
    failureSeen_ = failureSeen_ || !Runtime::Get().IsPaused();
    const SavingFailure failure = SavingFailureOf(cause);
    // Logged as the last error, which the game ends on, so that a quit on a signal, which shows no popup, names it too.
    if (cause) {
        const StorageError logged(failure.logged);
        CrashReport::LogException(logged);
        DebugLog::Exception(logged);
    }
    ShowCriticalErrorText(failure.text);
}

void Persistence::StartAutoSave() {
    StopAutoSave();
    autoSaveRoutine_ = StartRoutine(AutoSave());
}

void Persistence::StopAutoSave() {
    autoSaveRoutine_.Stop();
}

Routine Persistence::AutoSave() {
    while (true) {
        co_await Seconds(AutoSaveInterval + 1);
        if (HasPassedSinceLastSave(AutoSaveInterval)) Save();
    }
}

}  // namespace tolvane

/*
 * Takes each battle report through three stages: waiting for its moment, queued, and shown as a
 * row. A report moves up when its predicate holds and again when a row is free; claiming it
 * removes the row and lets the next one in. Saving gathers all three stages, and loading clears
 * them before it feeds the saved reports through the same entrance.
 */
#include "missions/reports/battle_report_list.h"

#include <algorithm>

#include "core/foundation/coroutine_manager.h"
#include "core/foundation/debug_log.h"
#include "core/foundation/prefab_manager.h"
#include "engine/storage/save_store.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_list_entry.h"
#include "ui/audio/audio_manager.h"

namespace tolvane {
namespace {

void PlayBattleResultSound(bool heroesWon) {
    AudioManager::Instance()->PlayOneShot(heroesWon ? ClipType::BattleWin : ClipType::BattleLose);
}

}  // namespace

// Without a predicate the report goes to the queue with no wait and no sound.
void BattleReportList::AddBattleReport(std::shared_ptr<BattleReport> report, std::function<bool()> predicate) {
    DebugLog::Warning("Added Battle Report");
    // Drops the handles of finished routines, so that the list does not grow with each battle.
    std::erase_if(delayedReportRoutines_, [](const RoutineHandle& routine) { return !routine; });
    // On the shared host, so that hiding the HUD loses no report.
    delayedReportRoutines_.push_back(
        CoroutineManager::StartCoroutine(DelayedAddBattleReport(std::move(report), std::move(predicate))));
}

Routine BattleReportList::DelayedAddBattleReport(std::shared_ptr<BattleReport> report,
                                                 std::function<bool()> predicate) {
    // Noted before the wait, so that a save made in the meantime includes the report.
    delayedReports_.push_back(report);
    if (predicate) {
        co_await Until(predicate);
        // Only for a report that had to wait, so loading a game does not play the sound of every
        // old battle.
        PlayBattleResultSound(report->GetBattleResult().heroesWon);
    }
    battleReports_.push_back(report);
    // Nothing waits between the two lists, so a save can neither miss the report nor write it
    // twice.
    std::erase(delayedReports_, report);
    UpdateListEntries();
}

void BattleReportList::UpdateListEntries() {
    // Oldest first. If maxEntries were 3, with two rows and two queued reports, one would move up
    // and the other stay until a claim.
    while (std::ssize(battleReportListEntries_) < maxEntries && !battleReports_.empty()) {
        AddBattleReportListEntry(battleReports_.front());
        battleReports_.pop_front();
    }
}

void BattleReportList::AddBattleReportListEntry(const std::shared_ptr<BattleReport>& report) {
    battleReportListEntries_.emplace_back(CreateBattleReportListEntry(report));
    // Listened to only from here on; a queued report has no row to remove.
    report->onClaimed.AddListener(this, &BattleReportList::OnBattleReportClaimed);
}

BattleReportListEntry& BattleReportList::CreateBattleReportListEntry(const std::shared_ptr<BattleReport>& report) {
    auto& entry =
        *PrefabManager::Instance()->SpawnPrefab<BattleReportListEntry>(PrefabID::BattleReportListEntry, &GetObject());
    entry.SetBattleReport(report);
    // The newest row goes to the top, so the order on screen is the reverse of that in
    // battleReportListEntries_.
    entry.GetObject().SetSiblingIndex(0);
    return entry;
}

void BattleReportList::OnBattleReportClaimed(BattleReport& report) {
    const auto entry = std::ranges::find_if(
        battleReportListEntries_, [&report](const auto& row) { return row->GetBattleReport().get() == &report; });
    if (entry == battleReportListEntries_.end()) return;
    (*entry)->GetObject().Destroy();
    // Must come before the update, which counts the rows and would find no free place otherwise.
    battleReportListEntries_.erase(entry);
    UpdateListEntries();
}

// Looks at the rows alone: a report that is still queued or waiting does not count.
bool BattleReportList::BattleReportForLocationLoaded(LocationID id) const {
    return std::ranges::any_of(battleReportListEntries_, [id](const auto& row) {
        return row->GetBattleReport()->GetMissionLocation().locationID == id;
    });
}

// Rows, then queue, then waiting reports, so that loading them in this order offers the places to
// those that were on show.
std::vector<std::shared_ptr<BattleReport>> BattleReportList::AllReports() const {
    std::vector<std::shared_ptr<BattleReport>> reports;
    reports.reserve(battleReportListEntries_.size());
    for (const auto& row : battleReportListEntries_) reports.push_back(row->GetBattleReport());
    reports.insert(reports.end(), battleReports_.begin(), battleReports_.end());
    reports.insert(reports.end(), delayedReports_.begin(), delayedReports_.end());
    return reports;
}

void BattleReportList::Save(SaveSettings& settings) {
    std::vector<BattleReportSaveData> records;
    for (const auto& report : AllReports()) records.push_back(report->Save());
    settings.Write(MakeKey("BattleReports"), records);
    DebugLog::Warning("Saved battle reports: " + std::to_string(records.size()));
}

void BattleReportList::Load(SaveSettings& settings) {
    // The member is emptied first and the loop walks the old rows, so the list holds none that are
    // being destroyed.
    for (const auto& row : std::exchange(battleReportListEntries_, {})) row->GetObject().Destroy();
    // Otherwise a report still waiting from before the load could turn up among the loaded ones.
    for (RoutineHandle& routine : std::exchange(delayedReportRoutines_, {})) routine.Stop();
    battleReports_.clear();
    delayedReports_.clear();

    const auto records = settings.Read<std::vector<BattleReportSaveData>>(MakeKey("BattleReports"));
    DebugLog::Warning("Loaded battle reports: " + std::to_string(records.size()));
    for (const BattleReportSaveData& record : records) {
        const auto report = std::make_shared<BattleReport>();
        report->Load(record);
        // The predicate is not saved, so a report that was waiting when the game was saved is now
        // queued without its condition.
        AddBattleReport(report, {});
    }
}

LocationType BattleReportList::GetSaveCategory() const {
    return LocationType::None;
}

Guid BattleReportList::GetID() const {
    // Fixed rather than generated, so that every run of the game gives the list the same identity.
    return Guid::Parse("710ff100-f9fb-4952-9792-0b93f4c8ce74");
}

}  // namespace tolvane

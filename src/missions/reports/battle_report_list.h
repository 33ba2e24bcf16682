#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/foundation/static_reference.h"
#include "core/saving/persistent.h"

namespace tolvane {

class BattleReport;
class BattleReportListEntry;
class HUD;
enum class LocationID : int;

/// The column of unclaimed reports on the HUD, a singleton that also saves them. A report waits for the end of its
/// replay, queues for a free row, and leaves when it is claimed.
class BattleReportList : public Component, public SceneSingleton<BattleReportList>, public IPersistent {
public:
    int maxEntries = 5;

    /// With a predicate, the report appears with a fanfare once that holds; with none, at once and silently.
    void AddBattleReport(std::shared_ptr<BattleReport> report, std::function<bool()> predicate);
    /// Whether a row shows a report of that mission.
    bool BattleReportForLocationLoaded(LocationID id) const;
    /// Oldest first.
    const std::vector<Handle<BattleReportListEntry>>& BattleReportListEntries() const {
        return battleReportListEntries_;
    }
    /// Those shown, then those queued, then those waiting for their replay.
    std::vector<std::shared_ptr<BattleReport>> AllReports() const;

    void Save(SaveSettings& settings) override;
    void Load(SaveSettings& settings) override;
    void LoadIdle(TimeSpan elapsed) override {}
    LocationType GetSaveCategory() const override;
    Guid GetID() const override;

private:
    Routine DelayedAddBattleReport(std::shared_ptr<BattleReport> report, std::function<bool()> predicate);
    void UpdateListEntries();
    void AddBattleReportListEntry(const std::shared_ptr<BattleReport>& report);
    BattleReportListEntry& CreateBattleReportListEntry(const std::shared_ptr<BattleReport>& report);
    void OnBattleReportClaimed(BattleReport& report);

    std::vector<std::shared_ptr<BattleReport>> delayedReports_;
    std::vector<RoutineHandle> delayedReportRoutines_;
    std::deque<std::shared_ptr<BattleReport>> battleReports_;
    std::vector<Handle<BattleReportListEntry>> battleReportListEntries_;
};

SceneObject& BattleReportListLayout(HUD& hud);

}  // namespace tolvane

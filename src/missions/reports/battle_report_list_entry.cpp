/*
 * Binds one row to a BattleReport and turns taps into actions on it. SetBattleReport stores the
 * report and fills the row from it. The listeners added in OnCreate read the stored report when
 * tapped, so it has to be set before the row can be used.
 */
#include "missions/reports/battle_report_list_entry.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "missions/locations/mission_location.h"
#include "missions/reports/battle_report.h"
#include "missions/reports/battle_report_view.h"
#include "services/ads/ad_manager.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {

void BattleReportListEntry::OnCreate() {
    openBattleReportButton->OnClick.AddListener(this, &BattleReportListEntry::OpenBattleReportView);
    magnifyingGlass->OnClick.AddListener(this, [this] { PanCameraToMission(*battleReport_); });
}

void BattleReportListEntry::SetBattleReport(std::shared_ptr<BattleReport> report) {
    battleReport_ = std::move(report);
    const MissionLocation& mission = battleReport_->GetMissionLocation();
    openBattleReportButton->GetObject().SetName("Report:" + EnumName(mission.locationID));
    magnifyingGlass->GetObject().SetName("LocateReport:" + EnumName(mission.locationID));
    TextExtensions::SetLocText(*missionNameText, mission.LocationName());
    SetChest();
}

void BattleReportListEntry::SetChest() {
    const bool won = battleReport_->GetBattleResult().heroesWon;
    chest->SetActive(won);
    skull->SetActive(!won);
    SceneObject& icon = won ? *chest : *skull;
    Sequence(icon).Append(ShakePosition(icon, 1, 5)).AppendInterval(4).SetLoops(Forever);
}

void BattleReportListEntry::OpenBattleReportView() {
    BattleReportView& view = *BattleReportView::Instance();
    // The view claims the report it holds as soon as it is enabled, so this one must be handed
    // over before the menu opens; the other way round it would act on the one it held before.
    view.SetBattleReport(battleReport_);
    ViewStack::Instance()->OpenMenu(view.GetObject());
    AdManager::Instance()->ShowAd(AdType::Interstitial);
}

}  // namespace tolvane

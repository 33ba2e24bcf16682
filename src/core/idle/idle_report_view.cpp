/*
 * Init fills the view with one icon for each gathered resource and a text for the absence, and is
 * called before the view is opened. Enabling it adds the back button listener and switches the
 * parent HUD; disabling it removes the listener and the icons. The back button ends in Close, a
 * tap in OnButtonClicked.
 */
#include "core/idle/idle_report_view.h"

#include "core/balancing/game_balancer.h"
#include "core/foundation/globals.h"
#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "core/idle/idle_manager.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/controls.h"
#include "heroes/widgets/inventory_amount_icon.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/view_stack.h"

namespace tolvane {
namespace {

std::string DescribeAbsence(TimeSpan elapsed) {
    // An absence equal to the limit is not over it. With a maximum of 8 hours, 8 hours away shows
    // the time itself, while 9 hours shows the text that names the 8-hour limit.
    if (IdleManager::Instance()->ElapsedTimeWasOverMaxIdleTime(elapsed)) {
        const double hours = GameBalancer::Instance()->GetMaxIdleTime().TotalHours();
        return Localization::Translate("IdleReportView/MaxIdleTime", {{"HOURS", hours}});
    }
    return Localization::Translate("IdleReportView/IdleTime", {{"TIME", TimeSpanExtensions::ToTwoUnitString(elapsed)}});
}

}  // namespace

void IdleReportView::OnCreate() {
    backgroundButton->OnClick.AddListener(this, &IdleReportView::OnButtonClicked);
}

void IdleReportView::OnEnable() {
    // OnDisable must remove this same pair of object and method, or a closed report would go on
    // answering the back button.
    BackInput::Instance()->AddListener(this, &IdleReportView::Close);
    HUD::Instance()->ToggleParentHUD(false, true);
}

void IdleReportView::OnDisable() {
    if (Globals::IsQuittingOrReloading) return;
    BackInput::Instance()->RemoveListener(this, &IdleReportView::Close);
    ClearResources();
}

void IdleReportView::Init(TimeSpan elapsed, const ResourceAmount& resources) {
    SetupResources(resources);
    TextExtensions::SetLocText(*idleTimeText, DescribeAbsence(elapsed));
}

void IdleReportView::SetupResources(const ResourceAmount& resources) {
    // Icons of an earlier report go first, so calling Init twice while the view stays enabled does
    // not show both sets.
    ClearResources();
    for (const auto& [type, amount] : resources.ToSortedList()) {
        PrefabManager::Instance()
            ->SpawnPrefab<InventoryAmountIcon>(PrefabID::InventoryAmountIcon, resourceIconsContainer)
            ->Init(InventoryAmountIconStyle::IdleReport, ResourceExtensions::GetIcon(type), amount);
    }
}

void IdleReportView::ClearResources() {
    resourceIconsContainer->DestroyChildren();
}

void IdleReportView::Close() {
    ViewStack::Instance()->CloseMenuIfShowing(GetObject());
}

void IdleReportView::OnButtonClicked() {
    HUD::Instance()->ToggleParentHUD(true, true);
    ViewStack::Instance()->CloseMenu();
}

}  // namespace tolvane

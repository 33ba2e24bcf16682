/*
 * Measures an absence from the local time of the last save and gathers resources in a buffer until
 * the pass ends. AddIdleResources fills that buffer; ApplyIdleChanges empties it into the castle
 * and may open the report. Save stamps the time and Load restores it, while the notification is
 * timed by the device clock.
 */
#include "core/idle/idle_manager.h"

#include <algorithm>
#include <utility>

#include "core/balancing/game_balancer.h"
#include "core/helpers/h.h"
#include "core/idle/idle_report_view.h"
#include "engine/storage/save_store.h"
#include "services/chests/chest_roulette.h"
#include "services/notifications/notifications_manager.h"
#include "ui/localization/localization.h"
#include "ui/navigation/view_stack.h"
#include "world/locations/location_type.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

constexpr NotificationID notificationID{666};
/// An absence must be longer than this to be reported.
constexpr TimeSpan ReportThreshold = TimeSpan::FromMinutes(2);

std::string PlainTranslation(std::string_view term) {
    return Localization::Translate(term, Localization::GetPreferredLanguage(), false, std::nullopt, true);
}

}  // namespace

void IdleManager::OnCreate() {
    // Until a save is loaded, the absence counts from here.
    localSaveTime_ = H::LocalNow();
}

TimeSpan IdleManager::GetLocalElapsedTime() const {
    // A local clock that was set back since the save would give a negative span, which counts as
    // no absence.
    return std::max(H::LocalNow() - localSaveTime_, TimeSpan{});
}

bool IdleManager::ElapsedTimeWasOverMaxIdleTime(TimeSpan elapsed) const {
    return elapsed > GameBalancer::Instance()->GetMaxIdleTime();
}

TimeSpan IdleManager::GetClampedElapsedTime(TimeSpan elapsed) const {
    return std::min(elapsed, GameBalancer::Instance()->GetMaxIdleTime());
}

void IdleManager::AddIdleResources(const ResourceAmount& resources) {
    resourcesDuringIdle_.AddResources(resources);
}

void IdleManager::ApplyIdleChanges(TimeSpan elapsed) {
    // Taken out and emptied in one step, so a second call finds nothing and cannot deposit the
    // same goods twice.
    const ResourceAmount gathered = std::exchange(resourcesDuringIdle_, {});
    if (gathered.empty()) return;
    Castle::Instance()->Resources.Deposit(gathered, false);

    ViewStack& views = *ViewStack::Instance();
    // Exactly two minutes is still too short. The deposit has been made by now, so only the report
    // is skipped.
    if (elapsed <= ReportThreshold || views.IsCurrentlyShowing(ChestRoulette::Instance()->GetObject())) return;
    IdleReportView& report = *IdleReportView::Instance();
    report.Init(elapsed, gathered);
    views.OpenMenu(report.GetObject());
}

void IdleManager::ScheduleIdleNotification() {
    std::string text = PlainTranslation("Notifications/Idle");
    Localization::RTLFix(text, false, true, true);
    // Due when an absence that begins now reaches the limit: with a maximum of 8 hours, one
    // scheduled at 22:00 is due at 06:00.
    NotificationsManager::SendNotification(NotificationChannel::Idle, PlainTranslation("Qeb"), text,
                                           H::DeviceNow() + GameBalancer::Instance()->GetMaxIdleTime(), notificationID);
}

void IdleManager::UnscheduleIdleNotification() {
    NotificationsManager::CancelNotification(notificationID);
}

void IdleManager::Save(SaveSettings& settings) {
    // The member is stamped along with the file, so the elapsed time starts again from zero at
    // each save.
    localSaveTime_ = H::LocalNow();
    settings.Write(MakeKey("LocalSaveTime"), localSaveTime_);
}

void IdleManager::Load(SaveSettings& settings) {
    // A save without this key falls back to the present, which gives no absence to replay.
    localSaveTime_ = settings.Read(MakeKey("LocalSaveTime"), H::LocalNow());
}

LocationType IdleManager::GetSaveCategory() const {
    return LocationType::None;
}

Guid IdleManager::GetID() const {
    return Guid::Parse("ad77365c-1e10-477b-8c1c-cc1d8bd24ff1");
}

}  // namespace tolvane

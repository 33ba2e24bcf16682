/*
 * Looks the service up afresh on each call, so one provided later takes over from the process-wide
 * fallback, but not the events kept there.
 */
#include "services/analytics/analytics_service.h"

#include "engine/scene/services.h"

namespace tolvane {
namespace {

engine::ProcessWide<LocalAnalytics> local;

}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    AnalyticsService* provided = engine::providedService<AnalyticsService>;
    return provided ? *provided : *local;
}

void LocalAnalytics::Send(AnalyticsEvent event) {
    if (started_) events_.push_back(std::move(event));
}

}  // namespace tolvane

/*
 * Builds event ids such as AdShown:Chest and MainGameFunnel_BuildTavern and hands them to
 * AnalyticsService, so renaming an enumerator changes the id that is sent.
 */
#include "services/analytics/analytics.h"

#include "services/ads/ad_type.h"
#include "services/analytics/analytics_service.h"

namespace tolvane {

void Analytics::TrackAd(AdType type) {
    AnalyticsService::Instance().Send({AnalyticsEvent::Kind::Design, "AdShown:" + EnumName(type)});
}

void Analytics::SendMainGameFunnelStep(MainGameFunnel step) {
    AnalyticsService::Instance().Send({AnalyticsEvent::Kind::ProgressionComplete, "MainGameFunnel_" + EnumName(step)});
}

}  // namespace tolvane

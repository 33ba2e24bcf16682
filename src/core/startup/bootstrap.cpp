/*
 * Starts the process's services in a fixed order and then loads the loading scene. The first
 * instance keeps itself across scenes and owns the signal bus, through which it passes on changes
 * of focus and pause.
 */
#include "core/startup/bootstrap.h"

#include "core/loading/loading_screen_scene.h"
#include "core/settings/settings_manager.h"
#include "engine/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notifications_manager.h"
#include "services/publisher/pellimo_manager.h"
#include "ui/localization/localization.h"

namespace tolvane {
namespace {

// The game can start without analytics: a standard exception is logged here and Init goes on.
void StartAnalytics() {
    try {
        AnalyticsService::Instance().Start();
    } catch (const std::exception& error) {
        Log::Warning("Analytics could not start");
        Log::Error(error.what());
    }
}

}  // namespace

void Bootstrap::OnCreate() {
    // Has to come first, so that a second instance neither replaces the first nor runs Init again.
    if (instance_) return GetObject().Destroy();
    instance_ = this;
    GetObject().KeepAcrossScenes();
    Init();
}

void Bootstrap::Init() {
    Screen::Get().keepAwake = true;
    PellimoManager::Init();
    StartAnalytics();
    systemSignalBus_ = std::make_unique<SystemSignalBus>();
    NotificationsManager::Initialize();
    SettingsManager::SetAudioToPreferences();
    Localization::SetLanguage(language);
    Localization::SetPreferredLanguage(language);
    Runtime::Get().LoadScene(LoadingSceneName);
}

void Bootstrap::Fire(MainSignalType type, bool flag) {
    // Focus or pause may be reported before Init has made the bus; such an event is dropped.
    if (systemSignalBus_) systemSignalBus_->FireSignal(Signal::MakeSignalWithParameters(type, flag, false));
}

}  // namespace tolvane

#pragma once

#include "core/settings/settings_manager.h"

namespace tolvane {

/// One request that every frame be drawn, which only its holder can give up, and only once. It ends with its holder.
class FullRateRequest {
public:
    FullRateRequest() = default;
    FullRateRequest(const FullRateRequest&) = delete;
    FullRateRequest& operator=(const FullRateRequest&) = delete;
    ~FullRateRequest() { Release(); }

    void Hold() {
        if (!held_) SettingsManager::SetRenderIntervalFull();
        held_ = true;
    }
    void Release() {
        if (held_) SettingsManager::SetRenderIntervalReduced();
        held_ = false;
    }

private:
    bool held_ = false;
};

}  // namespace tolvane

#include "core/startup/critical_error.h"

#include "core/foundation/prefab_manager.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/popups/critical_error_popup.h"

namespace tolvane {

void ShowCriticalError(std::string_view term) {
    ShowCriticalErrorText(Localization::Translate(term));
}

void ShowCriticalErrorText(const std::string& text) {
    PrefabManager::Instance()
        ->SpawnPrefab<CriticalErrorPopup>(PrefabID::CriticalErrorPopup, &HUD::Instance()->GetObject())
        ->Init(text, CriticalErrorExitCode);
}

}  // namespace tolvane

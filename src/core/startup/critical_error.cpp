#include "core/startup/critical_error.h"

#include "core/foundation/prefab_manager.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/popups/critical_error_popup.h"

namespace tolvane {
namespace {

/// Not a ProcessWide: the program asks once its Runtime has ended.
bool shown = false;

}  // namespace

void ShowCriticalError(std::string_view term) {
    ShowCriticalErrorText(Localization::Translate(term));
}

void ShowCriticalErrorText(const std::string& text) {
    PrefabManager::Instance()
        ->SpawnPrefab<CriticalErrorPopup>(PrefabID::CriticalErrorPopup, &HUD::Instance()->GetObject())
        ->Init(text, CriticalErrorExitCode);
    shown = true;
}

bool CriticalErrorShown() {
    return shown;
}

}  // namespace tolvane

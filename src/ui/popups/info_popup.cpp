/*
 * Spawns a notice under the HUD's object and holds the map still while it is up.
 */
#include "ui/popups/info_popup.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "ui/hud/hud.h"
#include "world/camera/pan_and_zoom.h"

namespace tolvane {

InfoPopup* InfoPopup::Spawn(const std::string& text) {
    auto* popup = PrefabManager::Instance()->SpawnPrefab<InfoPopup>(PrefabID::InfoPopup, &HUD::Instance()->GetObject());
    popup->Init(text);
    return popup;
}

void InfoPopup::Init(const std::string& text) {
    TextExtensions::SetLocText(*textComponent, text);
}

void InfoPopup::OnShownChanged(bool shown) {
    // A count lets blockers overlap: two notices take it from 0 to 2, and closing one leaves 1.
    if (PanAndZoom* camera = PanAndZoom::Instance()) camera->BlockingUICount += shown ? 1 : -1;
}

}  // namespace tolvane

/*
 * Fills in a reward's picture, text and particles, and hides the HUD for as long as the popup is
 * enabled.
 */
#include "ui/popups/effect_popup.h"

#include "core/foundation/prefab_manager.h"
#include "core/helpers/text_extensions.h"
#include "engine/canvas/image.h"
#include "ui/hud/hud.h"

namespace tolvane {

void EffectPopup::Init(const Sprite* sprite, const std::string& text, PrefabID particles) {
    imageComponent->sprite = sprite;
    TextExtensions::SetLocText(*textComponent, text);
    // First, so that they are drawn behind the picture.
    PrefabManager::Instance()->SpawnPrefab(particles, &GetObject()).SetSiblingIndex(0);
}

void EffectPopup::OnShownChanged(bool shown) {
    // The flag is inverted: showing the popup toggles the HUD off.
    if (HUD* hud = HUD::Instance()) hud->ToggleParentHUD(!shown);
}

}  // namespace tolvane

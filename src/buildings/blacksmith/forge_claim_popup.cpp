/*
 * Fills the popup for a claimed item: the base class takes the icon, the caption and the effect,
 * and the stats go into the label added here.
 */
#include "buildings/blacksmith/forge_claim_popup.h"

#include "core/foundation/prefab_id.h"
#include "core/helpers/text_extensions.h"
#include "heroes/items/item.h"
#include "ui/localization/localization.h"

namespace tolvane {

void ForgeClaimPopup::Init(const Item& item) {
    EffectPopup::Init(item.GetIconSprite(),
                      Localization::TranslateOutline("Items/ReceivedItem", {{"ITEM", item.Name()}}), PrefabID::ForgeFX);
    TextExtensions::SetLocText(*statsText, item.ToStatsString(false));
}

}  // namespace tolvane

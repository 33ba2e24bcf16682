#pragma once

#include "ui/popups/effect_popup.h"

namespace tolvane {

class Item;

/// Presents a forged item with its stats. The blacksmith spawns it when the item is claimed.
class ForgeClaimPopup : public EffectPopup {
public:
    Handle<Text> statsText;

    void Init(const Item& item);
};

SceneObject& ForgeClaimPopupLayout();

}  // namespace tolvane

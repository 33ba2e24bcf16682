#pragma once

#include <map>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/enum_names.h"
#include "engine/scene/component.h"

namespace tolvane {

NAMED_ENUM(IconID, ResourceGold, ResourceWood, ResourceStone, InstaHealPotion, ClickIndicatorGold, ClickIndicatorWood,
           ClickIndicatorStone, ResourceFragment);

/// Hands out the icons of resources and potions.
class IconManager : public Component, public SceneSingleton<IconManager> {
public:
    std::map<IconID, const Sprite*> icon;

    /// Throws for an id that has no icon.
    static const Sprite* GetIcon(IconID iconID) { return Instance()->icon.at(iconID); }
};

}  // namespace tolvane

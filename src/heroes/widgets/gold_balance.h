#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// The player's gold, for windows that sell something: the HUD's own counter is out of sight while they are open.
class GoldBalance : public Component {
public:
    Handle<Text> amountText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

SceneObject& GoldBalanceLayout();

}  // namespace tolvane

#pragma once

#include "core/foundation/static_reference.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

/// The HUD's way to the store window. It carries a badge while item levels are on sale that the player has not seen.
class StoreButton : public Component, public SceneSingleton<StoreButton> {
public:
    Handle<Button> button;

    void UpdateNewLabel();

protected:
    void OnStart() override;

private:
    NewBadge newLabel_;
};

}  // namespace tolvane

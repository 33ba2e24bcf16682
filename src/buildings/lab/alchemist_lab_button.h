#pragma once

#include "core/foundation/static_reference.h"
#include "heroes/widgets/new_badge.h"

namespace tolvane {

/// The HUD's way to the lab window. The lab shows it, and it carries a badge while there is research not looked at yet.
class AlchemistLabButton : public Component, public SceneSingleton<AlchemistLabButton> {
public:
    Handle<Button> button;

    void AddNewLabel() { newLabel_.Show(GetObject()); }
    void ClearNewLabel() { newLabel_.Remove(); }

protected:
    void OnStart() override;

private:
    NewBadge newLabel_;
};

}  // namespace tolvane

#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace tolvane {

/// A popup that a tap on the button of its own object, or the back button, destroys. It ignores both at first, so that
/// the tap which opened it cannot close it unread.
class DismissiblePopup : public Component {
public:
    Handle<Text> textComponent;
    int dismissThresholdMilliseconds = 1000;

    void Dismiss(bool overrideDismissThreshold = false);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// What else the popup changes while it is on screen.
    virtual void OnShownChanged(bool shown) = 0;

private:
    void OnDismissRequested() { Dismiss(); }

    DateTime start_;
};

}  // namespace tolvane

#pragma once

#include "core/prelude.h"
#include "core/settings/full_rate_request.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace tolvane {

/// Lets its object spring up to its size whenever it is shown.
class PopIn : public Component {
public:
    float startScale = 0.86f;
    float seconds = 0.22f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween tween_;
    FullRateRequest fullRate_;
};

/// Turns its object for as long as it is shown.
class Spin : public Component {
public:
    float degreesPerSecond = -20;

private:
    void OnUpdate() override;
};

/// Lets its object swell and shrink for as long as it is shown, to catch the eye.
class Pulse : public Component {
public:
    float scale = 1.12f;
    /// One way.
    float seconds = 0.6f;

protected:
    void OnEnable() override;
    void OnDisable() override { tween_.Kill(); }

private:
    Tween tween_;
};

}  // namespace tolvane

#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Drives a progress bar by a fraction, and sets its caption.
class SliderHelper : public Component {
public:
    Handle<Slider> slider;
    Handle<Text> sliderText;

    /// From 0 to 1, clamped.
    void SetSliderPercent(float percent);
    void SetSliderText(const std::string& text);
};

}  // namespace tolvane

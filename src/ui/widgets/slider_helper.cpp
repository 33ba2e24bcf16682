/*
 * Maps a fraction onto the slider's own range, from minValue to maxValue, and passes the caption
 * on to TextExtensions.
 */
#include "ui/widgets/slider_helper.h"

#include "core/helpers/text_extensions.h"
#include "engine/canvas/controls.h"
#include "engine/math/numbers.h"

namespace tolvane {

void SliderHelper::SetSliderPercent(float percent) {
    slider->SetValue(Lerp(slider->minValue, slider->maxValue, percent));
}

void SliderHelper::SetSliderText(const std::string& text) {
    TextExtensions::SetLocText(*sliderText, text);
}

}  // namespace tolvane

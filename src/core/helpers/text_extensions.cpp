/*
 * Hands a text to its component after the right-to-left conversion.
 */
#include "core/helpers/text_extensions.h"

#include "engine/canvas/text.h"
#include "ui/localization/localization.h"

namespace tolvane {

void TextExtensions::SetLocText(Text& component, std::string text, Optional<Vec2> alignment) {
    // This comes before SetText, since the converted text is the one to show.
    const bool rightToLeft = Localization::RTLFix(text, false, true, true);
    component.SetRightToLeft(rightToLeft);
    if (rightToLeft && alignment) component.alignment = *alignment;
    component.SetText(std::move(text));
}

}  // namespace tolvane

/*
 * Sets the label's text, then has the root layout group, if there is one, rebuilt in the next
 * frame to fit the new width.
 */
#include "ui/text/variable_width_label.h"

#include "core/helpers/text_extensions.h"
#include "ui/layout/layout_group_extensions.h"

namespace tolvane {

void VariableWidthLabel::SetText(const std::string& text) {
    TextExtensions::SetLocText(*textComponent, text);
    if (rootLayoutGroup) LayoutGroupExtensions::ForceRebuildNextFrame(*rootLayoutGroup);
}

}  // namespace tolvane

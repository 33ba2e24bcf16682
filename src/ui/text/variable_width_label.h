#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// A label whose surroundings follow the width of its text, as the ribbon of a menu does. The kit's MenuTitle is one.
class VariableWidthLabel : public Component {
public:
    Handle<RectTransform> rootLayoutGroup;
    Handle<Text> textComponent;

    void SetText(const std::string& text);
};

}  // namespace tolvane

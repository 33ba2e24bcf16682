#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Opens the address of the link that is tapped in the text on or under its object. A confirmation popup adds one to
/// its text when it is asked for it.
class TextHyperlink : public Component, public PointerHandler {
public:
    /// From a link's id to its address. Other links do nothing.
    std::map<std::string, std::string> Links;

    Text* GetText();
    void OnPointerTap(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Handle<Text> text_;
};

}  // namespace tolvane

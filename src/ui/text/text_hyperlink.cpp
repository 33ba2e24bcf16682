/*
 * Turns a tap on a link in the text into opening the address that Links holds for its id.
 */
#include "ui/text/text_hyperlink.h"

#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/scene/services.h"

namespace tolvane {

void TextHyperlink::OnCreate() {
    // Makes the object itself catch pointer events, so that taps reach OnPointerTap.
    RectTransform::Of(GetObject()).blocksPointer = true;
}

Text* TextHyperlink::GetText() {
    if (!text_) text_ = GetObject().GetInChildren<Text>();
    return text_;
}

void TextHyperlink::OnPointerTap(const PointerEvent& event) {
    // With no text, or no link at the press position, there is no id and nothing opens.
    const std::optional<std::string> id = GetText() ? GetText()->LinkAt(event.pressPosition) : std::nullopt;
    if (id && Links.contains(*id)) Service<Device>().OpenLink(Links.at(*id));
}

}  // namespace tolvane

/*
 * Builds the hidden template that messages are spawned from: a tinted background filling the row,
 * the text, and a magnifier button. Bind ties these parts to the Message's handles, through which
 * it later sets text, colours and fades.
 */
#include "ui/layout/kit.h"
#include "ui/messages/message.h"

namespace tolvane {

SceneObject& MessageLayout(MessageType type) {
    const auto message = Row().Name("Message").Hidden().With<Message>();
    // An error stands out by its background and a warning by its text style; a normal message has
    // neither.
    const Color tint = type == MessageType::Error ? theme::Crimson : theme::Night;
    const TextStyle style = type == MessageType::Warning ? theme::LightWarning : theme::News;
    // clang-format off
    return message.Children({
        Picture("ui/rounded").Bind(message->background).Set(&Image::color, tint).Floating().Fill(),
        Label(style).Bind(message->messageText).Align(Anchor::Left).Margin({16, 8, 16, 8}),
        PushButton("Magnifier", theme::Bare, {
            Picture("icons/search", 44).Bind(message->magnifyingGlassImage),
        }).Bind(message->magnifyingGlass).Size(72).Margin({-16, -8, 0, -8}),
    }).MinHeight(56);
    // clang-format on
}

}  // namespace tolvane

/*
 * Builds the object trees of the dialogue panel and of a single choice button, and binds their
 * nodes to the handles that DialogueView and DialogueButton work through. Both classes add click
 * listeners through their button handles in OnCreate without a check, so those handles have to be
 * set here.
 */
#include "quests/dialogue/dialogue_view.h"
#include "ui/layout/kit.h"
#include "ui/navigation/close_button.h"

namespace tolvane {

// The choice grid starts empty, and DialogueView refills it for each page it shows. The view only
// shows or hides the close button and adds no listener to it; the tap is left to the CloseButton
// component.
SceneObject& DialogueLayout() {
    const auto view = ViewRoot("Dialogue", PanelType::Panel).With<DialogueView>();
    // clang-format off
    return view.Children({
        Backdrop().Bind(view->backgroundButton).Children({
            Column({
                Row({
                    Picture("").Size(176).Bind(view->speakerImage).Children({Picture("ui/portrait_frame").Fill().Margin(-6)}),
                    Label(theme::Speech).Bind(view->dialogueText).FillWidth().Align(Anchor::Left),
                }).Gap(24).Padding({8, 16, 20, 0}).FillWidth().MinHeight(220),
                Grid().Gap(10).FillWidth().Bind(view->buttonContainer),
                Row({
                    IconButton("Back", "icons/arrow_left").Bind(view->backButton),
                    Spacer(),
                    IconButton("Next", "icons/arrow_right").Bind(view->nextButton),
                }).FillWidth(),
                IconButton("Close", "icons/close").With<CloseButton>().Bind(view->closeButton)
                    .Floating(Anchor::TopRight).Offset(6, 20),
            }).Gap(14).Padding(30).Background("ui/panel").FillWidth().Floating(Anchor::Bottom).Margin({12, 40, 12, 48})
                .MaxWidth(696).InLandscape().MaxWidth(960),
        }),
    });
    // clang-format on
}

SceneObject& DialogueButtonLayout() {
    const auto button = PushButton("Choice", theme::BlueButton);
    const auto choice = button.With<DialogueButton>();
    // The component sits on the push button's own object and still needs this handle to reach it.
    choice->button = *button;
    return choice.Width(620).MinHeight(80).Children({Label(theme::LightBody).Bind(choice->text)});
}

}  // namespace tolvane

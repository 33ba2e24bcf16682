/*
 * Builds the object trees of the popups. Each function puts the popup component on the root and
 * binds its handles to the widgets created below it, which the popup's OnCreate and Init then use.
 * Dialog, Statement and Answers hold the parts that several popups share. Captions built with
 * Label and Bind get their text later from Init, while Term and TextButton are given a term here.
 */
#include "ui/popups/popup_layouts.h"

#include "ui/layout/kit.h"
#include "ui/layout/motion.h"
#include "ui/popups/critical_error_popup.h"
#include "ui/popups/effect_popup.h"
#include "ui/popups/info_popup.h"
#include "ui/popups/input_field_confirmation_popup.h"

namespace tolvane {

namespace {

Box Dialog(std::string_view titleTerm, std::initializer_list<Node> content) {
    // The width cap is 620, and the one after InLandscape raises it to 760 for that orientation.
    return Panel(Term(theme::Title, titleTerm), content).MaxWidth(620).InLandscape().MaxWidth(760);
}

// Takes the handle by reference so that Bind can fill the popup's own field. The scroll view gives
// a long text room.
Node Statement(Handle<Text>& text) {
    return VerticalScroll(Label(theme::Heading).Bind(text).FillWidth().MinHeight(96)).Margin({8, 8, 8, 8});
}

// Takes the base type, so the plain confirmation and the input popup share one row and the same
// handles.
Node Answers(ConfirmationPopup& popup) {
    const auto answer = [](std::string name, const ButtonStyle& style, Handle<Text>& caption) {
        return PushButton(std::move(name), style, {Label(style.text).Bind(caption)}).MinWidth(220).MinHeight(84);
    };
    return Row({
                   answer("Cancel", theme::WoodButton, popup.closeText).Bind(popup.closeButton),
                   answer("OK", theme::GreenButton, popup.okText).Bind(popup.okButton),
               })
        .Gap(24);
}

}  // namespace

SceneObject& ConfirmationPopupLayout() {
    // The component is created before the children, because their Bind calls need its handles to
    // exist.
    const auto popup = Stack().Name("ConfirmationPopup").Fill().With<ConfirmationPopup>();
    // clang-format off
    return popup.Children({
        Backdrop(),
        Dialog("Interface/Confirm", {
            Statement(popup->textComponent),
            Answers(*popup),
        }).BlocksPointer(),
    });
    // clang-format on
}

SceneObject& InputFieldConfirmationPopupLayout() {
    // The derived component also carries the inherited handles, so Statement and Answers work as
    // they do for the plain confirmation; pasteButton and inputField are bound besides.
    const auto popup = Stack().Name("InputFieldConfirmationPopup").Fill().With<InputFieldConfirmationPopup>();
    // clang-format off
    return popup.Children({
        Backdrop(),
        Dialog("Interface/Enter", {
            Statement(popup->textComponent),
            Row({
                TextInput("Input", theme::OneLine(theme::Body), Label(theme::OneLine(theme::Note)))
                    .Bind(popup->inputField).Background("ui/input").Padding(16, 0).FillWidth().Height(76),
                TextButton("Paste", theme::BlueButton, "Interface/Paste").Bind(popup->pasteButton).MinWidth(130),
            }).Gap(12).FillWidth(),
            Answers(*popup),
        }).BlocksPointer(),
    });
    // clang-format on
}

SceneObject& InfoPopupLayout() {
    // The popup sits on the backdrop itself, since DismissiblePopup looks for the Button on its
    // own object. Unlike the other dialogs, this one does not ask to block the pointer.
    const auto popup = Backdrop().Name("InfoPopup").With<InfoPopup>();
    // clang-format off
    return popup.Children({
        Dialog("Interface/Notice", {
            Statement(popup->textComponent),
            Term(theme::Note, "Interface/TapToContinue"),
        }),
    });
    // clang-format on
}

SceneObject& CriticalErrorPopupLayout() {
    // Has the one button, Quit, and no row of answers, as there is nothing to go back to.
    const auto popup = Stack().Name("CriticalErrorPopup").Fill().With<CriticalErrorPopup>();
    // clang-format off
    return popup.Children({
        Backdrop(),
        Dialog("Interface/Error", {
            Picture("icons/exclamation", 80),
            Statement(popup->textComponent),
            TextButton("Quit", theme::RedButton, "Interface/Quit").Bind(popup->button),
            Label(theme::Note).Bind(popup->versionText),
        }).BlocksPointer(),
    });
    // clang-format on
}

SceneObject& EffectPopupLayout(EffectPopup& popup) {
    const Widget<EffectPopup> root(popup);
    // Builds around a component that already exists instead of adding one. The Button goes on the
    // same object because DismissiblePopup::OnCreate fetches it from there. The picture and the
    // text are filled by EffectPopup::Init, which also puts the particles in front of these
    // children in sibling order, so they are drawn first.
    root.Name("EffectPopup").Fill().Background("ui/white", theme::DeepShade).With<Button>(theme::Still);
    // clang-format off
    return root.Children({
        Picture("fx/rays", 620).Set(&Image::color, theme::Brass.WithAlpha(0.55f)).With<Spin>(),
        Picture("fx/glow", 420).Set(&Image::color, theme::Cream.WithAlpha(0.8f)),
        Picture("", 220).Bind(popup.imageComponent).With<PopIn>().Set(&PopIn::startScale, 0.2f).Set(&PopIn::seconds, 0.45f),
        Label(theme::Reward).Bind(popup.textComponent).Size(660, 150).Align(Anchor::Top).Offset(0, -215),
        Term(theme::LightNote, "Interface/TapToContinue").Offset(0, -320),
    });
    // clang-format on
}

}  // namespace tolvane

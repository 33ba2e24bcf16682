/*
 * Builds the tree of boxes and, on the way, binds the handles of the HUD and the message handler
 * to the objects made. Five groups are registered to slide with the whole HUD, while the vignette
 * and the message columns stay put.
 */
#include "ui/hud/hud.h"
#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/kit.h"
#include "ui/messages/message_handler.h"
#include "world/camera/pan_and_zoom.h"

namespace tolvane {

namespace {

/// Lets the box leave by that offset.
Widget<TweenedHUDElement> Sliding(Box box, Vec2 away) {
    // The offset must carry the box wholly off the screen. The top left group ends at most 602
    // from the edge, a margin of 12 and a width of 590, so its -640 is enough.
    return box.With<TweenedHUDElement>().Set(&TweenedHUDElement::disabledLocation, away);
}

Node HomeButtonLayout() {
    const Widget<Button> button = IconButton("Home", "icons/home");
    // The listener is tied to the marker component that this same call adds to the button.
    button->OnClick.AddListener(&*button.With<HomeButton>(), [] { PanAndZoom::Instance()->StartPanToCastle(); });
    return button.Floating(Anchor::TopRight).Offset(-12, 88);
}

}  // namespace

// Settings after InLandscape in a chain hold for landscape only, so their order matters: the
// bottom left menu is a column until Arrange makes it a row.
SceneObject& HudLayout(HUD& hud, MessageHandler& messages) {
    // Registers the box as it makes it slide, so a group built with Sliding alone is left out of
    // ToggleParentHUD.
    const auto group = [&hud](Box box, Vec2 away) {
        const Widget<TweenedHUDElement> element = Sliding(box, away);
        hud.HUDElements.emplace_back(*element);
        return element;
    };
    // References, so that Bind fills the handler's own entries and not local copies.
    Handle<SceneObject>& topLeftMessages = messages.messageContainers[MessageLocation::TopLeft];
    Handle<SceneObject>& middleMessages = messages.messageContainers[MessageLocation::UpperMiddle];

    // clang-format off
    return Stack({
        Picture("ui/vignette").Bind(hud.Vignette).Set(&Image::fit, Image::Fit::Stretch).Fill(),
        group(Row(), {0, 160}).Name("ResourceMenu").Bind(hud.ResourceMenu)
            .At(Anchor::Top).FillWidth().Height(72).Margin(10).InLandscape().MaxWidth(760).At(Anchor::TopLeft),
        Column({
            group(Column({Stack().Name("QuestUI").Bind(hud.QuestUI).Hidden()}), {-640, 0}).Name("TopLeft")
                .Bind(hud.TopLeft).Align(Anchor::TopLeft).Gap(8).MaxWidth(590),
            Column().Name("TopLeftMessages").Bind(topLeftMessages).Align(Anchor::TopLeft).Gap(6).MaxWidth(520),
        }).At(Anchor::TopLeft).Align(Anchor::TopLeft).Gap(10).Margin({12, 92, 0, 0}),
        Column().Name("UpperMiddleMessages").Bind(middleMessages).Gap(6).MaxWidth(560).At(Anchor::Top)
            .Margin({0, 520, 0, 0}).InLandscape().MaxWidth(480).Margin({400, 100, 0, 0}),
        group(Column(), {320, 0}).Name("TopRight").Bind(hud.TopRight).Align(Anchor::TopRight).Gap(10)
            .At(Anchor::TopRight).Margin({0, 92, 12, 0}).InLandscape().Margin({0, 12, 12, 0}),
        group(Column(), {-300, 0}).Name("BottomLeftMenu").Bind(hud.BottomLeftMenu).Gap(12)
            .At(Anchor::BottomLeft).Margin(14).InLandscape().Arrange(Arrangement::Row),
        // A mission's menu sends the row away by itself, so the row and its frame slide apart.
        group(Stack({
            Sliding(Row({HomeButtonLayout()}), {0, -260}).Name("BottomRightMenu").Bind(hud.BottomRightMenu)
                .Align(Anchor::BottomRight).Gap(14).MinWidth(96).MinHeight(110),
        }), {0, -260}).At(Anchor::BottomRight).Margin(14),
    }).Name("Groups").Fill();
    // clang-format on
}

}  // namespace tolvane

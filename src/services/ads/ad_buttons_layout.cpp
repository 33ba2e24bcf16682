/*
 * Builds the objects of both ad offers and binds their buttons and labels to the components that
 * drive them.
 */
#include "services/ads/ad_buttons.h"
#include "services/chests/chest.h"
#include "ui/layout/kit.h"

namespace tolvane {

SceneObject& ResourceAdButtonLayout(AdType type) {
    // The component sits on the stack, with the button and the gain text as separate children, so
    // the button can hide while the text plays.
    const auto offer = Stack().Name("AdOffer").With<ResourceAdButton>().Set(&ResourceAdButton::adType, type);
    const auto gain = Label(theme::Number);
    // Starts transparent, because PlayReward fades it in.
    gain->color.a = 0;
    // clang-format off
    return offer.Children({
        PushButton("Ad:" + EnumName(type), theme::GoldButton, {
            Picture("icons/ad", 40),
            Label(theme::RowNumber).Bind(offer->rewardText),
        }).Bind(offer->adButton).Gap(6).Padding({14, 8, 14, 16}).Size(156, 76).Hidden(),
        gain.With<ResourceAdRewardText>().Set(&ResourceAdRewardText::rewardText, *gain).Bind(offer->resourceRewardText)
            .Size(160, 48).Floating(Anchor::TopRight).Offset(-160, 0),
    });
    // clang-format on
}

SceneObject& CommonChestAdButtonLayout(Chest& chest) {
    const auto button = PushButton("ChestAd", theme::GoldButton);
    // Here the component sits on the button itself, so both are switched off together.
    const auto offer = button.With<CommonChestAdButton>();
    offer->chest = chest;
    offer->button = *button;
    return offer.Size(290, 96).Gap(10).Children(
        {Picture("icons/ad", 48), Label(theme::LightNote).Bind(offer->buttonText)});
}

}  // namespace tolvane

/*
 * Builds the button's picture, labels and sparkles and binds them to the handles of the component
 * that later updates them.
 */
#include "buildings/hospital/instant_heal_all_button.h"
#include "engine/render/particle_system.h"
#include "ui/layout/kit.h"

namespace tolvane {

SceneObject& InstantHealAllButtonLayout() {
    constexpr ParticleSettings Sparkles{.sprite = "fx/spark",
                                        .rate = 4,
                                        .lifetime = {0.7f, 1.1f},
                                        .size = {14, 24},
                                        .speed = {20, 40},
                                        .direction = {70, 110},
                                        .area = {50, 40},
                                        .startColor = theme::Cream};
    const auto button = PushButton("HealAll", theme::GoldButton);
    // The component is added first because each Bind below fills one of its handles. The sparkles
    // get a node of their own, so UpdateButton can switch them off without touching the potion
    // picture they lie on.
    const auto heal = button.With<InstantHealAllButton>();
    button.Bind(heal->button);
    // clang-format off
    return heal.MinHeight(84).Gap(10).Children({
        Picture("icons/potion", 56).Bind(heal->potionImage).Children({
            Stack().With<ParticleSystem>(Sparkles).Bind(heal->particles),
            Label(theme::SmallNumber).Bind(heal->countText).Floating(Anchor::BottomRight).Offset(4, -4),
        }),
        Label(theme::Caption).Bind(heal->useText),
    });
    // clang-format on
}

}  // namespace tolvane

/*
 * Builds the widgets of a card and binds them to the handles through which BeingCard reaches them.
 * CardPortrait and CardStats take any card, so different layouts can share them, and
 * BeingCardLayout puts them together with the parts for enemies, patients, recruits and battle
 * reports. One layout serves all types: parts for special cases start hidden or are hidden by
 * Init, and the card shows them when its type or state calls for it.
 */
#include "engine/render/particle_system.h"
#include "heroes/cards/card_layouts.h"
#include "ui/widgets/purchase_button.h"

namespace tolvane {

namespace {

// The portrait's height takes this off twice, 188 - 2 * 10 = 168, which matches the width left
// inside the padding and keeps the portrait square.
constexpr float Border = 10;

constexpr ParticleSettings Healing{.sprite = "fx/heal_cross",
                                   .rate = 18,
                                   .burst = 4,
                                   .duration = 0.7f,
                                   .lifetime = {0.6f, 1},
                                   .size = {22, 40},
                                   .speed = {50, 110},
                                   .direction = {90, 90},
                                   .area = {140, 120},
                                   .startColor = theme::Vitality};
// Settings not named here, such as the rate, keep the defaults of ParticleSettings.
constexpr ParticleSettings Stars{.sprite = "fx/star",
                                 .burst = 18,
                                 .duration = 0.3f,
                                 .lifetime = {0.6f, 1.1f},
                                 .size = {20, 38},
                                 .speed = {120, 260},
                                 .spin = {-200, 200},
                                 .gravity = {0, -220},
                                 .drag = 1.5f,
                                 .startColor = theme::Brass};

/// A strip across the portrait.
Box Strip(std::initializer_list<Node> children) {
    // Hidden until UpdateLocation or UpdateHospitalTimer finds something to show in it.
    return Row(children).Background("ui/white", theme::Shade).FillWidth().Gap(2).Padding(0, 2).Hidden();
}

// Starts both hidden and force-disabled, so a card offers no purchase until its type and state
// allow one.
Widget<PurchaseButton> CardButton(std::string name, std::string_view term) {
    return PriceButton(std::move(name), theme::CardButton, term)
        .MinWidth(0)
        .MinHeight(76)
        .FillWidth()
        .Set(&PurchaseButton::ForceDisabled, true)
        .Hidden();
}

}  // namespace

// The level number is a child of its frame, so UpdateLevelText has to switch just the frame. The
// portrait has no picture until UpdatePortraitImage sets one, and ShowLevel replaces the frame's.
// Init scales the height through portraitRect without a null check, so a layout used with a size
// multiplier needs this binding.
Box CardPortrait(BeingCard& card) {
    // clang-format off
    return Stack({
        Picture("").Bind(card.portraitImage).Fill().Margin(4),
        Picture("ui/portrait_frame").Fill(),
        Picture("ui/hero_level_1").Bind(card.levelFrame).Floating(Anchor::TopLeft).Offset(-8, 8).Children({
            Label(theme::SmallNumber).Bind(card.levelText).Offset(0, 2),
        }),
    }).BindRect(card.portraitRect);
    // clang-format on
}

// Binds parts that UpdateStats and UpdateExperienceBar use without a null check. The health text
// sits inside its bar and disappears with it, while the experience text stands apart and is
// switched on its own.
Box CardStats(BeingCard& card, const TextStyle& attackDefenceStyle) {
    // clang-format off
    return Column({
        Bar(theme::HealthBar, {Label(theme::SmallNumber).Bind(card.healthText)})
            .Bind(card.healthBar).FillWidth().Height(28),
        Bar(theme::ExperienceBar).Bind(card.experienceBar).FillWidth().Height(14),
        // Under its bar, where a veteran's numbers can take a second line.
        Label(theme::CardNote).Bind(card.experienceText).FillWidth().Margin({0, -4, 0, -4}),
        Label(attackDefenceStyle).Bind(card.attackDefenceText),
    }).Gap(2).FillWidth();
    // clang-format on
}

// The card component sits on the button's own object, so OnBeingSet renames that object, which
// starts out as EmptyCard. The boss icon and the new skill background are not hidden here and rely
// on Init for that.
SceneObject& BeingCardLayout() {
    const auto button = PushButton("EmptyCard", theme::Bare);
    const auto card = button.With<BeingCard>();
    button.Bind(card->cardButton);
    // clang-format off
    return card.Arrange(Arrangement::Column).Align(Anchor::Top).Width(BeingCard::Width).Padding(Border).Gap(2).Children({
        Picture("ui/card").Bind(card->background).Floating().Fill(),
        CardPortrait(*card).FillWidth().Height(BeingCard::Width - 2 * Border).Children({
            Picture("icons/plus", 56).Bind(card->emptyPortrait).Set(&Image::color, theme::Ghost),
            Picture("icons/boss", 52).Bind(card->bossIcon).Floating(Anchor::TopLeft).Offset(-8, 8),
            Label(theme::Title).Bind(card->enemyTypeAmountText).At(Anchor::BottomRight).Margin({0, 0, 10, 2}).Hidden(),
            Label(theme::Gain).Bind(card->levelUpText).At(Anchor::Center).Hidden(),
            Column({
                Strip({Label(theme::SmallNumber).Bind(card->locationText)}).Bind(card->locationImage),
                Strip({Picture("icons/heal", 22), Label(theme::SmallNumber).Bind(card->hospitalTimer)})
                    .Bind(card->hospitalTimerRoot),
                Label(theme::Gain).Bind(card->expGainText).Hidden(),
            }).FillWidth().At(Anchor::Bottom).Margin(6),
            Stack().With<ParticleSystem>(Healing).Bind(card->instantHealParticles).Hidden(),
            Stack().With<ParticleSystem>(Stars).Bind(card->levelUpParticles).Hidden(),
        }),
        Label(theme::CardName).Bind(card->nameText).FillWidth().MinHeight(32),
        CardStats(*card, theme::Amount),
        Label(theme::CardNote).Bind(card->smallDescriptionText).Hidden(),
        Label(theme::CardNote).Bind(card->levelUpDescriptionText).Hidden(),
        Stack({Label(theme::CardNote).Bind(card->newSkillText)})
            .Background("ui/inset_dark").Padding(6).FillWidth().Bind(card->newSkillTextBackground),
        CardButton("Recruit", "HeroesMenu/Recruit").Bind(card->recruitButton),
        CardButton("InstantHeal", "BeingCard/Heal").Bind(card->instantHealButton),
    });
    // clang-format on
}

}  // namespace tolvane

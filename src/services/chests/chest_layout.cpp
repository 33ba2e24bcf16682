/*
 * Builds the object trees of the chest view, its HUD button and the roulette, and binds their
 * widgets to the handles that the components work through. One table of looks drives the tabs,
 * pages, fog and prize rays, which are all stored by chest type. Reward cards are built without
 * icon or text, and get both when a reward is put on them. The roulette's strip needs as many
 * cards as a chest has rewards, because the two are copied index by index.
 */
#include "engine/render/particle_system.h"
#include "services/ads/ad_buttons.h"
#include "services/chests/chest.h"
#include "services/chests/chest_roulette.h"
#include "services/chests/chest_view.h"
#include "ui/audio/audio_emitter.h"
#include "ui/layout/kit.h"
#include "ui/widgets/purchase_button.h"
#include "ui/widgets/sticky_scroll_rect.h"

namespace tolvane {
namespace {

struct ChestLook {
    ChestType type;
    std::string_view card;
    Color glow;
};

// The order here is the order of the tabs and pages from left to right. The scroll view's sticky
// points are listed by hand, one for each entry, so a new chest needs a new point as well.
constexpr ChestLook Chests[] = {
    {ChestType::Common, "chests/card_common", theme::CommonGlow},
    {ChestType::Epic, "chests/card_epic", theme::EpicGlow},
    {ChestType::Legendary, "chests/card_legendary", theme::LegendaryGlow},
};

constexpr Vec2 CardSize{120, 168};
// Holds the card grid, 5 * 120 + 4 * 6 = 624 wide, with 8 to spare.
constexpr float PageWidth = 632;
// Holds the two columns side by side: 320 for the picture and buttons, a gap of 20 and the 624 of
// the grid make 964.
constexpr float LandscapePageWidth = 976;
constexpr float StripWidth = 640;
// A card's width of 120 and a gap of 10.
constexpr float StripPitch = 130;

/// Turns its object slowly, for as long as it is shown.
class Turning : public Component {
protected:
    // Each loop must begin at 0, because it ends at 360, which looks the same. From a leftover
    // angle the object would jump at the end of each turn.
    void OnEnable() override {
        GetObject().SetLocalRotation(0);
        turn_ = TweenLocalRotation(GetObject(), 360, 18).SetEase(Ease::Linear).SetLoops(Forever);
    }
    // The tween has no end of its own. Left running, it would be joined by a second one at the
    // next showing.
    void OnDisable() override { turn_.Kill(); }

private:
    Tween turn_;
};

// With no size and a floating place, the emitter takes no room from its neighbours; the spread of
// the particles comes from the settings alone.
Widget<ParticleSystem> Particles(const ParticleSettings& settings) {
    return Stack().Size(0).Floating().With<ParticleSystem>(settings);
}

// Unlike the other effects here, this one does not switch off playOnCreate, so nothing has to
// start it.
ParticleSettings Twinkles(Color color, Vec2 area, float rate) {
    return {.sprite = "fx/spark",
            .rate = rate,
            .lifetime = {0.8f, 1.6f},
            .size = {16, 36},
            .growth = 0.4f,
            .speed = {8, 36},
            .direction = {60, 120},
            .area = area,
            .startColor = color};
}

// At 6 a second and 2 to 3 seconds each, about 15 large sprites overlap at a time. They add up
// under additive blending, hence the low alpha.
ParticleSettings Fog(Color color) {
    return {.sprite = "fx/glow",
            .blend = BlendMode::Additive,
            .rate = 6,
            .playOnCreate = false,
            .lifetime = {2, 3},
            .size = {220, 380},
            .growth = 1.4f,
            .speed = {10, 40},
            .area = {620, 420},
            .startColor = color.WithAlpha(0.22f)};
}

ParticleSettings Sparks() {
    return {.sprite = "fx/spark",
            .rate = 36,
            .playOnCreate = false,
            .lifetime = {0.3f, 0.6f},
            .size = {14, 28},
            .growth = 0.3f,
            .speed = {160, 380},
            .direction = {150, 210},
            .gravity = {0, -400},
            .startColor = theme::Brass};
}

// Emits 36 particles at once and 24 more over its single second, about 60 in all.
ParticleSettings Burst(std::string_view sprite, Color color) {
    return {.sprite = sprite,
            .rate = 24,
            .burst = 36,
            .duration = 1,
            .playOnCreate = false,
            .lifetime = {1, 1.8f},
            .size = {18, 40},
            .speed = {260, 760},
            .spin = {-240, 240},
            .gravity = {0, -520},
            .drag = 0.7f,
            .startColor = color};
}

Widget<Turning> Rays(Color color, float size) {
    return Picture("fx/rays", size).Set(&Image::color, color).Floating().With<Turning>();
}

// The component is attached before the children are built, since they bind to its fields. The mask
// is listed before the icon so that it lies behind it. The roulette passes an empty frame, because
// its cards take over the background of the card they copy.
Widget<ChestRewardCard> Card(std::string_view frame) {
    const auto card = Stack().Size(CardSize.x, CardSize.y).With<ChestRewardCard>();
    // clang-format off
    return card.Children({
        Picture(frame).Bind(card->background).Fill(),
        Stack({
            Picture("").Bind(card->outlineMask).Set(&Image::color, theme::Ink),
            Picture("").Bind(card->icon),
        }).Size(96).At(Anchor::Top).Margin({0, 16, 0, 0}),
        Label(theme::CardText).Bind(card->rewardText).Size(CardSize.x - 6, 56).At(Anchor::Bottom).Margin({0, 0, 0, 6}),
    });
    // clang-format on
}

// The label may be 120 wide, so it ends 60 from the centre. The stars, 22 wide and centred at 74,
// begin at 63 and stay clear of it.
Node Tab(ChestView& view, const ChestLook& look) {
    const auto button = PushButton("Tab:" + EnumName(look.type), theme::Still);
    const auto tab = button.With<ChestViewTab>().Bind(view.chestViewTabs[look.type]);
    tab->button = *button;
    tab->tabDisabledColor = theme::Dimmed;
    // clang-format off
    return tab.FillWidth().Height(72).Children({
        Picture("ui/tab_selected").Bind(tab->main).Floating().Fill(),
        Picture("icons/star", 22).Bind(tab->leftOrnament).Floating().Offset(-74, -2),
        Picture("icons/star", 22).Bind(tab->rightOrnament).Floating().Offset(74, -2),
        Term(theme::Caption, "Chest/Type/" + EnumName(look.type)).Bind(tab->label).MaxWidth(120).Offset(0, -2),
        Particles(Twinkles(Color::White(), {180, 50}, 3)).Bind(tab->blinkiesFX).Hidden(),
    });
    // clang-format on
}

Node Page(ChestView& view, const ChestLook& look) {
    const auto chest = Column().With<Chest>().Bind(view.chests[look.type]);
    chest->chestType = look.type;

    // Exactly five cards and four gaps wide, so the ten cards fall into two rows of five.
    const Box cards = Grid().Gap(6).Width(5 * CardSize.x + 4 * 6);
    for (int count = 0; count < Chest::RewardCount; ++count) {
        // The cards enter the chest's list in grid order, which is also the order in which the
        // chest deals its rewards on creation.
        cards.Children({Card(look.card).Bind(chest->possibleRewards.emplace_back())});
    }
    const Box buttons = Row({
                                PriceButton("Buy:" + EnumName(look.type), theme::GreenButton, "Chest/Buy")
                                    .Bind(chest->purchaseButton)
                                    .Size(290, 96),
                            })
                            .Gap(10);
    if (look.type == ChestType::Common) buttons.Children({Node(CommonChestAdButtonLayout(*chest))});
    // The landscape column is 320 wide, and the buy button takes 290 of it, so a second button has
    // to go below.
    buttons.InLandscape().Arrange(Arrangement::Column).Gap(4);

    // clang-format off
    return chest.Width(PageWidth).Gap(14).Children({
        Column({
            Stack({
                Rays(look.glow.WithAlpha(0.55f), 480),
                Picture(ChestPicture(look.type)).Fill().Margin(10),
                Particles(Twinkles(look.glow, {300, 220}, 8)).Bind(view.particles[look.type]),
            }).Background("ui/inset_dark").Clipped().FillWidth().Height(330).InLandscape().Height(250),
            buttons,
        }).Gap(14).Width(PageWidth - 8).InLandscape().Width(320).Gap(8),
        Column({Term(theme::Note, "Chest/PossibleRewards"), cards}).Gap(8),
    }).InLandscape().Arrange(Arrangement::Row).Width(LandscapePageWidth).Gap(20);
    // clang-format on
}

Node Strip(ChestRoulette& roulette) {
    // Cards wrap only once they are out of sight.
    roulette.offset = {StripPitch, 0};
    // This is -(640 + 130) / 2 = -385. A card centred there ends at -385 + 60 = -325, just beyond
    // the window's left edge at -320.
    roulette.leftThreshold = -(StripWidth + StripPitch) / 2;
    // A card centred at -260 has its left edge at -320, flush with the window, so it is not cut
    // off.
    roulette.startPosition = {-2 * StripPitch, 0};

    const Box window = Stack().Size(StripWidth, CardSize.y + 24).Clipped();
    // StartRoulette looks up these cards with a checked index, so a strip shorter than the chest's
    // list would throw there.
    for (int count = 0; count < Chest::RewardCount; ++count) {
        window.Children({Card("").Bind(roulette.possibleRewards.emplace_back())});
    }
    // clang-format off
    return Stack({
        window,
        Picture("ui/tutorial_arrow").Size(50, 62).Bind(roulette.pointer).Floating(Anchor::Top).Offset(0, 18),
        Particles(Sparks()).Bind(roulette.sparkParticles.emplace_back()).Offset(0, CardSize.y / 2),
        Particles(Sparks()).Bind(roulette.sparkParticles.emplace_back()).Offset(0, -CardSize.y / 2),
    }).Background("ui/panel_dark").Padding(22);
    // clang-format on
}

// The rays of each chest type are stacked in the same place and bound by type, so that the show
// can pick one. The card is added after them to lie on top, and its scale makes it 216 wide.
Node Prize(ChestRoulette& roulette) {
    const Box prize = Stack().Bind(roulette.chosen).Offset(0, 40);
    for (const ChestLook& look : Chests) prize.Children({Rays(look.glow, 640).Bind(roulette.rewardFX[look.type])});
    return prize.Children({Card("").Bind(roulette.chosenCard).Scale(1.8f)});
}

}  // namespace

SceneObject& ChestViewLayout() {
    const auto view = ViewRoot("ChestView", PanelType::Panel).With<ChestView>();
    const Box tabs = Row().Gap(6).FillWidth();
    const Box pages = Row().Align(Anchor::Top);
    // One pass fills both rows, which keeps each tab at the same position as its page. The three
    // pages rest at scroll positions 0, 0.5 and 1.
    for (const ChestLook& look : Chests) {
        tabs.Children({Tab(*view, look)});
        pages.Children({Page(*view, look)});
    }
    // clang-format off
    return view.Children({
        Window(view, Term(theme::Title, "Chest/Title"), {
            tabs,
            HorizontalScroll(pages).With<StickyScrollRect>().Bind(view->chestContainer)
                .Set(&StickyScrollRect::stickyPoints, {{0, 0}, {0.5f, 0}, {1, 0}})
                .Width(PageWidth).InLandscape().Width(LandscapePageWidth),
        }),
    });
    // clang-format on
}

SceneObject& ChestButtonLayout() {
    return HudButton("Chests", "icons/chest", "Chest/Title").With<ChestButton>();
}

// Later children lie over earlier ones, and the order matters: backdrop, fog, picture and strip,
// then the black fade, then the prize, bursts and claim button. The fade can thus cover the strip
// while the prize stays visible above it.
SceneObject& ChestRouletteLayout() {
    const auto view = ViewRoot("ChestRoulette", PanelType::Panel).With<ChestRoulette>();
    view.With<AudioEmitter>().Bind(view->audioSource);
    // Nearly opaque, and it stops presses from reaching whatever lies behind the roulette.
    view.Children({Stack().Fill().Background("ui/white", theme::Night.WithAlpha(0.92f)).BlocksPointer()});
    for (const ChestLook& look : Chests) view.Children({Particles(Fog(look.glow)).Bind(view->fogParticles[look.type])});

    const auto claim = PushButton("ClaimPrize", theme::GreenButton,
                                  {
                                      Term(theme::Caption, "Chest/Claim").Bind(view->claimButtonText),
                                  });
    // The dissolve works on the button's own background, which has no builder call here to bind
    // it, so it is fetched from the finished object.
    view->claimButtonDissolve = claim.GetObject().Get<Image>();
    // clang-format off
    return view.Children({
        Column({
            Picture("").Bind(view->chestPicture).Size(380).InLandscape().Size(260),
            Strip(*view),
        }).Gap(20).Offset(0, 60),
        Picture("ui/white").Bind(view->fade).Set(&Image::color, Color::Black()).Fill(),
        Prize(*view),
        Particles(Burst("fx/star", theme::Brass)).Bind(view->claimFX).Offset(0, 40),
        Particles(Burst("fx/confetti", theme::Cream)).Bind(view->afterClaimFX).Offset(0, 40),
        claim.Bind(view->claimButton).Size(300, 96).Margin({0, 720, 0, 0}).InLandscape().Margin({0, 560, 0, 0}),
    });
    // clang-format on
}

}  // namespace tolvane

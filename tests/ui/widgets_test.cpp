/*
 * Checks single widgets and map helpers in a running game: purchase button, slider, page scroller,
 * summary badge, floating sign, particle culling and sorting. Widgets are spawned below the HUD
 * from a recipe or from a prefab, set up through their public fields, and then driven by taps,
 * drags or direct calls. Several tests run a table of inputs in one loop; where the widget keeps
 * its state from row to row, the order of the rows matters.
 */
#include "core/foundation/prefab_manager.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/render/particle_system.h"
#include "engine/scene/collider.h"
#include "missions/locations/mission_location.h"
#include "play/game_test.h"
#include "ui/hud/hud.h"
#include "ui/layout/kit.h"
#include "ui/map/culling.h"
#include "ui/map/floating_building_icon.h"
#include "ui/map/pointer_click.h"
#include "ui/map/sorting.h"
#include "ui/summary/summary_menu.h"
#include "ui/summary/summary_menu_button.h"
#include "ui/widgets/new_label.h"
#include "ui/widgets/purchase_button.h"
#include "ui/widgets/slider_helper.h"
#include "ui/widgets/sticky_scroll_rect.h"
#include "world/camera/pan_and_zoom.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

class WidgetTest : public GameTest {
protected:
    // The component is looked up on the object that the recipe returns and dereferenced at once,
    // so T must sit on the recipe's root.
    template <class T>
    static T& Show(const Template& recipe) {
        return *Spawn(recipe, &HUD::Instance()->GetObject()).Get<T>();
    }

    static void Exploit(LocationID id) {
        // A cast to a reference: an id whose location is no ResourceLocation throws std::bad_cast
        // and fails the test.
        dynamic_cast<ResourceLocation&>(LocationManager::Instance()->GetLocation(id)).Exploit();
    }
};

TEST_F(WidgetTest, APurchaseButtonFollowsTheWalletAndHidesWithNothingToSell) {
    auto& buy =
        Show<PurchaseButton>([]() -> SceneObject& { return PriceButton("Buy", theme::GreenButton, "Buttons/OK"); });
    ResourceDictionary& wallet = Castle::Instance()->Resources;
    const ResourceAmount price(ResourceType::Stone, 77);
    int bought = 0;
    // After two purchases there is no price any more, which the button takes as nothing to sell.
    buy.SetCostMethod([&] { return bought < 2 ? Optional(price) : std::nullopt; });
    // Withdraw answers true only when it has paid, so bought counts paid purchases and not mere
    // taps.
    buy.SetPurchaseMethod([&] { bought += wallet.Withdraw(price); });
    buy.UpdateButton();
    game.Frame();
    EXPECT_TRUE(game.Shows("77"));
    EXPECT_FALSE(game.CanTap("Buy"));

    // Shown again, it must still buy once for each tap.
    buy.SetActive(false);
    buy.SetActive(true);
    // Nobody calls UpdateButton after this, so the button has to notice the deposit itself. 200
    // pays for two purchases at 77.
    wallet.Deposit({ResourceType::Stone, 200}, true);
    game.Tap("Buy");
    EXPECT_EQ(bought, 1);
    game.Tap("Buy");
    EXPECT_FALSE(buy.IsActiveInScene());

    // There is still nothing to sell, but now the button stays visible, shows the text behind the
    // disabledText key and refuses taps.
    buy.hideWhenDisabled = false;
    buy.disabledText = "Interface/FullyUpgraded";
    buy.UpdateButton();
    game.Frame();
    EXPECT_TRUE(game.Shows("已满级"));
    EXPECT_FALSE(game.CanTap("Buy"));
}

TEST_F(WidgetTest, APurchaseButtonLabelsItsCostInlineApartOrNotAtAll) {
    // Both handles are filled by Bind while the recipe runs, since Show returns just the column
    // around them.
    Handle<PurchaseButton> button;
    Handle<Text> costAlone;
    Show<RectTransform>([&]() -> SceneObject& {
        return Column(
            {PriceButton("Buy", theme::GreenButton, "Buttons/OK").Bind(button), Label(theme::Price).Bind(costAlone)});
    });
    PurchaseButton& buy = *button;
    buy.SetCostMethod([] { return Optional(ResourceAmount(ResourceType::Gold, 100)); });
    // Updates before reading, so each call reflects the fields changed just above it.
    const auto label = [&] {
        buy.UpdateButton();
        return buy.textComponent->GetText();
    };

    const std::string inline_ = label();
    EXPECT_TRUE(inline_.starts_with("<size=")) << inline_;
    const std::size_t lineBreak = inline_.find("</size>\n");
    ASSERT_NE(lineBreak, std::string::npos) << inline_;
    // "</size>" and the line break are 8 characters, so the cost begins right behind them. It is
    // kept to compare the later layouts with.
    const std::string cost = inline_.substr(lineBreak + 8);
    EXPECT_THAT(cost, testing::HasSubstr("100"));

    buy.enabledText.clear();
    EXPECT_EQ(label(), cost) << "nothing to put before the cost, and no separator";

    buy.enabledText = "Buttons/OK";
    buy.doNotShowCost = true;
    EXPECT_THAT(label(), testing::Not(testing::HasSubstr("100")));
    buy.doNotShowCost = false;

    // The cost moves to the other text unchanged, and the button's own label no longer contains
    // it.
    buy.useSeparateCostText = true;
    buy.separateCostText = costAlone;
    EXPECT_THAT(label(), testing::Not(testing::HasSubstr("100")));
    EXPECT_EQ(costAlone->GetText(), cost);

    buy.ForceDisabled = true;
    buy.UpdateButton();
    EXPECT_FALSE(buy.GetObject().IsActiveSelf());
    EXPECT_FALSE(costAlone->GetObject().IsActiveSelf()) << "the cost goes with its button";
}

TEST_F(WidgetTest, ATapIsAReleaseCloserThanTheThresholdAndASliderStaysInItsRange) {
    auto& sign = *PrefabManager::Instance()->SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon);
    int taps = 0;
    sign.OnClick().AddListener(&sign, [&] { ++taps; });
    // The threshold is 20 and is itself outside: a release 19.9 away is a tap, one 20 away is not.
    for (const auto& [travel, tapped] : {std::pair{0.f, true}, {19.9f, true}, {20.f, false}, {80.f, false}}) {
        const int before = taps;
        sign.pointerClick->OnPointerDown({.position = {100, 100}});
        sign.pointerClick->OnPointerUp({.position = {100 + travel, 100}});
        EXPECT_EQ(taps - before, tapped ? 1 : 0) << travel;
    }

    auto& bar = *PrefabManager::Instance()->SpawnPrefab<SliderHelper>(PrefabID::WorldSlider);
    bar.slider->minValue = 0;
    bar.slider->maxValue = 10;
    // A share of the range from 0 to 10: 0.5 gives 5, while 1.2 and -1 are held at the ends, 10
    // and 0.
    for (const auto& [percent, value] : {std::pair{0.5f, 5.f}, {1.2f, 10.f}, {-1.f, 0.f}}) {
        bar.SetSliderPercent(percent);
        EXPECT_FLOAT_EQ(bar.slider->Value(), value) << percent;
    }
}

TEST_F(WidgetTest, PagesSlideOnAfterALongDragAndBackAfterAShortOne) {
    auto& pages = Show<StickyScrollRect>(
        []() -> SceneObject& { return HorizontalScroll(Stack().Size(2160, 400)).With<StickyScrollRect>(); });
    // Three pages, given as scroll positions from 0 to 1.
    pages.stickyPoints = {{0, 0}, {0.5f, 0}, {1, 0}};
    game.Frame();
    const float y = game.options.size.y / 2;
    // Each drag starts on the page where the last one ended. 200 to the left goes from 0 to 0.5;
    // 60 to the right is too short and springs back; 200 to the left reaches 1; 400 more finds no
    // further page; 200 to the right returns to 0.5.
    for (const auto& [pixels, page] :
         {std::pair{-200.f, 0.5f}, {60.f, 0.5f}, {-200.f, 1.f}, {-400.f, 1.f}, {200.f, 0.5f}}) {
        // Leftward drags start further right, so that even the one of 400 ends on the screen, at
        // 100.
        const float x = pixels < 0 ? 500 : 40;
        game.Drag({x, y}, {x + pixels, y});
        game.Wait(5);
        EXPECT_NEAR(pages.GetObject().Get<ScrollView>()->NormalizedPosition().x, page, 0.001) << pixels;
    }
}

TEST_F(WidgetTest, TheSummaryComesWithTheSecondLocationAndItsBadgeOnlyOnce) {
    // Looked up anew at each call, because the test restarts the game in between and the badge may
    // be missing.
    const auto badge = [] { return SummaryMenu::Instance()->menuButton->GetObject().GetInChildren<NewLabel>(); };
    Exploit(LocationID::SawMill1);
    game.Frame();
    EXPECT_FALSE(game.CanTap("Summary"));

    // Reports the battle at the watch tower as won without fighting it, before the second sawmill
    // is exploited.
    LocationManager::Instance()
        ->GetLocation(LocationID::WatchTower)
        .GetObject()
        .Get<MissionLocation>()
        ->onBattleWon.Invoke();
    Exploit(LocationID::SawMill2);
    game.Wait(1);
    ASSERT_TRUE(badge());
    EXPECT_FALSE(badge()->IsActiveInScene()) << "it waits for the end of the tutorial";

    // The badge does not come back after a restart, while the summary itself stays open to taps.
    game.Restart();
    EXPECT_FALSE(badge());
    game.Tap("Summary");
    EXPECT_EQ(SummaryMenu::Instance()->resourceSummaryContainer->GetObject().Children().size(), 2u);
    game.Tap("BuildingsTab");
    game.Back();
    EXPECT_FALSE(game.CanTap("BuildingsTab"));
}

TEST_F(WidgetTest, ASignCoversItsWholeHover) {
    auto& sign = *PrefabManager::Instance()->SpawnPrefab<FloatingBuildingIcon>(PrefabID::FloatingBuildingIcon);
    sign.Init(Sprite::Get("icons/enemy"), Vec2(0.7f));
    sign.StartHoverLocal({3, 3});
    game.Wait(1);
    // Replaces the local hover begun above with one around a point in the world, 0.1 high.
    sign.StartHoverWorld({5, 5}, 0.1f);
    const float resting = sign.Bounds().min.y;
    game.Wait(1.5);
    EXPECT_NEAR(sign.Bounds().min.y, resting + 0.1f, 0.01);
    // The collider must hold the sign's top at the height of the hover as well as its bottom at
    // rest, or a tap would miss during part of the movement.
    EXPECT_TRUE(sign.boxCollider->Bounds().Contains(sign.Bounds().max));
    EXPECT_TRUE(sign.boxCollider->Bounds().Contains({5, resting}));
}

TEST_F(WidgetTest, OnlyParticlesThatWerePlayingResumeOnScreen) {
    const auto smoke = []() -> SceneObject& {
        SceneObject& object = SceneObject::Create("Smoke");
        object.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke", .rate = 1});
        object.Add<ParticleCulling>();
        return object;
    };
    PanAndZoom::Instance()->MoveCameraTo({0, 0});
    auto &playing = *Spawn(smoke, nullptr).Get<ParticleSystem>(),
         &stopped = *Spawn(smoke, nullptr).Get<ParticleSystem>();
    // Stopped by hand while on screen, so coming back into view must not start it again.
    stopped.Stop();
    game.Wait(0.1);

    // Far enough to take both off the screen; culling then pauses the playing one and switches it
    // off.
    PanAndZoom::Instance()->MoveCameraTo({100, 0});
    game.Wait(0.1);
    EXPECT_TRUE(playing.IsPaused() && !playing.IsEnabled());
    PanAndZoom::Instance()->MoveCameraTo({0, 0});
    game.Wait(0.1);
    EXPECT_TRUE(playing.IsPlaying() && playing.IsEnabled());
    EXPECT_TRUE(stopped.IsStopped());
}

TEST_F(WidgetTest, WhatStandsLowerIsSortedInFront) {
    SortingManager& sorting = *SortingManager::Instance();
    // Only the heights matter: -10 to 30 is spread over the 16-bit orders from front to back. The
    // middle, 10, gets 0, and heights outside, such as -99 and 99, get the order of the nearer
    // end.
    sorting.worldBounds = {{0, -10}, {0, 30}};
    for (const auto& [y, order] :
         {std::pair{-99.f, 32767}, {-10.f, 32767}, {10.f, 0}, {30.f, -32768}, {99.f, -32768}}) {
        EXPECT_EQ(sorting.GetSortingOrder(y), order) << y;
    }
}

}  // namespace
}  // namespace tolvane

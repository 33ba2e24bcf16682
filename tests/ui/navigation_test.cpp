/*
 * Runs the view stack, the back button and the sliding of UI elements inside a whole game and
 * checks what ends up visible. The fixture spawns throwaway views below the ViewStack; the tests
 * open and close them by direct calls, taps or Back, then let time pass, since the HUD slides
 * instead of jumping. Stack, HUD and back input are singletons, so a test sees the state of the
 * running game and not a private copy.
 */
#include "core/settings/settings_manager.h"
#include "core/settings/settings_view.h"
#include "play/game_test.h"
#include "ui/hud/hud.h"
#include "ui/layout/kit.h"
#include "ui/navigation/back_input.h"
#include "ui/navigation/view_stack.h"
#include "ui/popups/confirmation_popup.h"
#include "world/locations/location_manager.h"

namespace tolvane {
namespace {

class NavigationTest : public GameTest {
protected:
    static SceneObject& AddView(PanelType type) {
        const auto recipe = [type]() -> SceneObject& {
            const Box view = ViewRoot("View", type);
            return view.Children({Window(view, Label(theme::Title), {})});
        };
        return Spawn(recipe, &ViewStack::Instance()->GetObject());
    }

    // Exactly zero, so a HUD that is still sliding counts as out. Tests have to wait for the slide
    // before they ask.
    static bool HudIsIn() { return HUD::Instance()->TopRight->GetRect()->AnchoredPosition() == Vec2(0); }
};

TEST_F(NavigationTest, APanelHidesTheStackAndClosingUncoversOneViewAtATime) {
    ViewStack& stack = *ViewStack::Instance();
    SceneObject &a = AddView(PanelType::Panel), &b = AddView(PanelType::Popup), &c = AddView(PanelType::Panel);
    const auto shown = [&] { return std::vector{a.IsActiveSelf(), b.IsActiveSelf(), c.IsActiveSelf()}; };

    stack.OpenMenu(a);
    stack.OpenMenu(b);
    // The second call for the view already on top adds nothing: the count stays at 2.
    stack.OpenMenu(b);
    EXPECT_EQ(stack.GetCount(), 2);
    EXPECT_THAT(shown(), testing::ElementsAre(true, true, false));
    stack.OpenMenu(c);
    game.Wait(1);
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, true));
    EXPECT_FALSE(HudIsIn());

    // With c gone, b comes back alone. a stays hidden until b is closed too, although it was
    // visible under b before the panel came.
    game.Tap("Close");
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    // b is itself the view on top here, so it is closed and not opened again, which uncovers a.
    stack.ClosePreviousAndOpenMenu(b);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    game.Back();
    game.Wait(0.5);
    EXPECT_TRUE(HudIsIn());
}

TEST_F(NavigationTest, TheHudStaysForAViewThatIsClosedInTheFrameThatOpenedIt) {
    ViewStack::Instance()->OpenMenu(AddView(PanelType::Popup));
    // No frame passes between opening and closing, and a second later the HUD must be in place.
    ViewStack::Instance()->CloseMenu();
    game.Wait(1);
    EXPECT_TRUE(HudIsIn());
}

TEST_F(NavigationTest, BackClosesWhatWasOpenedLastAndThenOpensTheSettings) {
    game.GoTo("Castle");
    game.Tap("Castle");
    SceneObject& view = AddView(PanelType::Popup);
    ViewStack::Instance()->OpenMenu(view);
    const Handle<ConfirmationPopup> popup = ConfirmationPopup::Spawn("?", {});

    // Each Back undoes one thing, newest first: the popup, the view, the selected castle. The next
    // press finds nothing to close and opens the settings, and the last one closes them.
    game.Back();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(view.IsActiveSelf());
    game.Back();
    EXPECT_FALSE(view.IsActiveSelf());
    EXPECT_TRUE(LocationManager::Instance()->SelectedLocation());
    game.Back();
    EXPECT_FALSE(LocationManager::Instance()->SelectedLocation());
    game.Back();
    EXPECT_TRUE(ViewStack::Instance()->IsCurrentlyShowing(SettingsView::Instance()->GetObject()));
    game.Back();
    EXPECT_FALSE(ViewStack::Instance()->ShowingView());
}

TEST_F(NavigationTest, AListenerAddedTwiceStandsUntilItIsRemovedTwice) {
    struct Counter : Component {
        int calls = 0;
        void Count() { ++calls; }
    };
    BackInput& back = *BackInput::Instance();
    Counter& counter = SceneObject::Create("Counter").Add<Counter>();
    back.AddListener(&counter, &Counter::Count);
    back.AddListener(&counter, &Counter::Count);
    game.Back();
    // Two presses add up to two calls: a listener added twice is called once a press, and one
    // removal leaves it standing.
    back.RemoveListener(&counter, &Counter::Count);
    game.Back();
    EXPECT_EQ(counter.calls, 2);
    EXPECT_FALSE(ViewStack::Instance()->ShowingView());

    back.RemoveListener(&counter, &Counter::Count);
    // One removal more than there were additions. It must change nothing, and the next Back
    // reaches the settings.
    back.RemoveListener(&counter, &Counter::Count);
    game.Back();
    EXPECT_EQ(counter.calls, 2);
    EXPECT_TRUE(ViewStack::Instance()->IsCurrentlyShowing(SettingsView::Instance()->GetObject()));
}

TEST_F(NavigationTest, AViewCalledBackWhileItSlidesOutStaysAndLeavesNoRequestBehind) {
    game.Wait(3);
    // The number to come back to at the end. A request begun or ended elsewhere after this line
    // would upset that comparison.
    const int requests = SettingsManager::FullIntervalRequests();
    SceneObject& menu = Spawn([]() -> SceneObject& { return MenuRoot("Menu"); }, &HUD::Instance()->GetObject());
    auto& handler = *menu.Get<UiElementTweenedHandler>();
    int disabled = 0, refreshed = 0;
    handler.OnElementDisabled.AddListener(&handler, [&] { ++disabled; });
    handler.OnElementRefresh.AddListener(&handler, [&] { ++refreshed; });

    handler.EnableElement();
    game.Wait(0.1);
    // Both calls cut a running slide short. As the slide out is not finished, OnElementDisabled
    // must stay silent.
    handler.DisableElement();
    game.Wait(0.1);
    handler.EnableElement();
    game.Wait(1);
    handler.RefreshElement();
    game.Wait(1);
    EXPECT_EQ(handler.State, TweenedElementState::Enabled);
    EXPECT_EQ(std::pair(disabled, refreshed), std::pair(0, 1));

    handler.DisableElement();
    game.Wait(1);
    EXPECT_FALSE(menu.IsActiveSelf());
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(SettingsManager::FullIntervalRequests(), requests);
}

}  // namespace
}  // namespace tolvane

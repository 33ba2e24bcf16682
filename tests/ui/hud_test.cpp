/*
 * Moves, toggles and resizes parts of the heads-up display in a running game and checks where they
 * stand and whether they are active. Add hangs a test's own element under the HUD, and Where reads
 * its position. Since slides and orientation polls take time, the waits are chosen to end during a
 * move, after it, or past a poll.
 */
#include "ui/hud/hud.h"

#include <numbers>

#include "core/foundation/coroutine_manager.h"
#include "core/settings/settings_manager.h"
#include "engine/canvas/rect_transform.h"
#include "play/game_test.h"
#include "ui/hud/circular_motion.h"
#include "ui/hud/orientation.h"
#include "ui/hud/set_state_based_on_rebirth.h"
#include "ui/hud/tweened_hud_element.h"
#include "ui/layout/kit.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

class HudTest : public GameTest {
protected:
    template <class T>
    static T& Add(std::string_view name) {
        // Copied, so that the recipe owns its name and does not lean on the caller's view.
        const std::string named(name);
        const auto recipe = [named]() -> SceneObject& { return Stack().Name(named).Size(40, 40).With<T>(); };
        return *Spawn(recipe, &HUD::Instance()->GetObject()).template Get<T>();
    }

    static Vec2 Where(const Component& component) {
        return RectTransform::Of(component.GetObject()).AnchoredPosition();
    }
};

TEST_F(HudTest, AMoveThatIsReplacedStopsWhereItIsAndGivesBackItsFullRate) {
    auto& element = Add<TweenedHUDElement>("Sliding");
    element.disabledLocation = {0, 200};
    game.Wait(1);
    // Other parts may hold requests of their own, so the checks count from here.
    const int requestsBefore = SettingsManager::FullIntervalRequests();

    bool outFinished = false, inFinished = false;
    element.MoveToPosition(false, [&] { outFinished = true; });
    EXPECT_EQ(SettingsManager::FullIntervalRequests(), requestsBefore + 1);
    game.Wait(0.1);
    const Vec2 stopped = Where(element);
    EXPECT_GT(stopped.y, 0);
    EXPECT_LT(stopped.y, 200);

    element.MoveToPosition(true, [&] { inFinished = true; });
    // The replaced move has given its request back and the new one has taken its own, so the sum
    // is unchanged.
    EXPECT_EQ(SettingsManager::FullIntervalRequests(), requestsBefore + 1) << "one request for each running move";
    game.Wait(1);
    EXPECT_EQ(Where(element), Vec2(0, 0));
    // The replaced move does not call back, even after the time it would have needed.
    EXPECT_FALSE(outFinished);
    EXPECT_TRUE(inFinished);
    EXPECT_EQ(SettingsManager::FullIntervalRequests(), requestsBefore);
}

TEST_F(HudTest, ADelayedToggleWinsOverOneMadeInTheSameFrame) {
    HUD& hud = *HUD::Instance();
    const auto topRight = [&] { return hud.TopRight->GetRect()->AnchoredPosition().x; };
    hud.ToggleParentHUD(false);
    game.Wait(1);
    const float out = topRight();
    ASSERT_GT(out, 0);

    // Both from within one frame, as a view that opens and closes at once makes them.
    CoroutineManager::RunNextFrame([&hud] {
        // The delayed call is made first, so the one that wins in the end is not the last one
        // made.
        hud.ToggleParentHUD(false, true);
        hud.ToggleParentHUD(true, false);
    });
    game.Frame();
    game.Frame();
    EXPECT_LT(topRight(), out) << "the call without delay slides in at once";
    game.Wait(1);
    EXPECT_EQ(topRight(), out) << "and the delayed one sends it out again";
}

TEST_F(HudTest, TheOrientationIsReportedAtTheNextPollAndOnlyWhenItChanged) {
    std::vector<ScreenOrientation> reported;
    // Serves only as the owner of the listener; its circling plays no part.
    auto& watcher = Add<CircularMotion>("Listener");
    ExecuteOnOrientationChangeSystem::Instance()->OnScreenOrientationChanged.AddListener(
        &watcher, [&](bool hasNotch, ScreenOrientation orientation) {
            EXPECT_FALSE(hasNotch);
            reported.push_back(orientation);
        });
    const Vec2 portrait = game.options.size;
    const Vec2 landscape(portrait.y, portrait.x);

    game.Resize(landscape, 0);
    EXPECT_TRUE(reported.empty());
    game.Wait(2.1);
    EXPECT_THAT(reported, testing::ElementsAre(ScreenOrientation::LandscapeLeft));

    // Turned and back between two polls.
    game.Resize(portrait, 0);
    game.Resize(landscape, 0);
    // Time for two polls, both of which find the landscape that was already reported.
    game.Wait(4.1);
    EXPECT_EQ(reported.size(), 1u);

    // Hidden, it looks at nothing; shown again, it takes up its poll.
    SceneObject& system = ExecuteOnOrientationChangeSystem::Instance()->GetObject();
    system.SetActive(false);
    game.Resize(portrait, 0);
    game.Wait(2.1);
    EXPECT_EQ(reported.size(), 1u);
    system.SetActive(true);
    game.Wait(2.1);
    // The turn to portrait made while hidden is not lost: the first poll afterwards still sees a
    // change from the last report.
    EXPECT_THAT(reported, testing::ElementsAre(ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait));
}

TEST_F(HudTest, ObjectsFollowTheLevelOfNewGamePlus) {
    auto& rebirth = Add<SetStateBasedOnRebirth>("Rebirth");
    SceneObject &shown = Add<CircularMotion>("Shown").GetObject(), &hidden = Add<CircularMotion>("Hidden").GetObject();
    rebirth.enableWhenActive = {shown};
    rebirth.disableWhenActive = {hidden};
    // Level 0 shows the first list and hides the second; level 1 does the reverse.
    for (const auto& [level, active] : {std::pair{0, true}, {1, false}}) {
        Castle::Instance()->NewGamePlusLevel = level;
        rebirth.PerformRebirthActions();
        EXPECT_EQ(shown.IsActiveSelf(), active) << level;
        EXPECT_EQ(hidden.IsActiveSelf(), !active) << level;
    }
    Castle::Instance()->NewGamePlusLevel = 0;
}

TEST_F(HudTest, ADecorationCirclesBackwardsWhenInverse) {
    auto& decoration = Add<CircularMotion>("Decoration");
    decoration.radius = 10;
    decoration.inverse = true;
    // Switching it off and on starts the motion afresh with the radius and direction just set.
    decoration.SetActive(false);
    decoration.SetActive(true);
    game.Wait(std::numbers::pi / 2);
    // A quarter turn backwards from angle 0 ends at 10 * cos(-pi/2) = 0 and 10 * sin(-pi/2) = -10;
    // forwards, y would be +10.
    EXPECT_NEAR(Where(decoration).x, 0, 0.5);
    EXPECT_NEAR(Where(decoration).y, -10, 0.5);
}

}  // namespace
}  // namespace tolvane

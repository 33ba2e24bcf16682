/*
 * Plays the tutorial by tapping what its arrows point at, and checks where that leads.
 * FollowArrows does the playing: each turn it surveys the controls on screen, lets NextTap choose
 * one, taps it and waits a second, until the wanted step or the end. The tests around it restart
 * the game, skip steps or build early, then look at the current step and at which HUD buttons can
 * be tapped. The count of sent parties outlasts a single FollowArrows call, so a test that begins
 * a second new game must reset it.
 */
#include <set>

#include "buildings/tavern/tavern.h"
#include "core/startup/game_initializer.h"
#include "drive/screen_survey.h"
#include "engine/render/renderer.h"
#include "heroes/hero/hero_factory.h"
#include "play/game_test.h"
#include "quests/log/quest_hud.h"
#include "quests/quest/quest_manager.h"
#include "quests/tutorial/tutorial_manager.h"
#include "ui/hud/hud.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

using drive::ControlInfo;

// The game isn't running yet when a test body begins, so a test can set the screen size or clear
// the disk before it calls game.Start.
class TutorialTest : public UnstartedGameTest {
protected:
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    // The two kinds of arrow are judged differently: one in the world counts when its sprite's
    // alpha is exactly 1, one on the HUD when it is active in the scene.
    static bool ShowsAnArrow() {
        const auto opaque = [](SceneObject* arrow) { return arrow->GetInChildren<SpriteRenderer>()->color.a == 1; };
        const auto shown = [](SceneObject* arrow) { return arrow->IsActiveInScene(); };
        return std::ranges::any_of(Tutorial().CurrentWorldArrows(), opaque) ||
               std::ranges::any_of(Tutorial().CurrentHudArrows(), shown);
    }

    /// What a newcomer taps next: what an arrow points at, or else the obvious thing in the window that has opened.
    static const ControlInfo* NextTap(const std::vector<ControlInfo>& controls) {
        // Returns a pointer into the surveyed controls, or null if none fits, so the result is
        // good only as long as that vector is.
        const auto first = [&controls](auto fits) -> const ControlInfo* {
            const auto found = std::ranges::find_if(controls, [&](const ControlInfo& control) {
                return control.reach == drive::Reach::Tappable && fits(control);
            });
            return found != controls.end() ? &*found : nullptr;
        };
        // A control belongs to an arrow if it lies under the arrow's parent. Controls whose names
        // start with "Locate" are passed over even there.
        const auto under = [&](const std::vector<Handle<SceneObject>>& arrows) {
            return first([&](const ControlInfo& control) {
                return std::ranges::any_of(arrows, [&](SceneObject* arrow) {
                    return control.object->IsUnder(*arrow->Parent()) && !control.object->Name().starts_with("Locate");
                });
            });
        };
        // The order is the priority: HUD arrows, then the listed names in their order, then a
        // hero, and world arrows last. An open window is thus dealt with before the map behind it.
        if (const ControlInfo* pointed = under(Tutorial().CurrentHudArrows())) return pointed;
        for (const char* name : {"Continue", "Recruit", "RecruitTab", "SendHeroes", "Attack"}) {
            const auto named = [name](const ControlInfo& control) {
                return control.enabled && control.object->Name() == name;
            };
            if (const ControlInfo* obvious = first(named)) return obvious;
        }
        // Finds a hero who isn't chosen yet: "Hero:Tom" is passed over once there is a control
        // "Selected:Tom", so repeated turns pick different heroes.
        const ControlInfo* hero = first([&controls](const ControlInfo& control) {
            const std::string& name = control.object->Name();
            return name.starts_with("Hero:") && !drive::FindControl(controls, "Selected:" + name.substr(5));
        });
        if (hero) return hero;
        return under(Tutorial().CurrentWorldArrows());
    }

    /// Plays until the tutorial is over, or shows that step. Returns the steps that it saw.
    std::set<int> FollowArrows(int untilStep = -1) {
        std::set<int> seen;
        // The default of -1 is meant to match no step. The cap of 300 turns ends a run that is
        // stuck, but doesn't fail it, so a caller must check for itself where the tutorial stands.
        for (int turn = 0; turn < 300 && Tutorial().IsActive() && Tutorial().CurrentStep() != untilStep; ++turn) {
            // Step 0 is left out. As a set, the result is sorted and free of duplicates, so it
            // tells which steps were seen, not in what order.
            if (Tutorial().CurrentStep() != 0) seen.insert(Tutorial().CurrentStep());
            const std::vector<ControlInfo> controls = drive::SurveyControls();
            const ControlInfo* next = NextTap(controls);
            // In step 5 nothing more is tapped once SendHeroes has been, so the remaining turns
            // there just let time pass.
            const bool tap = next && next->enabled && (Tutorial().CurrentStep() != 5 || sent_ < 1);
            if (tap) {
                if (next->object->Name() == "SendHeroes") ++sent_;
                game.Tap(next->tapPoint);
            }
            game.Wait(1);
        }
        return seen;
    }

    int sent_ = 0;
};

TEST_F(TutorialTest, TheArrowsLeadThroughAllEightStepsInBothOrientations) {
    for (const Vec2 size : {Vec2(540, 1170), Vec2(1280, 720)}) {
        SCOPED_TRACE(size.x);
        // Without an empty disk and a zero count, the second orientation would carry on from what
        // the first one left behind.
        disk.contents.clear();
        sent_ = 0;
        game.options.size = size;
        game.Start();
        game.Wait(1);
        EXPECT_FALSE(HUD::Instance()->BuildButton->IsActiveInScene());

        EXPECT_THAT(FollowArrows(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
        ASSERT_FALSE(Tutorial().IsActive());
        EXPECT_TRUE(Tutorial().CurrentHudArrows().empty());
        EXPECT_EQ(QuestHUD::Instance()->TrackedQuest()->ID, QuestID::Quest2Main);
        game.Tap("Close");
        for (const char* control : {"Build", "Heroes", "Quests", "Settings", "TrackedQuest"}) {
            EXPECT_TRUE(game.CanTap(control)) << control;
        }
        game.Kill();
    }
}

TEST_F(TutorialTest, ARestartAtAnyStepResumesThere) {
    game.Start();
    // Each pass plays on from the game that the last restart loaded, so a step that resumes but
    // can't be finished fails the next pass.
    for (int step = 1; step <= 8; ++step) {
        game.Wait(1);
        FollowArrows(step);
        ASSERT_EQ(Tutorial().CurrentStep(), step);
        game.Restart();
        game.Wait(1);
        ASSERT_EQ(Tutorial().CurrentStep(), step);
        EXPECT_TRUE(Tutorial().TutorialMessage->IsActiveInScene()) << step;
        EXPECT_TRUE(ShowsAnArrow()) << step;
    }
    FollowArrows();
    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(Tutorial().IsActive());
    EXPECT_TRUE(game.CanTap("Quests"));
}

TEST_F(TutorialTest, TheHudComesBackWhenTheStepsThatShowItAreSkipped) {
    game.Start();
    game.Wait(1);
    // As a rebirth leaves them.
    Tavern::Instance()->SetBuildingLevel(1);
    for (const HeroID id : {HeroID::Xin, HeroID::Tom}) {
        Castle::Instance()->AddRecruitedHero(HeroFactory::CreateHero(id, true));
    }
    FollowArrows(5);
    LocationManager::Instance()->DeselectLocation();
    game.GoTo("Castle");
    for (const char* button : {"Settings", "Build"}) EXPECT_TRUE(game.CanTap(button)) << button;
}

TEST_F(TutorialTest, BuildingTheTavernEarlyOnlySkipsItsStep) {
    game.Start();
    game.Wait(1);
    FollowArrows(2);
    game.Restart();
    game.Wait(1);
    // Pays for a tavern that is then built by hand, ahead of the arrows.
    Castle::Instance()->Resources.Deposit({ResourceType::Wood, 100}, true);
    game.Tap("Build");
    game.Tap("Build:Tavern");

    FollowArrows(4);
    ASSERT_EQ(Tutorial().CurrentStep(), 4);
    EXPECT_TRUE(game.CanTap("Heroes"));
    // The set begins empty at each call, so a fall back to a step before 4 would show up here.
    EXPECT_THAT(FollowArrows(), testing::ElementsAre(4, 5, 6, 7, 8));
    EXPECT_FALSE(Tutorial().IsActive());
}

TEST_F(TutorialTest, ALaterPlayThroughHasNoTutorial) {
    game.Start();
    ASSERT_TRUE(GameInitializer::Instance()->RestartAtLevel(1));
    game.Wait(3);
    EXPECT_FALSE(Tutorial().IsActive());
    EXPECT_TRUE(game.CanTap("Quests"));
}

}  // namespace
}  // namespace tolvane

/*
 * Plays through popups and messages in a running game, with the clock moved on by hand between
 * taps, as most rules here are about time: a lock, a first second that ignores input, a message's
 * lifetime. Popups are held by Handle, which turns false once they are gone. The tests also watch
 * what popups do to others: the map's blocking count, the HUD and the view stack.
 */
#include "core/foundation/prefab_manager.h"
#include "engine/render/camera.h"
#include "play/game_test.h"
#include "ui/hud/hud.h"
#include "ui/messages/message_handler.h"
#include "ui/navigation/view_stack.h"
#include "ui/popups/effect_popup.h"
#include "ui/popups/info_popup.h"
#include "ui/popups/input_field_confirmation_popup.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"

namespace tolvane {
namespace {

using PopupTest = GameTest;
using MessageTest = GameTest;

TEST_F(PopupTest, AConfirmationIsLockedAtFirstAndAnswersOnce) {
    std::vector<bool> answers;
    const auto record = [&](bool answer) { answers.push_back(answer); };

    // Locked for 2 seconds: the tap after one second records nothing, the same tap a second later
    // records true.
    ConfirmationPopup::Spawn("?", record, 2);
    game.Wait(1);
    game.Tap("OK");
    EXPECT_THAT(answers, testing::IsEmpty());
    game.Wait(1);
    game.Tap("OK");

    ConfirmationPopup* second = ConfirmationPopup::Spawn("?", record);
    // Closing counts as a refusal and records false. The Confirm() after it must add nothing, so
    // the list ends as true, false.
    second->Close();
    second->Confirm();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(PopupTest, TypedAndPastedTextFollowTheSameRules) {
    std::string entered;
    InputFieldConfirmationPopup::Spawn("?", "code", InputContentType::Standard, CharacterValidation::Alphanumeric,
                                       InputCharacterValidation::ToUpper, 6,
                                       [&](const std::string& text) { entered = text; });
    game.Wait(0.5);
    game.Tap("Input");
    game.Type("a-1");
    // Typing has left "A1", as the dash is refused. Of the pasted text the space, the line break
    // and the euro sign fall away, and the limit of 6 leaves room for four letters: "A1" + "BCDE".
    game.device.clipboard = "b c\nd€efgh";
    game.Tap("Paste");
    game.Tap("OK");
    EXPECT_EQ(entered, "A1BCDE");
}

TEST_F(PopupTest, ANoticeHoldsTheMapAndIgnoresTheFirstSecond) {
    const Handle<InfoPopup> popup = InfoPopup::Spawn("!");
    // Falls within the first second, so the notice stays and goes on blocking the map.
    game.Back();
    ASSERT_TRUE(popup);
    EXPECT_EQ(PanAndZoom::Instance()->BlockingUICount, 1);

    game.Wait(1);
    game.Tap(game.options.size / 2.0f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(PanAndZoom::Instance()->BlockingUICount, 0);
}

TEST_F(PopupTest, ARewardHidesTheHudUntilItIsDismissedEvenOverAView) {
    game.Wait(3);
    HUD& hud = *HUD::Instance();
    const auto hudIsIn = [&] { return hud.TopRight->GetRect()->AnchoredPosition() == Vec2(0); };
    ASSERT_TRUE(hudIsIn());
    // With nothing open, Back opens a view, which the reward then covers.
    game.Back();
    ASSERT_TRUE(ViewStack::Instance()->ShowingView());

    ViewStack& stack = *ViewStack::Instance();
    const Handle<EffectPopup> reward =
        PrefabManager::Instance()->SpawnPrefab<EffectPopup>(PrefabID::EffectPopup, &stack.GetObject());
    reward->Init(nullptr, "Reward", PrefabID::BuyFX);
    game.Wait(0.5);
    game.Back();
    ASSERT_TRUE(reward) << "The first second ignores the back button";
    EXPECT_FALSE(hudIsIn());
    // Now 1.1 seconds after Init, past the time in which Back is ignored.
    game.Wait(0.6);
    game.Back();
    EXPECT_FALSE(reward);
    game.Wait(1);
    EXPECT_TRUE(hudIsIn());
    EXPECT_TRUE(stack.ShowingView()) << "Only the reward was dismissed";
}

TEST_F(MessageTest, AnAreaShowsThreeAtATimeAndTheMagnifierMakesRoomEarly) {
    game.Wait(10);
    Location& mill = LocationManager::Instance()->GetLocation(LocationID::SawMill1);
    // The object given here is where the magnifier takes the camera.
    MessageHandler::ShowMessage("first", MessageType::Normal, MessageLocation::TopLeft, 7, &mill.GetObject());
    for (const char* text : {"second", "third", "fourth", "fifth"}) {
        MessageHandler::ShowMessage(text, MessageType::Warning, MessageLocation::TopLeft, 7);
    }
    // Has an area of its own, so it shows at once although three messages fill the other.
    MessageHandler::ShowMessage("middle", MessageType::Error, MessageLocation::UpperMiddle, 3);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("third") && game.Shows("middle"));
    EXPECT_FALSE(game.Shows("fourth"));

    // Following "first" also dismisses it, before its 7 seconds are over. That frees one place, so
    // "fourth" moves up and "fifth" goes on waiting.
    game.Tap("Magnifier", 1.5);
    EXPECT_LT(glm::distance(Camera::Main()->View().Center(), mill.GetMainSpriteBoundsCenter()), 0.1f);
    EXPECT_TRUE(game.Shows("fourth"));
    EXPECT_FALSE(game.Shows("first") || game.Shows("fifth"));

    // "second" has now had at least 1 + 6.5 seconds, more than its 7, and makes room for "fifth".
    game.Wait(6.5);
    EXPECT_TRUE(game.Shows("fifth"));
    EXPECT_FALSE(game.Shows("second"));
}

}  // namespace
}  // namespace tolvane

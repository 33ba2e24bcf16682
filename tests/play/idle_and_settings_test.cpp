/*
 * Checks what the player finds after an absence and what the settings window does. The first group
 * leaves the game through `Away` or `Restart`, both given in seconds, and looks at the welcome
 * report, the wood earned and the timers. The second group changes preferences, redeems gift codes
 * and opens the window's pages, often restarting in between to see what was saved.
 */
#include "core/loading/loading_screen.h"
#include "core/settings/redeem.h"
#include "core/settings/settings_manager.h"
#include "core/settings/settings_view.h"
#include "core/time/tick_timer.h"
#include "core/time/time_span_extensions.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/controls.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "engine/scene/services.h"
#include "heroes/items/potion_type.h"
#include "play/game_test.h"
#include "services/chests/chest_roulette.h"
#include "ui/hud/hud.h"
#include "ui/navigation/view_stack.h"
#include "world/gathering/resource_location.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

std::int64_t Balance(ResourceType type) {
    return Castle::Instance()->Resources[type].Balance();
}

class IdleReportTest : public GameTest {
protected:
    // The language has to be set before the start, because the tests look for English text. The
    // saw mill is put to work so that an absence earns wood.
    void SetUp() override {
        game.options.launch.language = "English";
        game.Start();
        dynamic_cast<ResourceLocation&>(LocationManager::Instance()->GetLocation(LocationID::SawMill1)).Exploit();
    }

    bool ShowsReport() { return game.Shows("Welcome back!"); }
    // Returns the difference in balance, which includes the one second of play after the absence.
    std::int64_t WoodGainedBy(const std::function<void()>& absence) {
        const std::int64_t before = Balance(ResourceType::Wood);
        absence();
        game.Wait(1);
        return Balance(ResourceType::Wood) - before;
    }
};

TEST_F(IdleReportTest, OpensAfterMoreThanTwoMinutesAndClosesByTapOrBack) {
    // Exactly 120 seconds earn wood but are still too short for a report; 180 seconds open it.
    EXPECT_GT(WoodGainedBy([&] { game.Away(120); }), 0);
    EXPECT_FALSE(ShowsReport());

    WoodGainedBy([&] { game.Away(180); });
    EXPECT_TRUE(game.Shows("away for 3m 0s"));
    game.Tap(Vec2(270, 585));
    EXPECT_FALSE(ShowsReport());

    // Thirty hours are far beyond the limit, so the report has to mention it.
    game.Restart(30 * 3600);
    EXPECT_TRUE(game.Shows("limit of 2 hours"));
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(ShowsReport());
    EXPECT_TRUE(game.CanTap("Castle"));
}

TEST_F(IdleReportTest, ASpinningRouletteKeepsTheReportAwayButNotTheWood) {
    ViewStack::Instance()->OpenMenu(ChestRoulette::Instance()->GetObject());
    EXPECT_GT(WoodGainedBy([&] { game.Away(600); }), 0);
    EXPECT_FALSE(ShowsReport());
}

TEST_F(IdleReportTest, TheCoverIsOpaqueAtOnceAndGoneHalfASecondAfterItsFade) {
    // The cover is shown again halfway through a fade of 0.2 seconds, and must be fully opaque
    // without waiting for a frame.
    LoadingScreen& cover = *LoadingScreen::ScreenInstance();
    cover.Hide(0.2f);
    game.Wait(0.1);
    cover.Show();
    EXPECT_EQ(cover.backgrounds.at(0)->color.a, 1);
    cover.Hide(0.2f);
    // The cover should go 0.2 + 0.5 = 0.7 seconds after `Hide`. It is therefore still active at
    // 0.6 and gone at 0.8.
    game.Wait(0.6);
    EXPECT_TRUE(cover.IsActiveInScene());
    game.Wait(0.2);
    EXPECT_FALSE(cover.IsActiveInScene());
}

TEST_F(IdleReportTest, EachAbsenceIsReplayedOnceAndWhole) {
    TickTimer timer(10);
    timer.SubscribeToIdleEvents();
    // The 30 hours count in full, although the report speaks of a limit of 2 hours. A clock set
    // back by 500 seconds adds nothing, so the total is 108000 + 5 seconds.
    for (double seconds : {30 * 3600, 5, -500}) game.Away(seconds);
    EXPECT_NEAR(timer.SecondsElapsed(), 30 * 3600 + 5, 0.01);
}

TEST_F(IdleReportTest, QuittingWhilePausedKeepsTheTimeSinceThePause) {
    Runtime::Get().SetPaused(true);
    EXPECT_EQ(game.notifications.Pending().at(666).title, "Tolvane");
    // The absence starts at the pause and not at the quit: 3600 + 1800 seconds make the 1h 30m
    // shown below.
    game.clock.Advance(TimeSpan::FromHours(1));
    game.Restart(1800);
    EXPECT_TRUE(game.Shows("away for 1h 30m"));
}

TEST_F(IdleReportTest, DurationsShowTheirTwoLargestUnits) {
    // In the first case the 300 seconds are lost because minutes are only the third unit after
    // days. `hideZero` turns "5m 0s" into "5m", but a duration of zero still shows one unit.
    const struct {
        double seconds;
        bool milliseconds, hideZero;
        const char* text;
    } cases[] = {{2 * 86400 + 300, false, false, "2d"}, {300, false, false, "5m 0s"}, {300, false, true, "5m"},
                 {1.25, true, true, "1s 250ms"},        {0, false, false, "0s"},      {0, true, false, "0ms"}};
    for (const auto& [seconds, milliseconds, hideZero, text] : cases) {
        EXPECT_EQ(TimeSpanExtensions::ToTwoUnitString(TimeSpan::FromSeconds(seconds), milliseconds, false, hideZero),
                  text);
    }
    // This other format is not cut to two units and keeps the zero in the middle.
    EXPECT_EQ(TimeSpanExtensions::ToTranslatedString(TimeSpan::FromSeconds(3603)), "1h 0m 3s");
}

// The tutorial hides the settings button at first, so these open the window with the back button.
using SettingsTest = GameTest;

TEST_F(SettingsTest, PreferencesAreKeptWhenTheWindowCloses) {
    game.Back();
    // Tapping a slider sets it to the point touched, here its middle, hence the value of about 0.5
    // expected below.
    for (const char* control : {"Music", "Graphics", "SFXVolume"}) game.Tap(control);
    game.Back();
    game.Kill();

    game.Start();
    EXPECT_EQ(Service<AudioMixer>().GetFloat("Music Volume"), -80);
    // Half volume is 20 * log10(0.5), about -6 decibels.
    EXPECT_NEAR(*Service<AudioMixer>().GetFloat("SFX Volume"), -6, 0.2);
    EXPECT_EQ(Screen::Get().targetFrameRate, 30);
    game.Back();
    const SettingsView& view = *SettingsView::Instance();
    EXPECT_FALSE(view.musicToggle->IsOn());
    // Switching the music off mutes the mixer but must leave the slider where it was.
    EXPECT_EQ(view.musicSlider->Value(), 1);
    EXPECT_NEAR(view.sfxSlider->Value(), 0.5, 0.01);
}

TEST_F(SettingsTest, AGiftCodePaysOnce) {
    for (const char* code : {"80613", "80613", "12345"}) {
        game.Back();
        game.Tap("Redeem");
        game.Tap("Input");
        game.Type(code);
        game.Tap("OK");
        // Restarting after each code makes the second attempt meet the saved record of the first,
        // not just the one in memory.
        game.Restart();
    }
    // A new game has 100 gold and the code adds 200. Paying it twice would give 500.
    EXPECT_EQ(Balance(ResourceType::Gold), 300);
    EXPECT_EQ(Castle::Instance()->CountPotions(PotionType::InstantHeal), 2);
}

TEST_F(SettingsTest, AServersAnswerToACodeIsPaidAndExplained) {
    using enum RedeemType;
    // An empty `redeem` stands for a code that the server rejected. In the last row the failed
    // connection must win over the gift that is filled in, and the type 9 is none that the game
    // knows.
    const struct {
        bool responded;
        Optional<Redeem> redeem;
        const char* message;
    } answers[] = {
        {true, Redeem{GOLD, 1}, "You received"},
        {true, Redeem{FRAGMENTS, 2}, "You received"},
        {true, Redeem{WOOD, 3}, "You received"},
        {true, Redeem{STONE, 4}, "You received"},
        {true, Redeem{ITEM, 104}, "You received Leather Vest"},
        {true, Redeem{RedeemType{9}, 50}, "does not know that gift"},
        {true, {}, "not valid"},
        {false, Redeem{GOLD, 50}, "Could not connect"},
    };
    game.options.launch.language = "English";
    game.Restart();
    for (const auto& [responded, redeem, message] : answers) {
        LoadingPopup::PopupInstance()->Show();
        HandleRedeemResponse(responded, redeem);
        game.Wait(1.5);
        EXPECT_TRUE(game.Shows(message)) << message;
        game.Tap("InfoPopup");
    }
    // An item that does not exist gives no popup, and the inventory count below shows that it
    // gives no item either.
    HandleRedeemResponse(true, Redeem{ITEM, 9999});
    game.Wait(1.5);
    EXPECT_FALSE(game.CanTap("InfoPopup"));

    // Each sum is the starting balance plus the one valid gift of that kind. Had the failed
    // connection paid out, the gold would be 151.
    EXPECT_EQ(Balance(ResourceType::Gold), 100 + 1);
    EXPECT_EQ(Balance(ResourceType::Fragment), 30 + 2);
    EXPECT_EQ(Balance(ResourceType::Wood), 2 + 3);
    EXPECT_EQ(Balance(ResourceType::Stone), 4);
    EXPECT_EQ(Castle::Instance()->ItemInventory.size(), 1);
}

TEST_F(SettingsTest, BackClosesThePrivacyPolicyBeforeTheWindow) {
    // This test opens the window by its button, so the button must be made visible first.
    HUD::Instance()->ToggleSettingsButton(true);
    game.Wait(1);
    game.Tap("Settings");
    game.Tap("PrivacyPolicy");
    // The open policy covers the window, so "Credits" is out of reach until the first step back.
    EXPECT_FALSE(game.CanTap("Credits"));
    game.Back();
    EXPECT_TRUE(game.CanTap("Credits"));
    game.Back();
    EXPECT_FALSE(game.CanTap("Credits"));
}

TEST_F(SettingsTest, TheCreditsReadTheSameInEveryLanguage) {
    game.options.launch.language = "English";
    game.Restart();
    game.Back();
    game.Tap("Credits");
    // The heading stays Chinese even with the game set to English.
    EXPECT_TRUE(game.Shows("音乐:"));
    EXPECT_FALSE(game.Shows("Music:"));
}

}  // namespace
}  // namespace tolvane

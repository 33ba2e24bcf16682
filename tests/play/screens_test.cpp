/*
 * Tours the running game once for each player, who is a language with a set of window sizes, and
 * expects no layout faults at any of those sizes and no logged errors at any stop. A second test
 * feeds the same fault finder a screen broken on purpose, since an empty result from the tour
 * proves little unless the finder can see faults.
 */
#include <ranges>

#include "drive/tour/screen_faults.h"
#include "drive/tour/tour.h"
#include "engine/scene/runtime.h"
#include "play/game_test.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

using testing::IsEmpty;

struct Player {
    std::string name;
    std::string language;
    /// The screens are opened at the first, and judged at each.
    std::vector<Vec2> sizes;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName makes the test's name from
// what it prints. Names must therefore be unique in the suite and hold only letters, digits or
// underscores.
void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

const std::vector<Vec2> Upright{{360, 640}, {540, 1170}, {1080, 2340}}, Sideways{{1280, 720}};

class ScreensTest : public UnstartedGameTest, public testing::WithParamInterface<Player> {};

// A missing picture, clip or term is logged as an error.
TEST_P(ScreensTest, EveryScreenFitsAndLacksNothing) {
    const Player& player = GetParam();
    game.options.launch.language = player.language;
    game.options.size = player.sizes.front();
    game.Start();

    const auto missed = drive::TakeTour(game, [&](std::string_view stop, const SceneObject& front) {
        // Going backwards ends on the front size, so the tour moves on in the size it started
        // with: Upright runs 1080, 540, then 360 wide.
        for (const Vec2 size : player.sizes | std::views::reverse) {
            game.Resize(size, 0);
            EXPECT_THAT(drive::FindScreenFaults(front), IsEmpty()) << stop << " at " << size.x << 'x' << size.y;
        }
        game.Draw();
        EXPECT_THAT(game.TakeErrors(), IsEmpty()) << stop;
    });
    // A stop left out would otherwise pass unnoticed, its checks having never run.
    EXPECT_THAT(missed, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tour, ScreensTest,
                         testing::Values(Player{"ChineseUpright", "SimplifiedChinese", Upright},
                                         Player{"ChineseSideways", "SimplifiedChinese", Sideways},
                                         Player{"EnglishUpright", "English", Upright},
                                         Player{"EnglishSideways", "English", Sideways}),
                         testing::PrintToStringParamName());

using ScreenFaultsTest = GameTest;

// The match is exact, so a surplus report fails too. "Buried" earns two, as "Lid" comes later at
// the same place.
TEST_F(ScreenFaultsTest, EveryKindOfFaultIsFound) {
    const auto button = [](std::string name, float y) {
        return PushButton(std::move(name), theme::Bare).Size(100).Offset(0, y);
    };
    const SceneObject& screen = Spawn(
        [&]() -> SceneObject& {
            // clang-format off
        return ScreenCanvas("Faulty", 900, {
            Label(theme::Number, "Squeezed").Size(40).Offset(0, 500),
            Label(theme::Number, "Tiny").Scale(0.5f).Offset(0, 400),
            Label(theme::Number, "Under").Offset(0, 300),
            Label(theme::Number, "Over").Offset(0, 300),
            Label(theme::Number, "Astray").Offset(360, 200),
            button("Small", 100).Size(60),
            button("Buried", -100),
            button("Lid", -100),
            Stack({button("Jutting", 0)}).Size(50).Offset(0, -300),
            button("Gone", -2000),
        });
            // clang-format on
        },
        nullptr);
    game.Frame();
    EXPECT_THAT(
        drive::FindScreenFaults(screen),
        testing::UnorderedElementsAre("\"Squeezed\" is clipped", "\"Tiny\" is too small", "\"Over\" overlaps \"Under\"",
                                      "\"Astray\" is off screen", "Small is too small", "Buried is covered",
                                      "Buried overlaps Lid", "Jutting overflows its place", "Gone is off screen"));
}

}  // namespace
}  // namespace tolvane

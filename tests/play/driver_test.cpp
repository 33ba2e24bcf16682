/*
 * Sends text commands to the console of a running game and checks the JSON it answers. The tests
 * cover taps by name, by path and by position, refused commands, logged errors, a failed start,
 * trial battles and the repeatability of a run. They share the game that the fixture has started;
 * two of them kill it first, one to start it again with a bad data folder and one to play in
 * drivers of its own.
 */
#include <nlohmann/json.hpp>

#include "drive/console.h"
#include "engine/canvas/builder.h"
#include "engine/math/random.h"
#include "play/game_test.h"

namespace tolvane {
namespace {

using namespace layout;
using drive::Json;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
    Json Run(std::string_view line) { return Json::parse(console.Run(line)); }

    /// A button that notes its taps in `tapped`.
    Widget<Button> Probe(const std::string& name, const std::string& note) {
        // `note` is captured by value because the listener runs long after this call has returned.
        return PushButton(name, {}).Size(200, 100).Do(
            [&](Button& button) { button.OnClick.AddListener(&button, [this, note] { tapped.push_back(note); }); });
    }

    void Show(const std::function<Node()>& content) {
        Spawn([&]() -> SceneObject& { return ScreenCanvas("Probes", 1000, {content()}); }, nullptr);
        game.Frame();
    }

    drive::Console console{game};
    std::vector<std::string> tapped;
};

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldReach) {
    Show([&] {
        return Column({
            Row({Probe("Twin", "left")}).Name("Left"),
            Row({Probe("Twin", "right")}).Name("Right"),
            Probe("Hidden", "hidden").Hidden(),
            Probe("Outside", "outside").Offset(2000, 0),
            Stack({Probe("Under", "under"), Stack().Size(240, 140).BlocksPointer()}),
            VerticalScroll(Column({Stack().Size(200, 900), Probe("Last", "last")})).Height(300),
        });
    });
    // Each pair is a tap target and a part of the expected refusal. "Probes/Twin" matches the
    // twins in both rows, while "Right/Twin" below names one. "Last" sits under a filler 900 high
    // in a view 300 high, so it is refused until it has been scrolled to.
    const std::pair<const char*, const char*> refusals[] = {
        {"Hidden", "Nothing is named"}, {"Outside", "OffScreen"},     {"Under", "Covered"},
        {"Last", "ScrolledAway"},       {"Probes/Twin", "fits both"}, {"BossArea8", "off screen"},
        {"5000 10", "off screen"},
    };
    for (const auto& [name, why] : refusals) {
        // A missing "why" reads as an empty string, so a tap that wrongly succeeds fails the match
        // instead of throwing.
        EXPECT_THAT(Run(std::string("tap ") + name).value("why", ""), HasSubstr(why)) << name;
    }
    for (const char* line : {"tap Right/Twin", "scroll Last", "tap Last"}) EXPECT_EQ(Run(line)["ok"], true) << line;
    const Json screen = Run("ui");
    // The left twin is tapped by position: 5 units in from the corner that "ui" reports for it.
    for (const Json& control : screen["controls"]) {
        const Json& rect = control["rect"];
        if (control["name"] == "Left/Twin") game.Tap(Vec2(rect[0].get<int>() + 5, rect[1].get<int>() + 5));
    }
    // The refused taps must have left no note, so just the three accepted ones appear, in order.
    EXPECT_THAT(tapped, ElementsAre("right", "last", "left"));
}

TEST_F(DriverTest, AnswersBadCommandsAndReportsEachErrorOnce) {
    // The last line is a byte that is not valid UTF-8. The answer to it must still be JSON that
    // `Run` can parse.
    for (const char* line : {"dance", "wait", "wait -1", "wait 1e99", "drag 1 2 3", "resize 0x0", "goto Nowhere",
                             "type hello", "state nothing", "screenshot", "screenshot /no/such/folder.png", "\xff"}) {
        EXPECT_EQ(Run(line)["ok"], false) << line;
    }
    Log::Error("Trouble");
    // The first answer hands the error over and the second must not repeat it. An error still held
    // by the driver would also fail `TearDown`.
    EXPECT_EQ(Run("wait 0")["errors"], Json({"Trouble"}));
    EXPECT_EQ(Run("wait 0")["errors"], Json::array());
}

TEST_F(DriverTest, SaysWhyTheGameDoesNotStart) {
    game.Kill();
    game.options.launch.dataFolder = "/no/such/data";
    const Json answer = Json::parse(console.Start().value());
    EXPECT_EQ(answer["ok"], false);
    EXPECT_THAT(answer.value("why", ""), HasSubstr("/no/such/data"));
    EXPECT_FALSE(answer["errors"].empty());
}

TEST_F(DriverTest, TrialBattlesStartAfreshEachTimeAndChangeNothing) {
    const Json before = Run("state");
    // This is a copy of the shared generator, so a battle that drew from the shared one would make
    // the comparison at the end fail.
    const Random dice = Random::Shared();

    // The sides are so unequal that chance cannot matter, which allows exact rates of 1 and 0.
    const Json rout = Run("battle 50 Xaphan:30,Ren:30 TinyGoblin:1");
    EXPECT_EQ(rout["win_rate"], 1);
    EXPECT_GE(rout["mean_entries"], 1);
    const Json massacre = Run("battle 50 Tom:1 Bandit:2,BigDragon:1");
    EXPECT_EQ(massacre["win_rate"], 0);
    EXPECT_EQ(massacre["mean_hero_health"], 0);
    EXPECT_GE(massacre["mean_entries"], 2);
    for (const char* line : {"battle 0 Xin:1 Bandit:1", "battle 1 Xin:999 Bandit:1", "battle 1 Xin:1 Nobody:1"}) {
        EXPECT_EQ(Run(line)["ok"], false) << line;
    }

    EXPECT_TRUE(Random::Shared() == dice);
    EXPECT_EQ(Run("state"), before);
}

TEST_F(DriverTest, TheSameSeedClockAndCommandsGiveTheSameRun) {
    game.Kill();
    // Each call has its own disk in memory, so the second run finds no save of the first.
    const auto play = [] {
        MemoryFiles home;
        drive::Driver driver(home);
        driver.Start();
        drive::Console commands(driver);
        const std::string answer = commands.Run("monkey 150");
        return answer + commands.Run("state") + commands.Run("ui");
    };
    const std::string first = play();
    // Without this check, two runs that failed in the same way would count as equal.
    EXPECT_THAT(first, testing::StartsWith(R"({"ok":true,"errors":[]})"));
    EXPECT_EQ(play(), first);
}

TEST_F(DriverTest, TheFirstScreenTakesFewDrawCalls) {
    // The lower bound keeps an empty frame from passing.
    EXPECT_THAT(game.Draw().batches.size(), testing::AllOf(testing::Gt(0u), testing::Le(30u)));
}

}  // namespace
}  // namespace tolvane

#include "build_settings.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/foundation/singleton.h"
#include "core/helpers/h.h"
#include "core/helpers/timed_lifetime.h"
#include "core/settings/settings_manager.h"
#include "core/time/tick_timer.h"
#include "core/time/time_span_extensions.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/services.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class SceneHelpersTest : public RuntimeTest {
protected:
    SceneHelpersTest() {
        SceneObject::Create("Host").Add<CoroutineManager>().RegisterStatic();
        SceneObject::Create("Prefabs").Add<PrefabManager>().RegisterStatic();
    }
};

TEST_F(SceneHelpersTest, CallbacksWaitTheirFramesAndDieWithTheHost) {
    std::vector<int> calls;
    for (int frames : {0, 2, 4}) CoroutineManager::RunInFrames(frames, [&calls, frames] { calls.push_back(frames); });
    Step();
    EXPECT_THAT(calls, ElementsAre(0));
    Step();
    EXPECT_THAT(calls, ElementsAre(0, 2));

    CoroutineManager::Instance()->GetObject().Destroy();
    Step(5);
    EXPECT_THAT(calls, ElementsAre(0, 2));
    EXPECT_ANY_THROW(CoroutineManager::RunNextFrame([] {}));
}

TEST_F(SceneHelpersTest, CopiesWithoutAParentShareAContainer) {
    PrefabManager& prefabs = *PrefabManager::Instance();
    prefabs.Add(PrefabID::Wagon, []() -> SceneObject& { return SceneObject::Create("Copy"); });
    SceneObject& root = prefabs.SpawnPrefabRoot(PrefabID::Wagon);
    EXPECT_FALSE(prefabs.AddToPrefabContainer(root, PrefabID::Wagon));

    SceneObject& first = prefabs.SpawnPrefab(PrefabID::Wagon);
    first.Parent()->SetPosition(Vec2(5, 5));
    SceneObject& second = prefabs.SpawnPrefab(PrefabID::Wagon, {1, 2, 0}, 0);
    EXPECT_EQ(first.Parent()->Name(), "Wagon");
    EXPECT_EQ(second.Parent(), first.Parent());
    EXPECT_EQ(second.Position(), Vec3(1, 2, 0));
    EXPECT_THROW(prefabs.SpawnPrefab(PrefabID::Text), std::out_of_range);

    // A parent that goes at the end of this frame, or stands under one that does, counts as none.
    SceneObject& doomed = SceneObject::Create("Doomed");
    SceneObject& inside = SceneObject::Create("Inside");
    inside.SetParent(&doomed);
    doomed.Destroy();
    const Handle<SceneObject> orphans[] = {prefabs.SpawnPrefab(PrefabID::Wagon, &doomed),
                                           prefabs.SpawnPrefab(PrefabID::Wagon, &inside)};
    Step();
    for (const Handle<SceneObject>& orphan : orphans) {
        ASSERT_TRUE(orphan);
        EXPECT_EQ(orphan->Parent(), first.Parent());
    }
}

TEST_F(SceneHelpersTest, AComponentSingletonIsSearchedForAgainOnceItIsGone) {
    struct Lone : ComponentSingleton<Lone> {};
    EXPECT_FALSE(Lone::Instance());
    Lone& first = SceneObject::Create("First").Add<Lone>();
    Lone& second = SceneObject::Create("Second").Add<Lone>();
    EXPECT_FALSE(Lone::Instantiated());
    EXPECT_EQ(Lone::Instance().Get(), &first);
    first.GetObject().Destroy();
    Step();
    EXPECT_EQ(Lone::Instance().Get(), &second);
}

TEST_F(SceneHelpersTest, DestroyInTimeReachesItsTargetAfterItsOwnEnd) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    const Template recipe = [target]() -> SceneObject& {
        auto& timer = SceneObject::Create("Timer").Add<DestroyInTime>();
        timer.target = target;
        timer.secondsUntilDestroy = 1;
        return timer.GetObject();
    };
    Spawn(recipe, nullptr).Destroy();
    Play(0.9f);
    EXPECT_TRUE(target);
    Play(0.2f);
    EXPECT_FALSE(target);
}

TEST_F(SceneHelpersTest, MovementsEndExactlyOnTheirTargets) {
    SceneObject& object = SceneObject::Create("Mover");
    object.SetPosition(Vec3(0, 0, 3));
    std::vector<float> progress;
    CoroutineManager::StartCoroutine(
        H::MoveToVectorRoutineNoZ(object, {8, 0.1f, 9}, 4 * Frame, [&](float t) { progress.push_back(t); }));
    CoroutineManager::StartCoroutine(H::smoothRotateTo(object, 270, 4 * Frame));
    Step(2);
    EXPECT_FLOAT_EQ(object.Position().x, 4);
    EXPECT_NEAR(object.Rotation(), -45, 0.01);
    Play(1);
    EXPECT_THAT(progress, ElementsAre(0, 0.25, 0.5, 0.75, 1));
    EXPECT_EQ(object.Position(), Vec3(8, 0.1f, 3));

    const RoutineHandle glide = CoroutineManager::StartCoroutine(H::smoothMoveTo(object, {1, 1, 0}, 0.2f, 0.01f));
    Play(3);
    EXPECT_FALSE(glide.IsRunning());
    EXPECT_EQ(object.Position(), Vec3(1, 1, 0));
}

TEST_F(SceneHelpersTest, TheFullFrameRateLastsUntilItsLastRequestIsReleased) {
    SettingsManager::SetRenderIntervalReduced();
    SettingsManager::SetRenderIntervalFull();
    SettingsManager::SetRenderIntervalFull();
    SettingsManager::SetRenderIntervalReduced();
    EXPECT_EQ(Screen::Get().renderFrameInterval, 1);
    SettingsManager::SetRenderIntervalReduced();
    EXPECT_EQ(Screen::Get().renderFrameInterval, 2);
}

TEST_F(SceneHelpersTest, OnlyAGoodAnswerCountsAsAConnection) {
    const LoopbackServer server;
    const struct {
        std::string url, status;
        bool connected;
    } cases[] = {{server.Url(), "200 OK", true}, {server.Url(), "503 Busy", false}, {"", "200 OK", false}};
    for (const auto& [url, status, connected] : cases) {
        H::testURL = url;
        H::hasInternet = !connected;
        const RoutineHandle probe = CoroutineManager::StartCoroutine(H::hasInternetConnection());
        EXPECT_TRUE(!url.empty() || !probe.IsRunning()) << "With no address there is nothing to wait for";
        server.AnswerUntil("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n", [&] {
            Step();
            return !probe.IsRunning();
        });
        EXPECT_EQ(*H::hasInternet, connected) << url << ' ' << status;
    }
}

TEST_F(SceneHelpersTest, TheAppPageIsTheWebPageOfTheBuildAndNoStore) {
    SimulatedDevice device;
    Provide<Device>(device);
    H::sendToAppPage();
    std::vector<std::string> expected;
    if (!build_settings::WebPageUrl.empty()) expected.emplace_back(build_settings::WebPageUrl);
    EXPECT_EQ(device.openedLinks, expected);
}

TEST(TickTimerTest, StopsCountingAtItsEndAndRoundsUp) {
    TickTimer timer(10);
    int calls = 0;
    while (!timer.HasEndedElseTick(0.5)) ++calls;
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(timer.SecondsElapsed(), 10);
    timer.SetTimer(10, 7.9);
    EXPECT_EQ(timer.GetRoundedTimeLeft().TotalSeconds(), 3);
    EXPECT_EQ(TickTimer(0).GetPercentElapsed(), 1);
}

TEST(DurationTextTest, TheClockFormDropsLeadingZeroUnits) {
    using enum TimeSpanExtensions::TimeUnit;
    const struct {
        double seconds;
        TimeSpanExtensions::TimeUnit smallest;
        bool milliseconds;
        const char* text;
    } cases[] = {
        {3723, Second, false, "01:02:03"},      {45, Second, false, "45"},
        {45, Minute, false, "00:45"},           {45, Day, false, "00:00:00:45"},
        {183600, Second, false, "02:03:00:00"}, {-90, Second, false, "30"},
        {1.234, Millisecond, true, "01.23"},    {0.5, Millisecond, true, "50"},
        {0.5, Millisecond, false, "00"},
    };
    for (const auto& [seconds, smallest, milliseconds, text] : cases) {
        EXPECT_EQ(TimeSpanExtensions::ToString(TimeSpan::FromSeconds(seconds), smallest, milliseconds), text);
    }
}

}  // namespace
}  // namespace tolvane

/*
 * Runs the helpers that need a living scene, with its frames, objects, services and settings. The
 * fixture registers a coroutine host and a prefab manager; tests then start routines or spawn
 * objects and advance time with Step, counted in frames, or Play, counted in seconds. Destroyed
 * objects go at the end of a frame, so tests hold handles and step before looking at them.
 * Services such as the clock, device and preferences are replaced through Provide. The last two
 * tests cover a timer and duration texts and need no scene.
 */
#include "build_settings.h"
#include "core/foundation/coroutine_manager.h"
#include "core/foundation/prefab_manager.h"
#include "core/foundation/singleton.h"
#include "core/helpers/h.h"
#include "core/helpers/scene_extensions.h"
#include "core/helpers/string_extensions.h"
#include "core/helpers/text_extensions.h"
#include "core/helpers/timed_lifetime.h"
#include "core/settings/settings_manager.h"
#include "core/time/tick_timer.h"
#include "core/time/time_span_extensions.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/services.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

// The static helpers reach both managers through Instance(), so they must be registered before a
// test body runs.
class SceneHelpersTest : public RuntimeTest {
protected:
    SceneHelpersTest() {
        SceneObject::Create("Host").Add<CoroutineManager>().RegisterStatic();
        SceneObject::Create("Prefabs").Add<PrefabManager>().RegisterStatic();
    }
};

TEST_F(SceneHelpersTest, CallbacksWaitTheirFramesAndDieWithTheHost) {
    std::vector<int> calls;
    // The number is captured by value because the loop variable is gone when the callbacks run.
    // The list is captured by reference and outlives them.
    for (int frames : {0, 2, 4}) CoroutineManager::RunInFrames(frames, [&calls, frames] { calls.push_back(frames); });
    Step();
    EXPECT_THAT(calls, ElementsAre(0));
    Step();
    EXPECT_THAT(calls, ElementsAre(0, 2));

    // The callback due in frame 4 belongs to this host and is lost with it. Starting another one
    // without a host throws instead of dropping it silently.
    CoroutineManager::Instance()->GetObject().Destroy();
    Step(5);
    EXPECT_THAT(calls, ElementsAre(0, 2));
    EXPECT_ANY_THROW(CoroutineManager::RunNextFrame([] {}));
}

// Copies spawned without a parent are gathered under one object per prefab, named after its ID,
// and the container moves without affecting where later copies are placed.
TEST_F(SceneHelpersTest, CopiesWithoutAParentShareAContainer) {
    PrefabManager& prefabs = *PrefabManager::Instance();
    prefabs.Add(PrefabID::Wagon, []() -> SceneObject& { return SceneObject::Create("Copy"); });
    SceneObject& root = prefabs.SpawnPrefabRoot(PrefabID::Wagon);
    // At this point no copy has been spawned through SpawnPrefab, and adding the root copy to a
    // container is refused.
    EXPECT_FALSE(prefabs.AddToPrefabContainer(root, PrefabID::Wagon));

    SceneObject& first = prefabs.SpawnPrefab(PrefabID::Wagon);
    // Moving the container tells world from local positions: a local (1, 2, 0) would put the
    // second copy at (6, 7, 0).
    first.Parent()->SetPosition(Vec2(5, 5));
    SceneObject& second = prefabs.SpawnPrefab(PrefabID::Wagon, {1, 2, 0}, 0);
    EXPECT_EQ(first.Parent()->Name(), "Wagon");
    EXPECT_EQ(second.Parent(), first.Parent());
    EXPECT_EQ(second.Position(), Vec3(1, 2, 0));
    // No recipe was added for this ID.
    EXPECT_THROW(prefabs.SpawnPrefab(PrefabID::Text), std::out_of_range);

    // A parent that goes at the end of this frame, or stands under one that does, counts as none.
    SceneObject& doomed = SceneObject::Create("Doomed");
    SceneObject& inside = SceneObject::Create("Inside");
    inside.SetParent(&doomed);
    doomed.Destroy();
    // Handles are used because a copy attached to the doomed parent would be destroyed with it in
    // the next step; the handle would then be empty, where a plain reference would dangle.
    const Handle<SceneObject> orphans[] = {prefabs.SpawnPrefab(PrefabID::Wagon, &doomed),
                                           prefabs.SpawnPrefab(PrefabID::Wagon, &inside)};
    Step();
    for (const Handle<SceneObject>& orphan : orphans) {
        ASSERT_TRUE(orphan);
        EXPECT_EQ(orphan->Parent(), first.Parent());
    }
}

/// Counts how often the process made one.
struct Counted {
    // Counting in the constructor shows that two calls of Instance() built a single object.
    Counted() { ++made; }
    static inline int made = 0;
};

// The component form builds nothing itself: it looks for a component in the scene, remembers what
// it found, and looks again when that one has been destroyed.
TEST_F(SceneHelpersTest, AComponentSingletonIsSearchedForAgainOnceItIsGone) {
    EXPECT_EQ(&Singleton<Counted>::Instance(), &Singleton<Counted>::Instance());
    EXPECT_EQ(Counted::made, 1);

    struct Lone : ComponentSingleton<Lone> {};
    EXPECT_FALSE(Lone::Instance());
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.Add<Lone>();
    EXPECT_FALSE(Lone::Instance()) << "Only active objects are searched";
    Lone& first = SceneObject::Create("First").Add<Lone>();
    Lone& second = SceneObject::Create("Second").Add<Lone>();
    // Instantiated reports whether one has been found and doesn't start a search, so it is still
    // false with two candidates in the scene.
    EXPECT_FALSE(Lone::Instantiated());
    EXPECT_EQ(Lone::Instance().Get(), &first);
    first.GetObject().Destroy();
    // The destruction takes effect at the end of the frame, and after that the remembered
    // component no longer counts.
    Step();
    EXPECT_EQ(Lone::Instance().Get(), &second);
}

TEST_F(SceneHelpersTest, DestroyInTimeReachesItsTargetAfterItsOwnEnd) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    // The recipe sets the fields before the spawned component starts, so the countdown sees its
    // target and its time.
    const Template recipe = [target]() -> SceneObject& {
        auto& timer = SceneObject::Create("Timer").Add<DestroyInTime>();
        timer.target = target;
        timer.secondsUntilDestroy = 1;
        return timer.GetObject();
    };
    // The timer's own object goes first, long before its second is over. The target must still end
    // on time: alive after 0.9 seconds, gone after 1.1.
    Spawn(recipe, nullptr).Destroy();
    Play(0.9f);
    EXPECT_TRUE(target);
    Play(0.2f);
    EXPECT_FALSE(target);
}

// Both routines start at 0 in the frame that starts them, so four frames give five progress values
// and two steps reach the half.
TEST_F(SceneHelpersTest, MovementsEndExactlyOnTheirTargets) {
    SceneObject& object = SceneObject::Create("Mover");
    object.SetPosition(Vec3(0, 0, 3));
    std::vector<float> progress;
    CoroutineManager::StartCoroutine(
        H::MoveToVectorRoutineNoZ(object, {8, 0.1f, 9}, 4 * Frame, [&](float t) { progress.push_back(t); }));
    CoroutineManager::StartCoroutine(H::smoothRotateTo(object, 270, 4 * Frame));
    Step(2);
    EXPECT_FLOAT_EQ(object.Position().x, 4);
    // The rotation takes the shorter way: 270 degrees is the same as -90, and half of that is -45.
    EXPECT_NEAR(object.Rotation(), -45, 0.01);
    Play(1);
    EXPECT_THAT(progress, ElementsAre(0, 0.25, 0.5, 0.75, 1));
    // Compared exactly, since the last step must set the target and not a rounded sum. The depth
    // stays 3 although the target names 9.
    EXPECT_EQ(object.Position(), Vec3(8, 0.1f, 3));

    // This movement approaches its target ever more slowly, so it needs a closing step that puts
    // it exactly there and ends the routine.
    const RoutineHandle glide = CoroutineManager::StartCoroutine(H::smoothMoveTo(object, {1, 1, 0}, 0.2f, 0.01f));
    Play(3);
    EXPECT_FALSE(glide.IsRunning());
    EXPECT_EQ(object.Position(), Vec3(1, 1, 0));
}

TEST_F(SceneHelpersTest, EachMovementKeepsTheAxesItDoesNotMove) {
    // Runs one kind of movement from (1, 2, 3) over four frames and returns the position after two
    // of them and at the end. A fresh object for each call keeps the movements apart.
    const auto moved = [this](auto routine, Vec3 target) {
        const Handle<SceneObject> object = SceneObject::Create("Mover");
        object->SetPosition(Vec3(1, 2, 3));
        CoroutineManager::StartCoroutine(routine(object, target, 4 * Frame));
        Step(2);
        const Vec3 halfway = object->Position();
        Play(1);
        return std::pair(halfway, object->Position());
    };
    const Vec3 target(5, 6, 7);
    const auto [smoothHalfway, smoothEnd] = moved(H::SmoothMoveToVectorRoutine, target);
    // An eased movement is level with an even one at half time, so these values check the axes and
    // not the easing.
    EXPECT_EQ(smoothHalfway, Vec3(3, 4, 5));
    EXPECT_EQ(smoothEnd, target);
    const auto [flatHalfway, flatEnd] = moved(
        [](auto object, Vec3 to, float time) { return H::SmoothMoveToVectorRoutineNoZ(object, to, time); }, target);
    EXPECT_EQ(flatHalfway, Vec3(3, 4, 3));
    EXPECT_EQ(flatEnd, Vec3(5, 6, 3));
    const auto [sidewaysHalfway, sidewaysEnd] =
        moved([](auto object, Vec3 to, float time) { return H::MoveToVectorRoutineJustX(object, to, time); }, target);
    EXPECT_EQ(sidewaysHalfway, Vec3(3, 2, 3));
    EXPECT_EQ(sidewaysEnd, Vec3(5, 2, 3));
    // Here the easing shows: at a quarter of the time t * t * (3 - 2 * t) is 0.15625, and of 8
    // that is 1.25, where an even movement would be at 2.
    EXPECT_EQ(H::SmoothMoveToVector(Vec3(0), Vec3(8), 0.25f), Vec3(1.25f));

    SceneObject& later = SceneObject::Create("Later");
    SceneObjectExtensions::SetActiveNextFrame(later, false);
    EXPECT_TRUE(later.IsActiveSelf());
    Step();
    EXPECT_FALSE(later.IsActiveSelf());
    // A missing object is passed over by both helpers, so callers need not test for null.
    ComponentExtensions::SetActive(nullptr, true);
    ComponentExtensions::DestroySceneObject(nullptr);
}

TEST_F(SceneHelpersTest, TheFullFrameRateLastsUntilItsLastRequestIsReleased) {
    // A release with no request held must not count below 0. If it did, the two requests and one
    // release that follow would add up to 0 and the interval would already be back at 2.
    SettingsManager::SetRenderIntervalReduced();
    SettingsManager::SetRenderIntervalFull();
    SettingsManager::SetRenderIntervalFull();
    SettingsManager::SetRenderIntervalReduced();
    EXPECT_EQ(Screen::Get().renderFrameInterval, 1);
    // The second release matches the second request, and the reduced rate returns.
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
        // Set to the opposite of the expected answer, so a probe that leaves the value alone fails
        // the test.
        H::hasInternet = !connected;
        const RoutineHandle probe = CoroutineManager::StartCoroutine(H::hasInternetConnection());
        EXPECT_TRUE(!url.empty() || !probe.IsRunning()) << "With no address there is nothing to wait for";
        // The server has to answer while the frames go on, so the stepping is done in its callback
        // and ends with the probe.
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
    // The build decides whether there is a page. With none configured, no link may be opened at
    // all.
    if (!build_settings::WebPageUrl.empty()) expected.emplace_back(build_settings::WebPageUrl);
    EXPECT_EQ(device.openedLinks, expected);
}

TEST_F(SceneHelpersTest, TheLaterRegistrationWinsAndAnyEndEmptiesTheSlot) {
    struct Base : Component {};
    struct Single : Base, SceneSingleton<Single> {};
    Single& first = SceneObject::Create("First").Add<Single>();
    Single& second = SceneObject::Create("Second").Add<Single>();
    first.RegisterStatic();
    second.RegisterStatic();
    EXPECT_EQ(Single::Instance().Get(), &second);
    // Registering a Single fills the slot of Single and not that of its base, so code looking for
    // a Base must have one registered as such.
    EXPECT_FALSE(StaticReference<Base>::Instance()) << "A base class has a slot of its own";
    // The slot holds the second object at this time, yet the end of the first clears it. Whoever
    // replaces a registered object has to register the new one after the old one is gone.
    first.GetObject().Destroy();
    Step();
    EXPECT_FALSE(Single::Instance()) << "The older one's end empties the slot all the same";

    // The pass registers what it lists, shown or not.
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    Single& waiting = hidden.Add<Single>();
    Spawn(
        [&]() -> SceneObject& {
            // Filling the list in the recipe makes it complete before the component starts and
            // registers what is in it.
            SceneObject& registry = SceneObject::Create("Registry");
            registry.Add<SetupStaticReferencesOnStart>().staticReferences = {&waiting};
            return registry;
        },
        nullptr);
    EXPECT_EQ(Single::Instance().Get(), &waiting);
}

TEST_F(SceneHelpersTest, WaitsEndOnlyWhenTheirTimeHasComeOrTheyAreStopped) {
    std::vector<std::string> calls;
    CoroutineManager::RunNextFrame([&] { calls.emplace_back("next"); });
    EXPECT_THAT(calls, testing::IsEmpty());
    // The waits read this flag by reference in each frame, so setting it below releases them in
    // the next step.
    bool ready = false;
    const RoutineHandle never = CoroutineManager::WaitUntil([] { return false; }, [&] { calls.emplace_back("never"); });
    CoroutineManager::WaitUntil([&] { return ready; }, [&] { calls.emplace_back("ready"); });
    CoroutineManager::RunIn(3 * Frame, [&] { calls.emplace_back("seconds"); });
    // Two frames suffice for the first callback but not for the wait of three, and the flag is
    // still unset.
    Step(2);
    EXPECT_THAT(calls, ElementsAre("next"));
    ready = true;
    Step();
    EXPECT_THAT(calls, ElementsAre("next", "ready", "seconds"));
    Step(10);
    EXPECT_TRUE(never.IsRunning());
    // A condition that stays false keeps its routine running until somebody stops it. Stopping an
    // empty handle, as below, does nothing.
    CoroutineManager::StopCoroutine(never);
    EXPECT_FALSE(never.IsRunning());
    CoroutineManager::StopCoroutine({});

    const Handle<SceneObject> shortLived = SceneObject::Create("ShortLived");
    auto& lifetime = shortLived->Add<TimedLifetime>();
    // Two frames long, so the four steps after the stop would be more than enough to destroy the
    // object if its routine were still running.
    lifetime.lifetime = 2 * Frame;
    lifetime.StartLifetimeRoutine();
    lifetime.StopLifetimeRoutine();
    Step(4);
    EXPECT_TRUE(shortLived) << "A stopped lifetime never ends";
    lifetime.StartLifetimeRoutine();
    Step(3);
    EXPECT_FALSE(shortLived);
}

TEST_F(SceneHelpersTest, TextsScalesAndPathsOfSceneObjects) {
    SceneObject& top = SceneObject::Create("A");
    SceneObject& middle = SceneObject::Create("B");
    SceneObject& leaf = SceneObject::Create("C");
    middle.SetParent(&top);
    leaf.SetParent(&middle);
    // The path starts with a slash at the topmost object and uses names only, so it need not be
    // unique.
    EXPECT_EQ(ExtensionMethods::GetSceneObjectPath(leaf), "/A/B/C");

    top.SetLocalScale({2, 2});
    // The inherited scale of 2 has to be divided out: the leaf needs a local 0.5 to appear at 1.
    TransformExtensions::SetGlobalScale(leaf, {1, 1});
    EXPECT_EQ(leaf.LocalScale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(leaf.WorldScale(), Vec2(1, 1));

    Text& text = leaf.Add<Text>();
    text.alignment = Anchor::Left;
    // The alignment passed here is meant for right-to-left text and is ignored for "Gold". The
    // Arabic text below takes it when given and otherwise keeps the alignment it has.
    TextExtensions::SetLocText(text, "Gold", Anchor::Right);
    EXPECT_EQ(text.GetText(), "Gold");
    EXPECT_FALSE(text.IsRightToLeft());
    EXPECT_EQ(text.alignment, Anchor::Left) << "A left-to-right text keeps its alignment";
    TextExtensions::SetLocText(text, "في 12");
    EXPECT_TRUE(text.IsRightToLeft());
    EXPECT_EQ(text.alignment, Anchor::Left);
    TextExtensions::SetLocText(text, "في 12", Anchor::Right);
    EXPECT_EQ(text.alignment, Anchor::Right);
}

TEST_F(SceneHelpersTest, PreferencesReadTheirDefaultsAndKeepTheInstallsIdentity) {
    MemoryFiles files;
    // The optional lets the test replace the preferences in place, as a new launch would, while
    // the files beneath them stay.
    std::optional<Preferences> preferences(std::in_place, files);
    Provide<Preferences>(*preferences);
    using namespace SettingsManager;
    // Nothing is stored yet, so the second argument comes back and also decides the type that is
    // read.
    EXPECT_TRUE(GetSetting(SettingKey::MusicEnabled, true));
    EXPECT_EQ(GetSetting(SettingKey::SFXVolume, 0.0f), 0);
    EXPECT_EQ(GetSetting(SettingKey::Language, 16), 16);
    const struct {
        int stored;
        bool read;
    } flags[] = {{5, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [stored, read] : flags) {
        SetSetting("Flag", stored);
        // A stored number reads as true from 1 upwards. The default is the opposite of the
        // expected answer, so falling back to it would fail.
        EXPECT_EQ(GetSetting("Flag", !read), read) << stored;
    }
    // Flags and numbers share one form: true is stored as 1 and can be read as a number.
    SetSetting("Flag", true);
    EXPECT_EQ(GetSetting("Flag", 0), 1);

    const std::string guid = GetUserGuid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(GetUserGuid(), guid);
    // The identity was made on first use and has to reach the files before the preferences are
    // rebuilt from them.
    SaveSettings();
    preferences.emplace(files);
    EXPECT_EQ(GetUserGuid(), guid) << "The next launch reads the same identity";

    // Good graphics by default; switching drops a held full-rate request at once.
    SetGraphicsToPreferences();
    EXPECT_EQ(Screen::Get().resolutionScale, 1);
    EXPECT_EQ(Screen::Get().targetFrameRate, 60);
    EXPECT_EQ(Screen::Get().renderFrameInterval, 2);
    // Holds a request across the switch. The settings below drop it, and the interval is 2 again
    // without a release.
    SetRenderIntervalFull();
    SetSetting(SettingKey::GoodGraphics, false);
    SetGraphicsToPreferences();
    EXPECT_FLOAT_EQ(Screen::Get().resolutionScale, 0.666f);
    EXPECT_EQ(Screen::Get().targetFrameRate, 30);
    SetSetting(SettingKey::GoodGraphics, true);
    SetRenderIntervalFull();
    SetGraphicsToPreferences();
    EXPECT_EQ(Screen::Get().renderFrameInterval, 2);
    // The owner of a dropped request still releases it later. The count has to stay at 0, or the
    // next request would have no effect.
    SetRenderIntervalReduced();
    EXPECT_EQ(FullIntervalRequests(), 0);
    EXPECT_EQ(Screen::Get().renderFrameInterval, 2);
}

TEST_F(SceneHelpersTest, StoredTimesAreWholeMillisecondsOfUtc) {
    // The clock stands 123,456 microseconds past seven, with a local offset of eight hours.
    // LocalNow cuts this to 123,000 and doesn't add the offset, so a time survives being stored as
    // milliseconds.
    SimulatedClock clock(DateTime::FromDate(2026, 12, 29, 7, 0, 0) + TimeSpan{123'456}, TimeSpan::FromHours(8));
    Provide<Clock>(clock);
    EXPECT_EQ(H::LocalNow().micros, DateTime::FromDate(2026, 12, 29, 7, 0, 0).micros + 123'000);
    EXPECT_EQ(H::MillisToDateTime(H::DateTimeToMillis(H::LocalNow())), H::LocalNow());
    // Of the 13 digits of the current milliseconds the last four are dropped, so the text changes
    // every ten seconds.
    EXPECT_EQ(H::GetCurrentMillisForRemote(), std::to_string(H::GetCurrentMillis()).substr(0, 9));
    const DateTime now = clock.UtcNow();
    // The end comes first and the start second. One microsecond on either side is enough, but a
    // limit equal to the present moment isn't.
    EXPECT_TRUE(H::CheckTimeAvailable(now + TimeSpan{1}, now - TimeSpan{1}));
    EXPECT_FALSE(H::CheckTimeAvailable(now, now - TimeSpan{1})) << "Both ends are excluded";
    EXPECT_FALSE(H::CheckTimeAvailable(now + TimeSpan{1}, now));
}

// The call that finds the time used up doesn't tick again: 20 ticks of 0.5 reach 10, and the next
// call returns true with the elapsed time still 10.
TEST(TickTimerTest, StopsCountingAtItsEndAndRoundsUp) {
    TickTimer timer(10);
    int calls = 0;
    while (!timer.HasEndedElseTick(0.5)) ++calls;
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(timer.SecondsElapsed(), 10);
    timer.SetTimer(10, 7.9);
    // 2.1 seconds are left and are shown as 3, so a countdown reaches 0 only when it is over.
    EXPECT_EQ(timer.GetRoundedTimeLeft().TotalSeconds(), 3);
    // A timer of no length counts as complete, which also avoids dividing 0 by 0.
    EXPECT_EQ(TickTimer(0).GetPercentElapsed(), 1);
}

TEST(DurationTextTest, TheClockFormDropsLeadingZeroUnits) {
    using enum TimeSpanExtensions::TimeUnit;
    // The unit is the one down to which leading zeros are kept: 45 seconds are "45" with Second,
    // "00:45" with Minute, and show all four fields with Day. 183600 seconds are 51 hours, so two
    // days and three hours. Milliseconds appear as two digits, 1.234 as "01.23", and need the flag
    // as well as the unit.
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

/*
 * Checks coroutine routines and tweens by stepping the runtime and comparing what has happened so
 * far. Step advances by frames and Play by seconds. Both fixtures add marks to a trace string, so
 * a single comparison shows which steps ran, in which order and how often. Routines belong to a
 * host component and tweens to a scene object, and the tests also end these owners early to see
 * what happens to the work in progress.
 */
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

class Routines : public RuntimeTest {
protected:
    // Marks before it waits, so starting it leaves one mark at once and each later frame adds one
    // more. It does not end by itself.
    Routine Count(char mark) {
        for (;;) {
            trace += mark;
            co_await NextFrame();
        }
    }

    Routine EveryKindOfWait() {
        trace += "first ";
        // The test looks after 3 frames, when this wait is still on, and again after 8, when it is
        // over.
        co_await Seconds(4 * Frame);
        trace += "seconds ";
        co_await Until([this] { return open; });
        trace += "predicate ";
        co_await TweenScale(host.GetObject(), 2, 2 * Frame);
        trace += "tween ";
        co_await Inner();
        trace += "outer ";
    }

    Routine Inner() {
        co_await FixedStep();
        trace += "inner ";
    }

    // Stops itself while it is running. The local string lives in the coroutine's frame, so
    // reading it after Stop shows that the frame is kept until the routine next waits.
    Routine ReplaceSelf() {
        const std::string alive = "still-here ";
        co_await NextFrame();
        handle.Stop();
        handle = host.StartRoutine(Count('n'));
        trace += alive;
        // The routine was stopped above, so it is not resumed from this wait.
        co_await NextFrame();
        trace += "never";
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }

    // The exception comes out of the inner wait and ends this routine too, so the mark after it is
    // not reached.
    Routine AwaitFailure() {
        co_await Fail();
        trace += "never";
    }

    // The token is copied into the coroutine's frame, so its use count tells whether that frame
    // has been freed.
    Routine Hold(std::shared_ptr<int> token) { co_await Count('h'); }

    Component& host = SceneObject::Create("host").Add<Component>();
    RoutineHandle handle;
    std::string trace;
    bool open = false;
};

TEST_F(Routines, StartAtOnceAndResumeWhenEachWaitIsOver) {
    handle = host.StartRoutine(EveryKindOfWait());
    Step(3);
    EXPECT_EQ(trace, "first ");
    Step(5);
    EXPECT_EQ(trace, "first seconds ");
    open = true;
    Step(2);
    // The tween of two frames has started by now but is not over, so its mark comes with the next
    // steps.
    EXPECT_EQ(trace, "first seconds predicate ");
    Step(2);
    EXPECT_EQ(trace, "first seconds predicate tween inner outer ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, MayReplaceThemselves) {
    handle = host.StartRoutine(ReplaceSelf());
    Step(3);
    // The new routine marks as soon as it starts, which puts its first n before the old routine's
    // last words. The other two come from the second and third frame.
    EXPECT_EQ(trace, "nstill-here nn");
}

TEST_F(Routines, EndWithDeactivationForGoodAndFreeTheirFrames) {
    const auto token = std::make_shared<int>();
    host.StartRoutine(Hold(token));
    // Disabling the component does not stop its routines: the second h comes from the step that
    // follows. Deactivating it ends them.
    host.SetEnabled(false);
    Step();
    host.SetActive(false);
    EXPECT_EQ(token.use_count(), 1);
    // An inactive host gives back an empty handle and runs nothing, not even up to the first wait,
    // so no x appears.
    EXPECT_FALSE(host.StartRoutine(Count('x')));
    host.SetActive(true);
    Step();
    EXPECT_EQ(trace, "hh");
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnChain) {
    host.StartRoutine(AwaitFailure());
    host.StartRoutine(Count('c'));
    Step(2);
    // One mark from the start and one from each of the two frames: the failure beside it costs
    // this routine nothing.
    EXPECT_EQ(trace, "ccc");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken step"));
}

class Tweens : public RuntimeTest {
protected:
    float Y() const { return object.LocalPosition().y; }
    // Linear, so that the expected heights follow from the time by simple proportion.
    Tween Rise(float to, float seconds) { return TweenLocalMoveY(object, to, seconds).SetEase(Ease::Linear); }
    std::function<void()> Mark(char mark) {
        return [this, mark] { trace += mark; };
    }

    SceneObject& object = SceneObject::Create("object");
    std::string trace;
};

TEST_F(Tweens, WaitThenLoopBackAndForthThenComplete) {
    // Half a second of delay and two loops of one second make five half-second steps: still at 0,
    // up through 4 to 8, and back through 4 to 0. Completion is reported before the kill.
    const Tween tween = Rise(8, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Mark('c')).OnKill(Mark('k'));
    for (const float expected : {0, 4, 8, 4, 0}) {
        EXPECT_EQ(trace, "");
        Play(0.5f);
        EXPECT_EQ(Y(), expected);
    }
    EXPECT_EQ(trace, "ck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, CanGoBySpeedAndBackwards) {
    // With SetSpeedBased the 4 is units per second, so the 8 units take 2 seconds. Without
    // SetAutoKill(false) the tween would be gone at the top and could not be played back.
    Tween tween = Rise(8, 4).SetSpeedBased().SetAutoKill(false).OnRewind(Mark('r'));
    Play(1);
    EXPECT_EQ(Y(), 4);
    Play(3);
    tween.PlayBackwards();
    // From 8, 1.5 seconds at 4 units per second lead down to 2. The next second would pass 0, but
    // the tween stops there and reports the rewind once.
    Play(1.5f);
    EXPECT_EQ(Y(), 2);
    Play(1);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(trace, "r");
}

TEST_F(Tweens, KilledOrOrphanedTheyDoNotComplete) {
    Tween killed = Rise(8, 1).OnComplete(Mark('c')).OnKill(Mark('k'));
    Play(0.5f);
    killed.Kill();
    Play(1);
    EXPECT_EQ(Y(), 4);
    // Kill(true) jumps to the end value first, while the plain Kill above left the object at 4.
    Rise(6, 1).Kill(true);
    EXPECT_NEAR(Y(), 6, 1e-4f);

    Rise(0, 1).OnComplete(Mark('c')).OnKill(Mark('o'));
    // The tween ends with its object: OnKill is called and OnComplete is not. From here on only
    // the trace is read.
    object.Destroy();
    Play(2);
    EXPECT_EQ(trace, "ko");
}

TEST_F(Tweens, ASequenceRunsItsStepsInTurnOnEveryLoop) {
    Sequence(object)
        .Append(Rise(8, 1))
        .Join(TweenScale(object, 3, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Mark('x'))
        .Append(Rise(4, 0.5f))
        .SetLoops(2);
    // One loop lasts 2 seconds, or four steps: 4 and 8 on the rise, 8 through the pause, then 4.
    // The second loop begins at 0 again. Had it begun at 4, its first value would be 6.
    for (const float expected : {4, 8, 8, 4, 4, 8, 8, 4}) {
        Play(0.5f);
        EXPECT_EQ(Y(), expected);
    }
    EXPECT_EQ(trace, "xx");
    EXPECT_EQ(object.LocalScale(), Vec2(3));
}

TEST_F(Tweens, PunchesAndShakesEndWhereTheyBegan) {
    object.SetLocalPosition({1, 2});
    ShakePosition(object, 1, 5);
    PunchScale(object, {1, 1}, 1);
    Step();
    EXPECT_NE(Y(), 2);
    EXPECT_GT(object.LocalScale().x, 1);
    Play(1);
    // Compared exactly, so both effects have to put back the starting values and leave no rounding
    // behind.
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(object.LocalScale(), Vec2(1));
}

TEST_F(Tweens, EaseAlongTheirCurvesAndOutByDefault) {
    // The usual curves a quarter of the way through.
    const std::pair<Ease, float> quarter[] = {
        {Ease::Linear, 0.25f},          {Ease::InSine, 0.0761205f},     {Ease::OutSine, 0.3826834f},
        {Ease::InOutSine, 0.1464466f},  {Ease::InQuad, 0.0625f},        {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},      {Ease::InCubic, 0.015625f},     {Ease::OutCubic, 0.578125f},
        {Ease::InOutCubic, 0.0625f},    {Ease::InBack, -0.0641366f},    {Ease::OutBack, 0.8174101f},
        {Ease::InOutBack, -0.0438488f}, {Ease::OutElastic, 0.9116117f}, {Ease::OutBounce, 0.4726563f},
    };
    for (const auto& [ease, expected] : quarter) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-5f);
        // Both ends must be exact, or a finished tween would miss its target by a little.
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
    }

    TweenLocalMoveY(object, 8, 1);
    Play(0.5f);
    // No ease is set, so the default applies. OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way
    // at half time, which is 6 of 8.
    EXPECT_NEAR(Y(), 6, 1e-4f);
}

}  // namespace
}  // namespace engine

/*
 * Pins down when components are woken, updated and destroyed by having them keep a diary. A Probe
 * adds its object's name and the callback to one global string; a test acts, steps the runtime and
 * compares what TakeTrace hands over and empties. The string is not cleared between tests, so they
 * take it before the part they check, or look only at its end. Waking happens inside the call that
 * creates or shows an object, except while a scene or a spawned tree is being built, when it waits
 * until the tree is whole.
 */
#include "engine/input/input.h"
#include "engine/scene/collider.h"
#include "engine/scene/process_wide.h"
#include "engine/time/frame_time.h"
#include "engine/time/tween.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::string trace;
std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    // Set after the probe is added, which is early enough only while a scene or a spawn holds back
    // its creation.
    std::function<void(Probe&)> whenCreated;
    bool throwsInUpdate = false;

    void Note(const char* what) const { trace += GetObject().Name() + "." + what + " "; }
    void Hear() const { Note("hear"); }
    void HearNumber(int number) const { Note(std::to_string(number).c_str()); }

private:
    void OnCreate() override {
        Note("create");
        if (whenCreated) whenCreated(*this);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (throwsInUpdate) throw std::runtime_error("broken update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(BoxCollider&) override { Note("enter"); }
    void OnTriggerExit(BoxCollider&) override { Note("exit"); }
};

Probe& NewProbe(std::string name) {
    return SceneObject::Create(std::move(name)).Add<Probe>();
}

using Lifecycle = RuntimeTest;

TEST_F(Lifecycle, ASceneWakesWholeInTreeOrderAndHiddenObjectsWaitUntilShown) {
    Handle<Probe> hidden, shy;
    runtime.RegisterScene("Main", [&] {
        Probe& child = NewProbe("child");
        child.GetObject().SetParent(&NewProbe("parent").GetObject());
        hidden = NewProbe("hidden");
        hidden->SetActive(false);
        shy = NewProbe("shy");
        shy->whenCreated = [](Probe& self) { self.SetActive(false); };
    });
    // The scene is built in the next step, not here.
    runtime.LoadScene("Main");
    TakeTrace();
    Step();
    // The child is made first but wakes after its parent. Shy hides itself during its own
    // creation, so no enabling follows; hidden is not even created. Starting waits for the next
    // frame.
    EXPECT_EQ(TakeTrace(), "parent.create parent.enable child.create child.enable shy.create ");
    Step();
    EXPECT_EQ(TakeTrace(), "parent.start child.start parent.update child.update ");

    hidden->SetActive(true);
    shy->SetActive(true);
    // Showing wakes at once: hidden for the first time, shy only by the enabling it still lacked.
    EXPECT_EQ(TakeTrace(), "hidden.create hidden.enable shy.enable ");
    Step();
    EXPECT_THAT(TakeTrace(), testing::StartsWith("hidden.start shy.start parent.update"));
}

TEST_F(Lifecycle, SpawningWakesInsideTheCallAndDestroyingWaitsForTheEndOfTheFrame) {
    TakeTrace();
    const Handle<SceneObject> object = Spawn(
        []() -> SceneObject& {
            SceneObject& root = NewProbe("a").GetObject();
            root.AddChild("b").Add<Probe>();
            EXPECT_EQ(trace, "");
            return root;
        },
        nullptr);
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");

    const Handle<Probe> child = object->Children()[0]->Get<Probe>();
    object->Destroy();
    // Already doomed with its parent; being destroyed twice must not run its handlers twice.
    child->GetObject().Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("b.update a.disable b.disable a.destroy b.destroy "));

    // A new object may take over the place of the old ones, and the old handles must not lead to
    // it.
    NewProbe("tenant of the freed slots");
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Hear(), std::logic_error);
}

TEST_F(Lifecycle, ADestroyHandlerCannotWakeWhatIsBeingDestroyed) {
    struct Waker : Component {
        Handle<SceneObject> other;
        void OnDestroy() override { other->SetActive(true); }
    };
    SceneObject& doomed = NewProbe("doomed").GetObject();
    Waker& waker = SceneObject::Create("waker").Add<Waker>();
    waker.other = doomed;
    doomed.Destroy();
    waker.GetObject().Destroy();
    Step();
    // No enabling follows, though the waker tries to show the object from within its own
    // destruction.
    EXPECT_THAT(TakeTrace(), testing::EndsWith("doomed.update doomed.disable doomed.destroy "));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    struct Phases : Probe {
        void OnFixedUpdate() override { Note("fixed"); }
        Routine Wait() {
            co_await NextFrame();
            Note("routine");
        }
    };
    Phases& old = SceneObject::Create("old").Add<Phases>();
    // Gets the start of old out of the way, so the frame traced below holds only that of new.
    Step();

    // A duration of 0 still completes in the tween phase of the step, not in this call.
    TweenScale(old.GetObject(), 2, 0).OnComplete([&] { old.Note("tween"); });
    old.StartRoutine(old.Wait());
    // Only marks the object: it goes through the whole frame and is destroyed last.
    old.GetObject().Destroy();
    NewProbe("new");
    Input::OnBack().AddListener(&old, &Probe::Hear);
    Input::Push({.kind = InputEvent::Kind::Back});
    TakeTrace();
    runtime.Step(Time::FixedDeltaTime);
    EXPECT_EQ(TakeTrace(),
              "old.hear old.fixed new.start old.update new.update old.routine old.tween old.disable old.destroy ");
}

TEST_F(Lifecycle, LoadingASceneDestroysAllButTheKeptObjects) {
    const Handle<Probe> kept = NewProbe("kept"), dropped = NewProbe("dropped");
    kept->GetObject().KeepAcrossScenes();
    runtime.RegisterScene("Next", [&] { EXPECT_FALSE(dropped); });
    runtime.LoadScene("Next");
    EXPECT_TRUE(dropped);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(runtime.SceneName(), "Next");
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnCallAndLongFramesAreCapped) {
    NewProbe("a").throwsInUpdate = true;
    NewProbe("b");
    runtime.Step(60);
    // The update of b still runs after that of a has thrown.
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a.update b.update "));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken update"));
    EXPECT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
}

TEST_F(Lifecycle, EventsWalkTheListAsItWasAndSkipTheDead) {
    Probe &a = NewProbe("a"), &b = NewProbe("b"), &gone = NewProbe("gone");
    Event<int> event;
    event.AddListener(&a, [&] {
        event.RemoveListener(&b, &Probe::Hear);
        event.RemoveListeners(&a);
        event.AddListener(&a, &Probe::HearNumber);
    });
    event.AddListener(&b, &Probe::Hear);
    event.AddListener(&gone, &Probe::Hear);
    event.AddListener(&b, &Probe::HearNumber);
    event.AddListener(&b, &Probe::Hear);
    gone.GetObject().Destroy();
    Step();

    TakeTrace();
    event.Invoke(1);
    // The first round goes by the list as it stood: b hears although a has just removed it. The
    // second round lacks the lambda and the first of b's two equal listeners, and has a's new one
    // at its end.
    EXPECT_EQ(TakeTrace(), "b.hear b.1 b.hear ");
    event.Invoke(2);
    EXPECT_EQ(TakeTrace(), "b.2 b.hear a.2 ");
}

TEST_F(Lifecycle, PlacementFollowsTheParentsAndMovesAreNoticed) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0});
    child.ClearMoved();
    parent.SetLocalScale(2);
    parent.SetLocalRotation(90);
    parent.SetPosition({10, 0, -3});
    EXPECT_TRUE(child.HasMoved());
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), and moved (10, 2, -3).
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, -3)), 1e-5);

    // With true the object stays where it is, so its local values take over what came from the
    // parent.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(10, 2, -3)), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec2(2));
}

TEST_F(Lifecycle, AMovingColliderEntersAndLeavesTriggers) {
    constexpr LayerMask Zones = 2;
    Probe& zone = NewProbe("zone");
    zone.GetObject().Add<BoxCollider>().layer = Zones;
    SceneObject& mover = Spawn(
        []() -> SceneObject& {
            SceneObject& object = SceneObject::Create("mover");
            object.Add<BoxCollider>().triggers = Zones;
            return object;
        },
        nullptr);
    TakeTrace();
    Step(2);
    EXPECT_EQ(TakeTrace(), "zone.enter zone.start zone.update zone.update ");
    mover.SetPosition({5, 0});
    Step();
    EXPECT_EQ(TakeTrace(), "zone.exit zone.update ");
    EXPECT_THAT(Physics::Raycast({0, 0}, Zones), ElementsAre(zone.GetObject().Get<BoxCollider>()));
    // The mover is here, but not on the layer asked for.
    EXPECT_THAT(Physics::Raycast({5, 0}, Zones), ElementsAre());
}

TEST(ProcessWide, StartsAfreshWithEachRuntime) {
    static ProcessWide<int> launches{7};
    {
        const Runtime runtime;
        launches = 8;
    }
    // The end of the runtime has put back the value given at the declaration.
    EXPECT_EQ(*launches, 7);
}

}  // namespace
}  // namespace engine

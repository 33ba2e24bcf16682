/*
 * Draws a small scene into a draw list and checks what lands there, then steps the clock and
 * checks what culling, particles and animators do over time. Probes write their names into a
 * vector that the fixture shares with them, so the order of drawing can be read back. A test sets
 * up the scene, calls DrawMap for one frame or Play for a stretch of time, and compares the names,
 * the list's batches or the events noted in changes.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/log.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/draw_savings.h"
#include "engine/render/particle_system.h"
#include "engine/scene/runtime.h"
#include "engine/time/tween.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes its name when it is drawn, and fills its bounds.
class Probe : public Renderer {
public:
    explicit Probe(std::vector<std::string>& drawn) : drawn_(drawn) {}
    Rect LocalBounds() const override { return Rect().Grown(1); }
    void Draw(Painter& painter) override {
        drawn_.push_back(GetObject().Name());
        painter.FillRect(LocalBounds(), {});
    }

private:
    std::vector<std::string>& drawn_;
};

class MapTest : public testing::Test {
protected:
    Probe& AddProbe(std::string name, SortingLayer layer = SortingLayer::Default, int order = 0) {
        Probe& probe = SceneObject::Create(std::move(name)).Add<Probe>(drawn);
        probe.sortingLayer = layer;
        probe.sortingOrder = order;
        return probe;
    }

    const std::vector<std::string>& DrawMap() {
        drawn.clear();
        Painter painter(list, {540, 1170});
        Renderer::DrawMap(painter);
        return drawn;
    }

    // Rounded, since a product such as 0.7f * 20 may fall just short of a whole number and would
    // lose a frame if cut off. Play(0.7f) takes 14 steps.
    void Play(float seconds) {
        for (int frame = RoundToInt(seconds * 20); frame > 0; --frame) runtime.Step(0.05f);
    }

    // Declared before the runtime so that it outlives it: the probes in the scene hold a reference
    // to it.
    std::vector<std::string> drawn;
    std::vector<bool> changes;
    DrawList list;
    Runtime runtime;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(MapTest, DrawsWhatIsInViewByLayerThenOrderThenAge) {
    AddProbe("sign", SortingLayer::Markers, -5);
    Probe& renewed = AddProbe("renewed");
    AddProbe("front", SortingLayer::Default, 1);
    AddProbe("old");
    AddProbe("ground", SortingLayer::Ground, 9);
    AddProbe("far").GetObject().SetPosition(Vec2(50, 0));
    AddProbe("on a canvas").GetObject().SetParent(&SceneObject::Create("Canvas").Add<Canvas>().GetObject());
    // Enabling again counts as arriving anew: renewed was created before old, yet is drawn after
    // it.
    renewed.SetEnabled(false);
    renewed.SetEnabled(true);
    // The layer outranks the order, so ground with 9 comes first and sign with -5 last.
    EXPECT_THAT(DrawMap(), ElementsAre("ground", "old", "renewed", "front", "sign"));
}

TEST_F(MapTest, TheStillPartIsTheRunOfStillRenderersAtTheBack) {
    AddProbe("ground", SortingLayer::Ground).still = true;
    AddProbe("scenery", SortingLayer::Ground, 1).still = true;
    AddProbe("figure");
    AddProbe("marker", SortingLayer::Markers).still = true;
    DrawMap();
    // Ground and scenery are the run, two quads of 4 points each. The marker is still too, but
    // comes in front of the moving figure, so it shares the second batch with it: two quads of 6
    // indices.
    EXPECT_EQ(list.stillBatches, 1);
    EXPECT_EQ(list.stillPoints, 8);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[1].indexCount, 12);

    DrawSavingsEnabled = false;
    DrawMap();
    EXPECT_EQ(list.stillBatches, 0);
    EXPECT_EQ(list.batches.size(), 1u);
}

TEST_F(MapTest, AVisibilityListenerMayHideOthers) {
    Probe &first = AddProbe("first"), &second = AddProbe("second");
    first.OnVisibilityChanged.AddListener(&first, [&](bool visible) {
        changes.push_back(visible);
        second.SetActive(false);
    });
    EXPECT_THAT(DrawMap(), ElementsAre("first"));
    DrawMap();
    camera.GetObject().SetPosition(Vec2(0, 7));
    EXPECT_THAT(DrawMap(), testing::IsEmpty());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(MapTest, CullingFollowsTheViewAndTheSphereWithoutDrawing) {
    CullingGroup group({0, 8}, 2);
    group.OnStateChanged.AddListener(&group, [&](bool visible) { changes.push_back(visible); });
    EXPECT_FALSE(group.IsVisible());
    // The sphere reaches down to y 6, so a size of 6.5 brings its lower edge into view.
    camera.orthographicSize = 6.5f;
    Play(0.1f);
    group.SetEnabled(false);
    group.SetSphere({0, 20}, 2);
    Play(0.1f);
    // A disabled group reports nothing, though its sphere has left the view; the change is told
    // once it is enabled.
    EXPECT_THAT(changes, ElementsAre(true));
    group.SetEnabled(true);
    Play(0.1f);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(MapTest, ParticlesHoldWhilePausedAndTheirSystemStopsAfterThem) {
    const Random shared = Random::Shared();
    auto& sparks = SceneObject::Create("Sparks").Add<ParticleSystem>(
        ParticleSettings{.sprite = "fx/spark", .burst = 5, .duration = 0.1f, .lifetime = {1}});
    // One whole quad for each particle.
    DrawSavingsEnabled = false;
    const auto shown = [&] { return DrawMap(), list.points.size() / 4; };
    Play(0.5f);
    sparks.Pause();
    Play(2);
    sparks.Play();
    EXPECT_EQ(shown(), 5u);
    // The 0.5 and 0.6 seconds of play together pass the lifetime of 1; the 2 seconds paused do not
    // count.
    Play(0.6f);
    EXPECT_EQ(shown(), 0u);
    EXPECT_TRUE(sparks.IsStopped());
    EXPECT_EQ(Random::Shared(), shared);
}

TEST_F(MapTest, AnAnimatorPlaysTheBookNearestToItsParameter) {
    const Sprite first, second, back;
    auto& picture = SceneObject::Create("Wagon").Add<SpriteRenderer>();
    auto& animator = picture.GetObject().Add<Animator>();
    animator.SetAnimations(
        std::make_shared<AnimationSet>(AnimationSet{"Way", 2, {{0, {&first, &second}}, {4, {&back}, true}}}));
    EXPECT_EQ(picture.sprite, &first);
    // At 2 pictures a second, 0.7 seconds is 1.4 pictures in, so the one at index 1 shows.
    Play(0.7f);
    EXPECT_EQ(picture.sprite, &second);
    animator.speed = 0;
    Play(0.5f);
    EXPECT_EQ(picture.sprite, &second);
    // 2.5 lies 1.5 from the book at 4 and 2.5 from the one at 0. The picture changes at once,
    // without a step.
    animator.SetFloat("Way", 2.5f);
    EXPECT_EQ(picture.sprite, &back);
    EXPECT_TRUE(picture.flipX);
}

TEST_F(MapTest, AnAnimatorPosesByItsFloatsAndStartsAMotionForEachTrigger) {
    SceneObject& wagon = SceneObject::Create("Wagon");
    auto& animator = wagon.Add<Animator>();
    std::vector<float> poses;
    animator.BindFloat("Lean", [&](float value) { poses.push_back(value); });
    animator.BindTrigger("Hop", [&] { return TweenLocalMoveY(wagon, 4, 1).SetEase(Ease::Linear); });
    animator.SetFloat("Lean", 0.5f);
    animator.SetFloat("Other", 1);
    EXPECT_THAT(poses, ElementsAre(0.5f));

    animator.SetTrigger("Hop");
    Play(0.5f);
    EXPECT_FLOAT_EQ(wagon.LocalPosition().y, 2);
    // A second hop first lands the one in the air.
    animator.SetTrigger("Hop");
    EXPECT_EQ(wagon.LocalPosition().y, 4);

    std::vector<std::string> errors;
    const Log::Listener previous =
        Log::SetListener([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    // No trigger is bound to this name, which is logged as an error and does not throw.
    animator.SetTrigger("Fly");
    Log::SetListener(previous);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("\"Fly\"")));
}

}  // namespace
}  // namespace engine

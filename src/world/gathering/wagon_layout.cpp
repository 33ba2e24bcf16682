/*
 * Assembles a wagon: the body on the root, the load as a child, and two wakes that carry dust and
 * boost sparkles. The four animators share the Angle parameter, which Wagon::FaceForward() sets on
 * all of them, so body, load and effects turn together. The handles that Wagon::OnCreate() uses
 * must be filled in before it runs.
 */
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "ui/layout/theme.h"
#include "ui/map/sorting.h"
#include "world/gathering/wagon.h"
#include "world/paths/path_traverser.h"

namespace tolvane {

namespace {

/// Keeps to its side of the road, so that wagons pass each other.
constexpr float LaneOffset = 0.14f;
// Applied to the root, so the load and both wakes shrink with the body.
constexpr float WagonScale = 0.9f;

// The down view is listed at both -180 and 180, because the heading can come out as either when a
// wagon drives straight down.
std::shared_ptr<const AnimationSet> Rolling() {
    const auto frames = [](const std::string& view) {
        return std::vector{Sprite::Get("map/wagons/wagon_" + view + "_0"),
                           Sprite::Get("map/wagons/wagon_" + view + "_1")};
    };
    auto set = std::make_shared<AnimationSet>();
    set->parameter = Wagon::Angle;
    // The side view covers the diagonals too.
    set->books = {
        {0, frames("up")},     {-70, frames("side")},      {-110, frames("side")},      {-180, frames("down")},
        {180, frames("down")}, {70, frames("side"), true}, {110, frames("side"), true},
    };
    return set;
}

/// A child that the wagon's angle turns, so that its up points back along the road.
Animator& AddWake(SceneObject& wagon, std::string name, float height) {
    SceneObject& wake = wagon.AddChild(std::move(name));
    wake.SetLocalPosition(Vec2(0, height));
    Animator& animator = wake.Add<Animator>();
    // Half a turn is added because the angle gives the heading: a wagon driving up has angle 0,
    // and its wake is turned by 180 to point down. The captured object also holds the animator, so
    // the reference lasts as long as the binding's owner.
    animator.BindFloat(std::string(Wagon::Angle), [&wake](float angle) { wake.SetLocalRotation(angle + 180); });
    return animator;
}

/// Only wagons on screen raise any, since there are dozens of them late in the game.
void AddDust(SceneObject& wake, SpriteRenderer& body) {
    SceneObject& wheels = wake.AddChild("Dust");
    wheels.SetLocalPosition(Vec2(0, 0.35f));
    ParticleSystem& dust = wheels.Add<ParticleSystem>(ParticleSettings{
        .sprite = "fx/dust",
        .rate = 9,
        .playOnCreate = false,
        .lifetime = {0.45f, 0.7f},
        .size = {0.2f, 0.32f},
        .growth = 1.9f,
        .speed = {0.1f, 0.4f},
        .direction = {50, 130},
        .area = {0.25f, 0.1f},
        .startColor = theme::Cream.WithAlpha(0.6f),
        .leavesTrail = true,
    });
    dust.sortingLayer = SortingLayer::Default;
    dust.sortingOrder = SortingManager::BackOrder;
    // The dust does not play on creation, so it waits for the body's first change of visibility to
    // start.
    body.OnVisibilityChanged.AddListener(&dust, [&dust](bool visible) { visible ? dust.Play() : dust.Stop(); });
}

}  // namespace

SceneObject& WagonLayout() {
    SceneObject& root = SceneObject::Create("Wagon");
    root.SetLocalScale(WagonScale);
    Wagon& wagon = root.Add<Wagon>();
    wagon.pathTraverser = root.Add<PathTraverser>();
    wagon.pathTraverser->usePerpendicularOffset = true;
    wagon.pathTraverser->perpendicularOffset = LaneOffset;

    SpriteRenderer& body = root.Add<SpriteRenderer>(Sprite::Get("map/wagons/wagon_side_0"));
    wagon.wagonAnimator = root.Add<Animator>();
    wagon.wagonAnimator->SetAnimations(Rolling());
    // It has no picture yet; Wagon::SetResourceAnimator() supplies the one for the location's
    // resource.
    SpriteRenderer& load = root.AddChild("Load").Add<SpriteRenderer>();
    wagon.resourceAnimator = load.GetObject().Add<Animator>();
    // Each of the load's books holds one picture, so there are no frames to run through; the
    // animator just picks the book by angle.
    wagon.resourceAnimator->speed = 0;

    SortingAgent& sorting = root.Add<SortingAgent>();
    sorting.sortedRenderer = body;
    // The load's order moves along with the body's, which keeps the two together as the wagon
    // passes other things on the map.
    sorting.renderersToIncrementOrderOn.emplace_back(load);
    sorting.updateOnTransformChange = true;

    wagon.commonParticleAnimator = AddWake(root, "DustWake", 0.1f);
    AddDust(wagon.commonParticleAnimator->GetObject(), body);
    wagon.boostParticleAnimator = AddWake(root, "BoostWake", 0.3f);
    // Hung on the boost wake to trail behind the wagon. The handle is what Wagon::OnCreate()
    // records for switching the effect with resource events.
    wagon.resourceEventPS = AddBoostSparkles(wagon.boostParticleAnimator->GetObject(), 0.8f, 0.6f, 14);
    return root;
}

}  // namespace tolvane

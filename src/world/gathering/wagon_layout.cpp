#include "engine/render/animator.h"
#include "ui/map/sorting.h"
#include "world/gathering/wagon.h"
#include "world/paths/path_traverser.h"

namespace tolvane {

namespace {

/// Keeps to its side of the road, so that wagons pass each other.
constexpr float LaneOffset = 0.14f;
constexpr float WagonScale = 0.9f;

std::shared_ptr<const AnimationSet> Rolling() {
    const auto frames = [](const std::string& view) {
        return std::vector{Sprite::Get("map/wagons/wagon_" + view + "_0"), Sprite::Get("map/wagons/wagon_" + view + "_1")};
    };
    auto set = std::make_shared<AnimationSet>();
    set->parameter = Wagon::Angle;
    // The side view covers the diagonals too.
    set->books = {
        {0, frames("up")},     {-70, frames("side")},     {-110, frames("side")},     {-180, frames("down")},
        {180, frames("down")}, {70, frames("side"), true}, {110, frames("side"), true},
    };
    return set;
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
    wagon.load = root.AddChild("Load").Add<SpriteRenderer>();

    SortingAgent& sorting = root.Add<SortingAgent>();
    sorting.sortedRenderer = body;
    sorting.renderersToIncrementOrderOn.emplace_back(wagon.load);
    sorting.updateOnTransformChange = true;

    wagon.resourceEventPS = AddBoostSparkles(root, 0.8f, 0.6f, 14);
    return root;
}

}  // namespace tolvane

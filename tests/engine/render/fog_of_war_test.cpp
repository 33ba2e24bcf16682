#include "engine/render/fog_of_war.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"

namespace engine {
namespace {

TEST(FogOfWar, DrawsBackGraduallyAroundActiveUnitsAndReturnsWithoutThem) {
    Runtime runtime;
    const auto play = [&](float seconds) {
        for (float time = 0; time < seconds; time += 0.1f) runtime.Step(0.1f);
    };
    auto& fog = SceneObject::Create("Fog").Add<FogOfWar>(Rect{{-30, -30}, {30, 30}}, nullptr);
    auto& unit = SceneObject::Create("Unit").Add<FogUnit>();
    unit.GetObject().SetPosition(Vec2(25, 0));
    unit.radius = 8;

    play(0.3f);
    EXPECT_GT(fog.DepthAt({25, 0}), 0);
    play(5);
    EXPECT_LT(fog.DepthAt({18, 0}), 0);
    EXPECT_GT(fog.DepthAt({16, 0}), 0);
    EXPECT_GT(fog.DepthAt({31, 0}), 0) << "beyond the map's edge";

    unit.SetActive(false);
    play(0.1f);
    EXPECT_GT(fog.DepthAt({25, 0}), 0);

    unit.SetActive(true);
    fog.Settle();
    EXPECT_LT(fog.DepthAt({25, 0}), 0);
}

}  // namespace
}  // namespace engine

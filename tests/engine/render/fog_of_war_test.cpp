#include "engine/render/fog_of_war.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/draw_savings.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// A camera that shows the fog, settled round a clearing off the middle of its view.
void ShowClearing(Runtime& runtime, float orthographicSize) {
    SceneObject::Create("Camera").Add<Camera>().orthographicSize = orthographicSize;
    auto& fog = SceneObject::Create("Fog").Add<FogOfWar>(Rect{{-60, -60}, {60, 60}}, Sprite::Get("map/ground/cloud"));
    auto& unit = SceneObject::Create("Unit").Add<FogUnit>();
    unit.GetObject().SetPosition(Vec2(5, 3));
    unit.radius = 9;
    runtime.Step(0.1f);
    fog.Settle();
}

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

// A clearing that reaches past the screen's edge: the body leaves out the clear and what is off screen, and the frame
// is the same, to within the rounding of the trimmed billows (3 in 255).
TEST(FogOfWar, TheBodyIsDrawnOnlyWhereItShows) {
    Runtime runtime;
    ShowClearing(runtime, 12);

    const Vec2 screen = Screen::Get().size;
    const auto draw = [&](DrawList& list, bool savings) {
        DrawSavingsEnabled = savings;
        Painter painter(list, screen);
        Renderer::DrawMap(painter);
        return Bitmap(list);
    };
    DrawList off, on;
    const Bitmap before = draw(off, false), after = draw(on, true);
    const auto bodyTriangles = [](const DrawList& list, bool& anyHidden) {
        int count = 0;
        const DrawList::Batch& body = list.batches.front();
        for (int first = body.firstIndex; first + 3 <= body.firstIndex + body.indexCount; first += 3) {
            const DrawList::Point* corners[3];
            for (int i = 0; i < 3; ++i) corners[i] = &list.points[list.indices[first + i]];
            // The body is plain colour: every corner has the same texture coordinates.
            if (corners[0]->uv != list.points[list.indices[body.firstIndex]].uv) break;
            ++count;
            const bool clear = corners[0]->a + corners[1]->a + corners[2]->a == 0;
            const auto allBeyond = [&](auto beyond) {
                return std::ranges::all_of(corners,
                                           [&](const DrawList::Point* point) { return beyond(point->position); });
            };
            const bool offScreen = allBeyond([](Vec2 at) { return at.x < 0; }) ||
                                   allBeyond([](Vec2 at) { return at.y < 0; }) ||
                                   allBeyond([&](Vec2 at) { return at.x > list.screenSize.x; }) ||
                                   allBeyond([&](Vec2 at) { return at.y > list.screenSize.y; });
            anyHidden = anyHidden || clear || offScreen;
        }
        return count;
    };
    bool hiddenBefore = false, hiddenAfter = false;
    const int trianglesBefore = bodyTriangles(off, hiddenBefore), trianglesAfter = bodyTriangles(on, hiddenAfter);
    EXPECT_TRUE(hiddenBefore);
    EXPECT_FALSE(hiddenAfter);
    EXPECT_LT(trianglesAfter, trianglesBefore);

    int most = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            const Pixel p = before.At(x, y), q = after.At(x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    EXPECT_LE(most, 3);
}

// At a new game's zoom the billows drift by less than four pixels a second. They move in steps of at most half a pixel,
// so that most frames in a row are alike and a window that keeps its picture need not draw them again.
TEST(FogOfWar, TheBillowsDriftInStepsOfAFractionOfAPixel) {
    Runtime runtime;
    ShowClearing(runtime, 15);

    // The corners of the billows, which are pictures, where the body is plain colour.
    const auto billows = [&] {
        DrawList list;
        Painter painter(list, Screen::Get().size);
        Renderer::DrawMap(painter);
        std::vector<Vec2> corners;
        for (std::size_t first = 0; first + 3 <= list.indices.size(); first += 3) {
            const DrawList::Point* points[3];
            for (int i = 0; i < 3; ++i) points[i] = &list.points[list.indices[first + i]];
            if (points[0]->uv == points[1]->uv && points[1]->uv == points[2]->uv) continue;
            for (const DrawList::Point* point : points) corners.push_back(point->position);
        }
        return corners;
    };
    constexpr int Frames = 60;
    std::vector<Vec2> last = billows();
    ASSERT_FALSE(last.empty());
    int alike = 0;
    float farthest = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        runtime.Step(1.0f / 30);
        const std::vector<Vec2> next = billows();
        // Unless a billow's piece has come into view or gone out of it.
        if (next.size() == last.size()) {
            for (std::size_t i = 0; i < next.size(); ++i) {
                farthest = std::max(farthest, glm::distance(next[i], last[i]));
            }
        }
        alike += next == last;
        last = next;
    }
    EXPECT_GE(alike, Frames / 2);
    EXPECT_LT(alike, Frames) << "The billows stood still";
    EXPECT_LE(farthest, 0.5f + 1e-3f);
}

}  // namespace
}  // namespace engine

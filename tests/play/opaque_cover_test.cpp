#include "engine/canvas/image.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_savings.h"
#include "engine/render/raster.h"
#include "play/game_test.h"
#include "support/pixels.h"
#include "ui/layout/kit.h"

namespace tolvane {
namespace {

struct Cover {
    const char* name;
    Node (*make)();
    /// Whether the map and the canvases under it may go undrawn.
    bool hides;
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

class OpaqueCoverTest : public GameTest, public testing::WithParamInterface<Cover> {};

// With the cover over a map with its HUD and a panel open, the frame is the same with the savings on and off, to
// within the rounding of trimmed pictures (3 in 255); and only a strictly opaque cover leaves the rest undrawn.
TEST_P(OpaqueCoverTest, NothingIsDrawnUnderAnOpaqueFullScreenCover) {
    game.Tap("Castle");
    Spawn(
        []() -> SceneObject& {
            return ScreenCanvas("Cover", 400, {GetParam().make(), Label(theme::Banner, "Ad")});
        },
        nullptr);
    game.Frame();
    DrawSavingsEnabled = false;
    const DrawList off = game.Draw();
    const int window = RoundToInt(off.screenSize.x * off.screenSize.y);
    ASSERT_GT(CoveredPixels(off), 3 * window);
    DrawSavingsEnabled = true;
    const DrawList& on = game.Draw();
    EXPECT_LE(Difference(Bitmap(off), Bitmap(on)), 3);
    if (GetParam().hides) {
        EXPECT_LT(CoveredPixels(on), window * 11 / 10);
    } else {
        EXPECT_GT(CoveredPixels(on), 2 * window);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Covers, OpaqueCoverTest,
    testing::Values(Cover{"Night", [] { return Node(Stack().Fill().Background("ui/white", theme::Night)); }, true},
                    Cover{"OpaquePictureCropped",
                          [] { return Node(Picture("app/loading").Set(&Image::fit, Image::Fit::Cover).Fill()); }, true},
                    Cover{"NearlyOpaque",
                          [] { return Node(Stack().Fill().Background("ui/white", theme::Night.WithAlpha(0.99f))); },
                          false},
                    Cover{"Faded",
                          [] {
                              const Box faded = Stack({Stack().Fill().Background("ui/white", theme::Night)}).Fill();
                              faded.With<CanvasGroup>()->alpha = 0.9f;
                              return Node(faded);
                          },
                          false},
                    Cover{"ShortOfTheEdge",
                          [] { return Node(Stack().Fill().Margin(2).Background("ui/white", theme::Night)); }, false},
                    Cover{"PictureWithClearParts",
                          [] { return Node(Picture("ui/vignette").Set(&Image::fit, Image::Fit::Stretch).Fill()); },
                          false},
                    Cover{"OpaquePictureFitInside", [] { return Node(Picture("app/loading").Fill()); }, false}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace tolvane

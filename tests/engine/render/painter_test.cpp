/*
 * Checks drawing by its pixels: a Painter fills a draw list, a Bitmap rasterises that list, and
 * the tests look at single pixels or compare whole frames. Building a Painter on a list starts the
 * list afresh, so one list serves many frames. A Bitmap reads the textures as they are when it is
 * built, which may be later than the drawing. Positions given to the painter run upwards in y,
 * while the rows of a Bitmap run downwards. The switch for draw savings is global, so the fixture
 * turns it back on after each test.
 */
#include "engine/render/painter.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_savings.h"
#include "engine/render/mesh.h"
#include "engine/render/raster.h"
#include "support/pixels.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};
constexpr Rect Whole{{0, 0}, {1, 1}};

std::uint32_t Rgb(Pixel pixel) {
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

void Fill(Texture& texture, Pixel pixel) {
    texture.Write(0, 0, texture.Width(), texture.Height(), std::vector(texture.Width() * texture.Height(), pixel));
}

class PainterTest : public testing::Test {
protected:
    // No runtime ends here to switch the savings back on.
    void TearDown() override { DrawSavingsEnabled = true; }

    DrawList list;
    Painter painter{list, {100, 100}};
};

TEST_F(PainterTest, BlendsEachPixelOnceAndOnlyInsideTheClip) {
    painter.clip = {{0, 50}, {50, 100}};
    // Half of full red is 0x80. A pixel covered twice, such as one on a seam between the quad's
    // triangles, would come to 0xbf. The blue is then added without dimming the red, which gives
    // 0x8000ff.
    painter.FillRect({{-500, -500}, {600, 600}}, Red.WithAlpha(0.5f));
    painter.blend = BlendMode::Additive;
    painter.FillRect({{0, 0}, {100, 100}}, Blue);

    const Bitmap frame(list);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(Rgb(frame.At(x, y)), x < 50 && y < 50 ? 0x8000ffu : 0) << x << ", " << y;
    }
}

TEST_F(PainterTest, TexturesThatShareAPageNeitherBleedNorGoStale) {
    Texture red(6, 6, Texture::Page::Shared), blue(6, 6, Texture::Page::Shared);
    Fill(red, {255, 0, 0, 255});
    Fill(blue, {0, 0, 255, 255});
    painter.DrawQuad(&red, {{0, 0}, {50, 100}}, Whole);
    painter.DrawQuad(&blue, {{50, 0}, {100, 100}}, Whole);
    // These two columns lie on either side of the border between the quads, where a sample taken
    // beyond a texture's edge could pick up its neighbour on the page.
    EXPECT_EQ(Rgb(Bitmap(list).At(49, 0)), 0xff0000u);
    EXPECT_EQ(Rgb(Bitmap(list).At(50, 99)), 0x0000ffu);

    // The list is not drawn again; the same one must show the new texel. Being one of 6 columns
    // and rows, it covers the top right corner of the quad and leaves the bottom blue.
    blue.Write(5, 0, 1, 1, std::vector<Pixel>{{0, 255, 0, 255}});
    EXPECT_EQ(Rgb(Bitmap(list).At(99, 0)), 0x00ff00u);
    EXPECT_EQ(Rgb(Bitmap(list).At(99, 99)), 0x0000ffu);
    EXPECT_THROW(blue.Write(5, 0, 2, 1, std::vector<Pixel>(2)), std::out_of_range);
}

TEST_F(PainterTest, AFullAtlasStartsAfreshAndStillShowsWhatIsDrawn) {
    Texture kept(4, 4, Texture::Page::Shared);
    Fill(kept, {255, 0, 0, 255});
    int mostPages = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        Atlas::Get().Trim();
        Painter next(list, {100, 100});
        const Texture passing(200, 200, Texture::Page::Shared);
        next.DrawQuad(&passing, Whole, Whole);
        next.DrawQuad(&kept, {{0, 0}, {100, 100}}, Whole);
        // Counted after a long run-in, so the figure is the level at which the number of pages
        // settles.
        if (frame > 1000) mostPages = std::max(mostPages, Atlas::Get().SharedPageCount());
    }
    EXPECT_LE(mostPages, 3);
    EXPECT_EQ(Rgb(Bitmap(list).At(50, 50)), 0xff0000u);
}

TEST_F(PainterTest, AKeptStillPartIsCopiedUntilItOrItsPicturesChange) {
    Texture ground(4, 4, Texture::Page::Shared), square(2, 2, Texture::Page::Shared);
    Fill(ground, {255, 0, 0, 255});
    Bitmap::Kept kept;
    // The ground fills the left half, and a square that is filmed anew each frame, as a figure is, stands on it.
    const auto frame = [&](float groundX, float squareY) {
        Fill(square, {0, 0, 255, 255});
        Painter next(list, {100, 100});
        next.BeginStillPart();
        next.DrawQuad(&ground, {{groundX, 0}, {groundX + 50, 100}}, Whole);
        next.EndStillPart();
        next.DrawQuad(&square, {{20, squareY}, {30, squareY + 10}}, Whole);
        Bitmap keeping(list, &kept);
        const Bitmap whole(list);
        for (int at = 0; at < 100 * 100; ++at) {
            EXPECT_EQ(Rgb(keeping.At(at % 100, at / 100)), Rgb(whole.At(at % 100, at / 100)))
                << at % 100 << ", " << at / 100;
        }
        return keeping;
    };
    frame(0, 0);
    frame(0, 10);
    // A part is copied only from the third frame in which it is the same; the first two rasterise
    // it.
    EXPECT_EQ(kept.still.Reuses(), 0);
    const Bitmap moved = frame(0, 80);
    EXPECT_EQ(kept.still.Reuses(), 1);
    // A square at y 80 to 90 lies in rows 10 to 20. The lower pixel is where it stood in the first
    // frame, and must show the ground, not a square caught in the copy.
    EXPECT_EQ(Rgb(moved.At(25, 15)), 0x0000ffu);
    EXPECT_EQ(Rgb(moved.At(25, 95)), 0xff0000u);

    Fill(ground, {0, 255, 0, 255});
    EXPECT_EQ(Rgb(frame(0, 80).At(10, 10)), 0x00ff00u);
    // The write to the ground starts the count again: this frame and the one before rasterise it,
    // and the next one copies it, which makes the second reuse.
    frame(0, 80);
    frame(0, 80);
    EXPECT_EQ(kept.still.Reuses(), 2);
    const Bitmap shifted = frame(50, 80);
    EXPECT_EQ(Rgb(shifted.At(10, 10)), 0u);
    EXPECT_EQ(Rgb(shifted.At(60, 10)), 0x00ff00u);
    EXPECT_EQ(kept.still.Reuses(), 2);
}

TEST_F(PainterTest, SlicesKeepTheirBorderAndDissolveInPatches) {
    Texture texture(12, 12);
    Fill(texture, {255, 0, 0, 255});
    // Leaves a red margin of 4 texels at the left and top, inside borders of 5.
    texture.Write(4, 4, 8, 8, std::vector<Pixel>(64, {0, 0, 255, 255}));
    const Sprite frame{.texture = &texture, .size = {12, 12}, .border = {5, 5, 2, 2}};
    painter.DrawSliced(frame, {{0, 0}, {100, 100}});
    // Border texels keep their size, so the red ends at pixel 4. Stretched as a whole, the 12
    // texels would make it 33 pixels wide, and (5, 5) would be red.
    EXPECT_EQ(Rgb(Bitmap(list).At(3, 50)), 0xff0000u);
    EXPECT_EQ(Rgb(Bitmap(list).At(50, 3)), 0xff0000u);
    EXPECT_EQ(Rgb(Bitmap(list).At(5, 5)), 0x0000ffu);

    Painter(list, {100, 100}).DrawSliced(frame, {{0, 0}, {100, 100}}, {}, 0.5f);
    const Bitmap half(list);
    int gone = 0;
    // The red margins have no blue and are counted too: 400 pixels at the left and 384 more at the
    // top. The bounds are wide, as the patches need not take away exactly half.
    for (int at = 0; at < 100 * 100; ++at) gone += half.At(at % 100, at / 100).b < 128;
    EXPECT_THAT(gone, testing::AllOf(testing::Gt(2500), testing::Lt(7500)));
}

TEST_F(PainterTest, EveryPictureIsBakedAndReadsBack) {
    const std::filesystem::path art = TOLVANE_DATA_DIR "/art";
    // A copy, since replace_extension changes it.
    for (std::filesystem::path file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.extension() != ".svg" || file.stem() == "_defs") continue;
        const Sprite* sprite = Sprite::Find(file.replace_extension().lexically_relative(art).string());
        ASSERT_TRUE(sprite) << file;
        const Texture& texture = *sprite->texture;
        const int level = texture.LevelFor(0);
        const std::vector<Pixel> pixels = texture.Read(level, {0, 0, texture.Width(level), texture.Height(level)});
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.a > 0; })) << file << " is blank";
    }
}

// Each picture, at the size of its smallest and largest levels and between, flipped, cropped, sliced and cut by the
// clip, draws the same with its clear parts left out as whole, to within a step of 1 in 255 that the rounding of
// the corners that the rasteriser rounds to 1/256 of a pixel may make.
TEST_F(PainterTest, PicturesTrimmedToTheirVisiblePartsLookTheSame) {
    constexpr int Tolerance = 3;
    const std::filesystem::path art = TOLVANE_DATA_DIR "/art";
    const auto draw = [&](bool savings, const Sprite& sprite, float side) {
        // Set on every call, because the order in which the comparison below evaluates its two
        // draws is unspecified.
        DrawSavingsEnabled = savings;
        Painter frame(list, {100, 100});
        frame.clip = {{3, 0}, {100, 97}};
        // The longer side becomes side and the shape is kept: a picture twice as wide as high, at
        // 40, is 40 by 20.
        const Rect area = Rect::FromCenter({50, 50}, sprite.size / std::max(sprite.size.x, sprite.size.y) * side);
        const Insets& border = sprite.border;
        if (border.left + border.top + border.right + border.bottom > 0) {
            frame.DrawSliced(sprite, Rect::FromCenter({50, 50}, {96, side / 2}), Blue);
            frame.DrawSliced(sprite, {{10, 10}, {60, 40}}, {}, 0.3f);
        } else {
            frame.DrawSprite(sprite, area, Red.WithAlpha(0.8f));
            // The first coordinate runs from 1 down to 0.1, so the picture is both mirrored and
            // cropped.
            frame.DrawQuad(sprite.texture, area, {{1, 0.2f}, {0.1f, 0.9f}});
            // Large enough to be cut into its parts, which the clip then cuts.
            frame.DrawSprite(sprite, Rect::FromCenter({30, 60}, Vec2(side * 3)), Blue.WithAlpha(0.7f));
            frame.blend = BlendMode::Additive;
            frame.DrawSprite(sprite, {{0, 0}, {100, 100}}, Blue.WithAlpha(0.5f));
        }
        return Bitmap(list);
    };
    int compared = 0;
    for (std::filesystem::path file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.extension() != ".svg" || file.stem() == "_defs") continue;
        const Sprite& sprite = *Sprite::Find(file.replace_extension().lexically_relative(art).string());
        for (const float side : {12.0f, 40.0f, 150.0f}) {
            ASSERT_LE(Difference(draw(false, sprite, side), draw(true, sprite, side)), Tolerance)
                << sprite.name << " at " << side;
            ++compared;
        }
    }
    // There are three comparisons for a picture, so at least 334 pictures must be found; a walk
    // that met none would otherwise pass.
    EXPECT_GT(compared, 1000);
}

// Over a phone's screen; on a small quad the parts would spare too few pixels to be worth their corners.
TEST_F(PainterTest, AVignetteFillsLittleMoreThanItsVisibleEdge) {
    const Sprite& vignette = *Sprite::Get("ui/vignette");
    const auto covered = [&](bool savings, Vec2 screen) {
        DrawSavingsEnabled = savings;
        Painter(list, screen).DrawSprite(vignette, {{0, 0}, screen});
        return CoveredPixels(list);
    };
    EXPECT_EQ(covered(false, {540, 1170}), 540 * 1170);
    EXPECT_LT(covered(true, {540, 1170}), 540 * 1170 * 7 / 10);
    EXPECT_EQ(covered(true, {40, 40}), 40 * 40);
}

TEST_F(PainterTest, APictureIsDrawnFromTheLevelThatSuitsItsSizeOnScreen) {
    const Sprite& gold = *Sprite::Get("icons/gold");
    for (const float side : {20.0f, 48.0f, 96.0f}) {
        Painter(list, {100, 100}).DrawSprite(gold, {{0, 0}, {side, side}});
        // The quad may be trimmed to the picture's visible part, so it is measured by its texels per pixel.
        const float pixels = list.points[1].position.x - list.points[0].position.x;
        // Texture coordinates are fractions of a whole page, so they are scaled by its side. With
        // a side of 48, one texel to a pixel gives 48 below, while a level twice as large would
        // give 96 and fail.
        const float texels = (list.points[1].uv.x - list.points[0].uv.x) * Atlas::PageSide;
        EXPECT_NEAR(texels / pixels * side, side, 2);
    }
}

TEST_F(PainterTest, ADamagedPictureIsAnErrorAndDrawsNothing) {
    const Texture damaged(TOLVANE_DATA_DIR "/art/palette.css", {{8, 8, 0, 100}});
    int errors = 0;
    // Set after the texture is built, so the one error counted comes from the drawing.
    const Log::Listener previous = Log::SetListener([&](LogLevel, std::string_view) { ++errors; });
    painter.DrawQuad(&damaged, {{0, 0}, {100, 100}}, Whole);
    EXPECT_EQ(Rgb(Bitmap(list).At(50, 50)), 0u);
    Log::SetListener(previous);
    EXPECT_EQ(errors, 1);
}

TEST_F(PainterTest, AMeshHidesWhatIsBehindItAndIsOutlined) {
    Mesh mesh;
    // The near ball is added first, so it is depth and not order that keeps it in front.
    mesh.AddBall({0, 0, 1}, Vec3(0.3f), Red, 12);
    mesh.AddBall({0, 0, -1}, Vec3(0.7f), Blue, 12);
    MeshTarget target(256);
    target.Render(mesh, {.pitchDegrees = 0, .outline = {0, 1, 0}, .outlineWidth = 0.1f}, 100);
    painter.DrawQuad(&target.GetTexture(), {{0, 0}, {100, 100}}, target.Uv());

    const Bitmap frame(list);
    EXPECT_GT(frame.At(50, 50).r, 150);
    // At 50 pixels to a unit, the red ball ends at 65 and its outline at 70, the blue one at 85
    // and 90. So 67 lies on the inner outline, drawn over the blue ball, and 86 on the outer one.
    EXPECT_EQ(Rgb(frame.At(67, 50)), 0x00ff00u);
    EXPECT_GT(frame.At(76, 50).b, 150);
    EXPECT_EQ(Rgb(frame.At(86, 50)), 0x00ff00u);
    EXPECT_EQ(Rgb(frame.At(96, 50)), 0u);
}

}  // namespace
}  // namespace engine

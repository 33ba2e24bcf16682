/*
 * Feeds FrameDamage one frame after another and checks which boxes of the target it wants drawn
 * again. Next compares the frame given with that of the call before, so each call both yields a
 * result and sets what the following one is measured against; many bare calls are there only for
 * that. Frames are laid out in screen units with y running up, and boxes count pixels with y
 * running down. The last test applies the boxes to a Bitmap and compares it with the frame drawn
 * whole.
 */
#include "engine/render/frame_damage.h"

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"

namespace engine {

// GoogleTest finds this through argument-dependent lookup, so it stands beside PixelBox and not in
// the unnamed namespace below.
inline void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "{" << box.x << ", " << box.y << ", " << box.width << ", " << box.height << "}";
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr Vec2 Size{200, 100};
constexpr PixelBox Target{0, 0, 200, 100};

void Fill(Texture& texture, Pixel pixel, PixelBox box) {
    texture.Write(box.x, box.y, box.width, box.height, std::vector(box.width * box.height, pixel));
}

std::vector<PixelBox> Boxes(std::span<const PixelBox> boxes) {
    return {boxes.begin(), boxes.end()};
}

/// Builds each frame anew, as the game does, with the squares given and a picture on the right.
class FrameDamageTest : public testing::Test {
protected:
    FrameDamageTest() {
        // The left half is blue and the right half red. Frame draws each half as a quad of its
        // own, so a test can rewrite pixels that only one of them shows.
        Fill(picture, {0, 0, 255, 255}, {0, 0, 8, 8});
        Fill(picture, {255, 0, 0, 255}, {8, 0, 8, 8});
    }

    /// Squares of 10 screen units by their bottom left corners, then the picture's halves side by side.
    const DrawList& Frame(std::vector<Vec2> squares, Vec2 size = Size) {
        // The one list is built over for each frame, so a reference returned earlier shows the
        // newest frame too.
        Painter painter(list, size);
        for (const Vec2 corner : squares) painter.FillRect({corner, corner + 10.0f}, Color(0, 1, 0));
        painter.DrawQuad(&picture, {{150, 50}, {170, 70}}, {{0, 0}, {0.5f, 1}});
        painter.DrawQuad(&picture, {{170, 50}, {190, 70}}, {{0.5f, 0}, {1, 1}});
        return list;
    }

    Texture picture{16, 8, Texture::Page::Shared};
    DrawList list;
    FrameDamage damage;
};

TEST_F(FrameDamageTest, AFrameAsTheLastOneIsNotDrawnAgain) {
    // With no earlier frame to compare, the whole target is damaged.
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}}), 1)), ElementsAre(Target));
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}}), 1)), IsEmpty());
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}}), 1)), IsEmpty());
}

// The target's y runs down, and each box takes a pixel more on every side.
TEST_F(FrameDamageTest, AMovedSquareDamagesItsOldAndNewPlacesOnly) {
    damage.Next(Frame({{10, 10}, {100, 10}}), 1);
    // The old square spans y 10 to 20, which is 80 to 90 from the top, and a pixel more on each
    // side gives 79 and a height of 12. The new one spans 29.5 to 39.5 from the top, widens to
    // whole pixels 29 to 40, and so gets 28 and a height of 13.
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}, {100, 60.5f}}), 1)),
                UnorderedElementsAre(PixelBox{99, 79, 12, 12}, PixelBox{99, 28, 12, 13}));
    // At twice the size, after a frame that is drawn whole.
    damage.Next(Frame({{10, 10}, {100, 60.5f}}), 2);
    // The old and new places overlap and become one box. Doubled, they span x 200 to 228 and y 59
    // to 79, to which the extra pixel on each side is added.
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}, {104, 60.5f}}), 2)), ElementsAre(PixelBox{199, 58, 30, 22}));
}

TEST_F(FrameDamageTest, ARewrittenPictureDamagesOnlyWhereItsRewrittenPixelsAreDrawn) {
    damage.Next(Frame({{10, 10}}), 1);
    // These pixels lie in the right half, so only the right quad is damaged, though as a whole: 20
    // by 20 with its margin.
    Fill(picture, {255, 255, 0, 255}, {12, 2, 2, 2});
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}}), 1)), ElementsAre(PixelBox{169, 29, 22, 22}));
    // A rewrite counts for one frame only.
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}}), 1)), IsEmpty());

    // Rewritten and moved in one frame.
    Fill(picture, {0, 255, 255, 255}, {0, 0, 1, 1});
    // Built by hand, because Frame has the picture at a fixed place. The left half goes from (150,
    // 50) to the top left corner, where the margin is cut off at the target's edge, leaving 21 by
    // 21.
    Painter painter(list, Size);
    painter.FillRect({{10, 10}, {20, 20}}, Color(0, 1, 0));
    painter.DrawQuad(&picture, {{0, 80}, {20, 100}}, {{0, 0}, {0.5f, 1}});
    painter.DrawQuad(&picture, {{170, 50}, {190, 70}}, {{0.5f, 0}, {1, 1}});
    EXPECT_THAT(Boxes(damage.Next(list, 1)), UnorderedElementsAre(PixelBox{0, 0, 21, 21}, PixelBox{149, 29, 22, 22}));
}

TEST_F(FrameDamageTest, SquaresThatComeOrGoDamageWhatLiesBetweenTheFirstAndLastDifference) {
    damage.Next(Frame({{10, 10}, {100, 10}}), 1);
    // The last square is now third instead of second, yet is still recognised, so only the new one
    // is damaged.
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}, {50, 50}, {100, 10}}), 1)), ElementsAre(PixelBox{49, 39, 12, 12}));
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}, {100, 10}}), 1)), ElementsAre(PixelBox{49, 39, 12, 12}));
    // The middle of both frames.
    EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}, {25, 10}, {35, 10}}), 1)),
                UnorderedElementsAre(PixelBox{99, 79, 12, 12}, PixelBox{24, 79, 22, 12}));
    // The three squares span x 10 to 45. Their boxes are near enough to be joined into one, 35
    // wide and two more for the margins.
    EXPECT_THAT(Boxes(damage.Next(Frame({}), 1)), ElementsAre(PixelBox{9, 79, 37, 12}));
}

// Where fewer figures move than before, what follows them comes level again at once: the band drawn next is not taken
// for changed, though the frames end differently too.
TEST_F(FrameDamageTest, WhatFollowsFiguresThatWentIsMatchedAgainAsSoonAsTheyEnd) {
    const auto frame = [&](int figures, float step) -> const DrawList& {
        Painter painter(list, Size);
        for (int figure = 0; figure < figures; ++figure) {
            const Vec2 corner(static_cast<float>(figure) * 15 + step, 0);
            painter.FillRect({corner, corner + 10.0f}, Color(0, 1, 0));
        }
        painter.FillRect({{0, 60}, {200, 100}}, Color(0, 0, 1, 0.5f));
        for (int square = 0; square < 8; ++square) {
            const Vec2 corner(static_cast<float>(square) * 20, 30);
            painter.FillRect({corner, corner + 10.0f}, Color(1, 0, 0));
        }
        // And one that moves at the end, as a number that counts.
        painter.FillRect({{180 + step, 0}, {190 + step, 10}}, Color(1, 1, 0));
        return list;
    };
    // Going from twelve figures to six moved by 3 leaves both the beginning and the end of the
    // frame different, so the band and squares between them cannot be matched by counting from
    // either end.
    damage.Next(frame(12, 0), 1);
    const std::vector<PixelBox> boxes = Boxes(damage.Next(frame(6, 3), 1));
    ASSERT_FALSE(boxes.empty());
    // The figures begin 90 pixels from the top, or 89 with the margin. A box that took in the
    // squares or the band would begin much higher.
    for (const PixelBox& box : boxes) EXPECT_GE(box.y, 88) << "The band or the squares were drawn again";
}

TEST_F(FrameDamageTest, NearBoxesAreJoinedAndFarOnesKeptToAFew) {
    damage.Next(Frame({}), 1);
    EXPECT_THAT(Boxes(damage.Next(Frame({{0, 0}, {15, 0}}), 1)), ElementsAre(PixelBox{0, 89, 26, 11}));
    damage.Next(Frame({}), 1);
    std::vector<Vec2> scattered;
    // Rows of squares, further apart than makes them near, more of them than there may be boxes.
    for (int square = 0; square < FrameDamage::MostBoxes + 4; ++square) {
        // Ten squares to a row, with gaps of 10 units across and 20 between rows.
        scattered.emplace_back(square % 10 * 20, square / 10 * 30);
    }
    const std::vector<PixelBox> boxes = Boxes(damage.Next(Frame(scattered), 1));
    EXPECT_EQ(std::ssize(boxes), FrameDamage::MostBoxes);
    for (const Vec2 corner : scattered) {
        const PixelBox square{static_cast<int>(corner.x), 90 - static_cast<int>(corner.y), 10, 10};
        // Every square must lie wholly within exactly one box: none is missed, and none is covered
        // in full twice.
        EXPECT_EQ(std::ranges::count_if(boxes,
                                        [&](const PixelBox& box) {
                                            return box.x <= square.x && box.y <= square.y &&
                                                   box.x + box.width >= square.x + square.width &&
                                                   box.y + box.height >= square.y + square.height;
                                        }),
                  1);
    }
}

TEST_F(FrameDamageTest, AFrameThatCannotBeComparedIsDrawnWhole) {
    // Each makes the next frame and gives its scale.
    const std::pair<std::string_view, std::function<float()>> changes[] = {
        {"the screen's size",
         [&] {
             // The comma operator builds the frame first and then yields the scale. The other
             // entries work the same way.
             return Frame({{10, 10}}, {200, 101}), 1.0f;
         }},
        {"the scale",
         [&] {
             return Frame({{10, 10}}), 1.5f;
         }},
        {"the background",
         [&] {
             return Frame({{10, 10}}), list.background = Color(0, 0, 1), 1.0f;
         }},
        {"a page's image",
         [&] {
             return Frame({{10, 10}}).batches.back().page->SetImage(nullptr), 1.0f;
         }},
        {"forgotten",
         [&] {
             return damage.Forget(), Frame({{10, 10}}), 1.0f;
         }},
        {"most of it",
         [&] {
             // This covers 190 by 95 of 200 by 100 units, about nine tenths, and is expected to be
             // rounded up to everything.
             return Painter(list, Size).FillRect({{0, 0}, {190, 95}}, Color(0, 1, 0)), 1.0f;
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // The first call makes an ordinary frame the one to compare with, whatever the previous
        // change left behind. The second proves that the comparison works before it is upset.
        damage.Next(Frame({{10, 10}}), 1);
        EXPECT_THAT(Boxes(damage.Next(Frame({{10, 10}}), 1)), IsEmpty());
        const float scale = make();
        // Taken from the list after the change, so a scale of 1.5 expects 300 by 150 and the
        // larger screen 200 by 101.
        const PixelBox whole{0, 0, RoundToInt(list.screenSize.x * scale), RoundToInt(list.screenSize.y * scale)};
        EXPECT_THAT(Boxes(damage.Next(list, scale)), ElementsAre(whole));
    }
}

// Pixels outside the boxes keep what an earlier frame drew there, so only a triangle that differs changes them.
TEST_F(FrameDamageTest, ABitmapDrawnAgainInsideTheBoxesIsTheFrameDrawnWhole) {
    Texture stripes(7, 5, Texture::Page::Shared);
    // The pixels are translucent, so drawing over old content without clearing it first would show
    // as a wrong colour.
    for (int x = 0; x < 7; ++x) Fill(stripes, {static_cast<std::uint8_t>(x * 40), 90, 200, 160}, {x, 0, 1, 5});
    const auto frame = [&](float turn) -> const DrawList& {
        Painter painter(list, Size);
        painter.FillRect({{20, 20}, {180, 80}}, Color(1, 0.5f, 0, 0.6f));
        painter.transform = Affine::From({100 + turn * 9, 50.3f}, turn * 40, Vec2(3.3f));
        painter.DrawQuad(&stripes, {{-10, -6}, {11, 7}}, Whole, Color(1, 1, 1, 0.8f));
        painter.transform = {};
        painter.clip = {{33.5f, 10.2f}, {140.7f, 77.7f}};
        painter.blend = BlendMode::Additive;
        painter.DrawLine({40, 90}, {90 - turn * 10, 40 + turn * 5}, 2.7f, Color(0.2f, 0.3f, 0.9f, 0.7f));
        return list;
    };
    std::optional<Bitmap> kept;
    // Repeated values give frames without a change, and the others give small and large movements.
    for (const float turn : {0.0f, 0.0f, 0.37f, 0.37f, 1.2f, 1.3f, 1.9f}) {
        const DrawList& next = frame(turn);
        // Brings the pages up to date before they are compared, as a backend does.
        const Bitmap whole(next);
        const std::span<const PixelBox> boxes = damage.Next(next, 1);
        if (kept) {
            std::int64_t area = 0;
            for (const PixelBox& box : boxes) area += box.width * box.height;
            // Less than half the target may be drawn again. Otherwise damaging everything would
            // pass the comparison below.
            EXPECT_LT(area, Target.width * Target.height / 2) << turn;
            // The same bitmap is carried through all the turns, so a place missed in one frame
            // stays wrong and is found.
            kept->Redraw(next, boxes);
        } else {
            kept.emplace(next);
        }
        for (int at = 0; at < Target.width * Target.height; ++at) {
            const int x = at % Target.width, y = at / Target.width;
            const Pixel a = kept->At(x, y), b = whole.At(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << turn << ": " << x << ", " << y;
        }
    }

    // The boxes may cut through any triangle.
    Bitmap tiled(frame(2));
    std::vector<PixelBox> tiles;
    for (int y = 0; y < Target.height; y += 13) {
        // Twelve columns of 17 and eight rows of 13 reach 204 by 104, so the last tiles stick out
        // past the target.
        for (int x = 0; x < Target.width; x += 17) tiles.push_back({x, y, 17, 13});
    }
    // The bitmap still shows turn 2, and the tiles together must replace all of it with turn 0.5,
    // which the list then holds for the whole drawing below.
    tiled.Redraw(frame(0.5f), tiles);
    const Bitmap whole(list);
    for (int at = 0; at < Target.width * Target.height; ++at) {
        const int x = at % Target.width, y = at / Target.width;
        const Pixel a = tiled.At(x, y), b = whole.At(x, y);
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << ", " << y;
    }
}

}  // namespace
}  // namespace engine

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "drive/player/hands.h"
#include "drive/player/player.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/draw_savings.h"
#include "engine/render/frame_damage.h"
#include "engine/scene/runtime.h"
#include "heroes/hero/hero.h"
#include "missions/locations/mission_location.h"
#include "missions/travel/traveling_heroes.h"
#include "play/game_test.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane {
namespace {

/// How far a frame drawn with the savings may stray from the same frame drawn in full, in any channel of a pixel from 0
/// to 255: a picture trimmed to what it shows is filtered over other triangles, which round a little differently.
constexpr int MostChannelDifference = 2;
/// The share of the pixels that may differ at all.
constexpr double MostDifferentShare = 0.005;

struct Difference {
    int most = 0;
    int pixels = 0;
};

Difference Compare(const Bitmap& saving, const Bitmap& whole) {
    Difference difference;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const Pixel a = saving.At(x, y), b = whole.At(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            difference.most = std::max(difference.most, most);
            difference.pixels += most > 0;
        }
    }
    return difference;
}

class DrawingTest : public GameTest {
protected:
    /// As the benchmarks' late save: the automatic player's game when the last area opens, with the heroes home again.
    /// It is played once for all the tests, which then start from its saves.
    void PlayToLastArea() {
        static std::optional<std::map<std::string, std::string>> played;
        if (played) {
            game.Kill();
            disk.contents = *played;
            game.Start();
        } else {
            drive::Player(game).Play({drive::Goal::Kind::Area, drive::Goal::Areas - 1});
            game.Away(TimeSpan::FromHours(12).TotalSeconds());
            game.Quit();
            played = disk.contents;
            game.Start();
        }
        hands.ShowMap();
    }

    static MissionLocation& NearestMission() {
        const Vec3 castle = Castle::Instance()->GetObject().Position();
        MissionLocation* nearest = nullptr;
        for (Location* location : LocationManager::Instance()->GetAllLocations()) {
            auto* mission = dynamic_cast<MissionLocation*>(location);
            if (!mission || !mission->Unlocked() || !mission->MissionAvailable() || mission->Enemies().empty() ||
                !mission->BuildingRequirementsFulfilled()) {
                continue;
            }
            const auto distance = [&](const MissionLocation* to) {
                return glm::distance(to->GetObject().Position(), castle);
            };
            if (!nearest || distance(mission) < distance(nearest)) nearest = mission;
        }
        if (!nearest) throw std::runtime_error("No mission can be attacked");
        return *nearest;
    }

    void SendParty(MissionLocation& mission) {
        hands.Select(mission);
        hands.Press("Attack");
        int places = Castle::Instance()->GetNumberOfHeroesThatCanBeSentOnMission();
        for (const auto& hero : Castle::Instance()->RecruitedHeroes()) {
            if (hero->IsEligibleForMissions() && places-- > 0) {
                hands.Press("MissionView/Hero:" + EnumName(hero->GetHeroID()));
            }
        }
        hands.Press("SendHeroes");
        hands.ShowMap();
    }

    /// Puts the camera over the party, and holds it there.
    void LookAtParty(const MissionLocation& mission) {
        for (const TravelingHeroes* party : Runtime::Get().FindAll<TravelingHeroes>()) {
            if (party->ToLocation().Get() != &mission || party->IsAtLocation()) continue;
            PanAndZoom& camera = *PanAndZoom::Instance();
            camera.StopFollowRoutine();
            camera.MoveCameraTo(party->GetObject().Position());
            game.Wait(drive::Driver::SettleSeconds);
            EXPECT_TRUE(Camera::Main()->View().Contains(party->GetObject().Position()));
            return;
        }
        ADD_FAILURE() << "No party is on its way";
    }

    drive::Hands hands{game};
};

// Frames are drawn as the window draws them, the ground from the picture that the frames before kept, and the last is
// drawn again in full.
TEST_F(DrawingTest, TheSavingsLeaveEveryMapViewAsItIsDrawnInFull) {
    MissionLocation* mission = nullptr;
    const std::pair<std::string_view, std::function<void()>> views[] = {
        {"a new game", [] {}},
        {"a new game with the castle's menu", [&] { game.Tap("Castle"); }},
        {"a new game zoomed out", [&] { hands.ShowMap(), game.Pinch(-2000); }},
        {"the late save zoomed out", [&] { PlayToLastArea(), game.Pinch(-2000); }},
        {"a party on the road",
         [&] {
             mission = &NearestMission();
             SendParty(*mission);
             game.Pinch(600);
             game.Wait(2);
             LookAtParty(*mission);
         }},
        {"a battle",
         [&] {
             EXPECT_TRUE(game.WaitUntil([&] { return mission->IsShowingDisplayBattle(); }));
             game.GoTo(EnumName(mission->locationID));
         }},
        {"a battle under the summary", [&] { game.Tap("Summary"); }},
        {"a battle zoomed in", [&] { hands.TryPress("CloseSummary"), game.Pinch(2000); }},
        {"a battle sideways",
         [&] {
             game.Resize({1280, 720});
         }},
    };
    for (const auto& [view, arrange] : views) {
        SCOPED_TRACE(view);
        arrange();
        Bitmap::Kept kept;
        std::optional<Bitmap> saving;
        int reuses = 0;
        for (int frame = 0; frame < 4; ++frame) {
            reuses = kept.still.Reuses();
            game.Frame();
            saving.emplace(game.Draw(), &kept);
        }
        EXPECT_EQ(kept.still.Reuses(), reuses + 1) << "The last frame did not copy the kept ground";

        DrawSavingsEnabled = false;
        const Bitmap whole(game.Draw());
        DrawSavingsEnabled = true;
        const Difference difference = Compare(*saving, whole);
        EXPECT_LE(difference.most, MostChannelDifference);
        EXPECT_LE(difference.pixels, MostDifferentShare * whole.Width() * whole.Height());
    }
}

// Each frame is drawn again only where it differs from the frame before, into a bitmap kept from one to the next as a
// window keeps its picture, and must then be exactly the frame drawn whole. Frames played while a step is arranged are
// not drawn, so the damage spans them.
TEST_F(DrawingTest, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
    // A fault stays in the kept bitmap until the place is drawn again, so comparing one frame in a few finds it too,
    // at a fraction of the cost of drawing every frame whole.
    constexpr int ComparedEvery = 4;
    // A small window, as every frame is drawn twice in software.
    game.Resize({270, 585});
    FrameDamage damage;
    std::optional<Bitmap> kept;
    int partial = 0, frames = 0;
    game.afterFrame = [&] {
        const DrawList& list = game.Draw();
        const std::span<const PixelBox> boxes = damage.Next(list, 1);
        std::int64_t area = 0;
        for (const PixelBox& box : boxes) area += std::int64_t{box.width} * box.height;
        partial += area > 0 && area < static_cast<std::int64_t>(list.screenSize.x * list.screenSize.y);
        if (kept) {
            kept->Redraw(list, boxes);
        } else {
            kept.emplace(list);
        }
        if (frames++ % ComparedEvery != 0) return;
        const Difference difference = Compare(*kept, Bitmap(list));
        EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.most;
    };
    // The steps that arrange a view, unwatched. The taps leave longer frames than the window's quiet 30 a second.
    const auto watch = [&](std::function<void()> steps) {
        const std::function<void()> draw = std::exchange(game.afterFrame, {});
        steps();
        game.afterFrame = draw;
        game.frameSeconds = 1.0 / 30;
    };
    MissionLocation* mission = nullptr;
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"a new game with its arrow and fog", [&] { game.Wait(1); }},
        {"the castle's menu opening and closing", [&] { game.Tap("Castle"), game.Back(); }},
        {"a pan",
         [&] {
             game.Drag({135, 350}, {100, 250});
         }},
        {"a zoom", [&] { game.Pinch(-400); }},
        {"the late save with its wagons", [&] { watch([&] { PlayToLastArea(); }), game.Wait(1.5); }},
        {"a party on the road",
         [&] {
             watch([&] {
                 mission = &NearestMission();
                 SendParty(*mission);
                 game.Pinch(600);
                 game.Wait(2);
             });
             LookAtParty(*mission);
             game.Wait(1);
         }},
        {"a battle",
         [&] {
             watch([&] { EXPECT_TRUE(game.WaitUntil([&] { return mission->IsShowingDisplayBattle(); })); });
             game.GoTo(EnumName(mission->locationID));
             game.Wait(3);
         }},
    };
    for (const auto& [step, play] : steps) {
        SCOPED_TRACE(step);
        const int before = partial;
        play();
        EXPECT_GT(partial, before) << "No frame was drawn only in part";
    }
    game.afterFrame = {};
}

struct PixelsApart {
    int pixels = 0;
    int firstRow = -1, lastRow = -1;
};

PixelsApart Apart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width) {
    PixelsApart apart;
    for (std::size_t i = 0; i + 3 <= std::min(a.size(), b.size()); i += 3) {
        if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
        const int row = static_cast<int>(i / 3) / width;
        ++apart.pixels;
        if (apart.firstRow < 0) apart.firstRow = row;
        apart.lastRow = row;
    }
    return apart;
}

/// Plays the game in a real window, on the display that CTest starts for it.
class DesktopDrawingTest : public DrawingTest {
protected:
    /// What the window shows, as red, green and blue bytes from its top left, read back from the display.
    static std::vector<std::uint8_t> Shown(Vec2 size) {
        // Long enough for the display to have what the window was given.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const char* command =
            "import -window \"$(xdotool search --onlyvisible --name '^Tolvane$' | head -n 1)\" -depth 8 rgb:-";
        const std::unique_ptr<FILE, int (*)(FILE*)> image(popen(command, "r"), pclose);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * 3));
        const std::size_t read = image ? std::fread(pixels.data(), 1, pixels.size(), image.get()) : 0;
        EXPECT_EQ(read, pixels.size()) << "The display gave a picture of another size";
        EXPECT_EQ(image ? std::fgetc(image.get()) : EOF, EOF) << "The display gave a picture of another size";
        return pixels;
    }

    /// Draws the frame straight onto a new window and, shown again, through the window's kept picture of it; then the
    /// frame a second later, drawn only where it changed into that picture, and the same straight onto the window.
    void CompareWithStraight() {
        const Vec2 size = game.options.size;
        const int width = RoundToInt(size.x);
        Window window(Window::Settings{.title = "Tolvane", .size = size});
        WaitUntilShown();
        window.Present(game.Draw(), 1);
        const std::vector<std::uint8_t> straight = Shown(size);
        // The first frame that a window keeps was seen to match even when later ones did not.
        for (int twice = 0; twice < 2; ++twice) {
            window.RedrawWhole();
            window.Present(game.Draw(), 1);
            window.Present(game.Draw(), 1);
        }
        const PixelsApart kept = Apart(Shown(size), straight, width);
        EXPECT_EQ(kept.pixels, 0) << "kept whole, in rows " << kept.firstRow << " to " << kept.lastRow;

        game.Wait(1);
        window.Present(game.Draw(), 1);
        const std::vector<std::uint8_t> inPlaces = Shown(size);
        window.RedrawWhole();
        window.Present(game.Draw(), 1);
        const PixelsApart apart = Apart(inPlaces, Shown(size), width);
        EXPECT_EQ(apart.pixels, 0) << "kept in places, in rows " << apart.firstRow << " to " << apart.lastRow;
    }

    static void WaitUntilShown() {
        EXPECT_EQ(std::system("timeout 30 xdotool search --sync --onlyvisible --name '^Tolvane$' >/dev/null"), 0);
    }
};

// A quiet frame is drawn into the window's kept picture of the last one, then copied onto the window; a moving one
// straight onto the window. The panels' edges must not move from one to the other.
TEST_F(DesktopDrawingTest, DISABLED_AFrameDrawnThroughTheKeptPictureIsTheFrameDrawnStraight) {
    const Vec2 sizes[] = {{540, 1170}, {450, 975}, {340, 740}, {1170, 540}};
    const std::pair<std::string_view, std::function<void()>> saves[] = {
        {"a new game", [] {}},
        {"the late save", [&] { PlayToLastArea(); }},
    };
    for (const auto& [save, start] : saves) {
        start();
        for (const Vec2 size : sizes) {
            SCOPED_TRACE(std::string(save) + " at " + std::to_string(RoundToInt(size.x)) + "x" +
                         std::to_string(RoundToInt(size.y)));
            game.Resize(size, 2);
            CompareWithStraight();
        }
    }
}

}  // namespace
}  // namespace tolvane

/*
 * Measures what the player sees: the slowest frame while a view opens, the map at its busiest, and
 * the comparison of one frame with the last. Views are opened by tapping controls in a fresh game
 * in a child process, so that none profits from pictures another has unpacked. The map benchmarks
 * share a search for the most expensive camera position, and that search moves the game on before
 * the timed loop begins.
 */
#include <algorithm>

#include <fmt/format.h>

#include "bench/benchmarks.h"
#include "bench/late_game.h"
#include "buildings/blacksmith/blacksmith.h"
#include "engine/render/frame_damage.h"
#include "missions/locations/mission_location.h"
#include "missions/travel/traveling_heroes.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location_manager.h"
#include "world/town/castle.h"

namespace tolvane::bench {
namespace {

constexpr double Day = 24 * 3600;

/// How a player gets to a view: after `approach`, the controls are pressed in turn, and the last one opens it.
struct View {
    std::string name;
    // Brings the game to where the first control can be reached and returns the controls still to
    // press, of which there must be at least one.
    std::function<std::vector<std::string>(LateGame&)> approach;
};

// The last control also names the view: Heroes and then RecruitTab gives "RecruitTab". The names
// become counters, so two views with the same one would overwrite each other.
View FromMap(std::vector<std::string> controls) {
    return {controls.back(), [controls](LateGame&) { return controls; }};
}

View OfLocation(std::string location) {
    return {location, [location](LateGame& game) {
                game.driver.GoTo(location);
                return std::vector{location};
            }};
}

std::vector<std::string> ToMissionMenu(LateGame& game) {
    const std::string mission = EnumName(game.FarthestMission().locationID);
    game.driver.GoTo(mission);
    return {mission};
}

std::vector<std::string> ToMissionView(LateGame& game) {
    return {ToMissionMenu(game).front(), "Attack"};
}

std::vector<std::string> ToBattleReport(LateGame& game) {
    // Looked up before the party leaves, since afterwards this mission may no longer be available
    // and the search could return another.
    const std::string mission = EnumName(game.FarthestMission().locationID);
    game.SendParty();
    game.driver.Away(Day);
    game.hands.ShowMap();
    return {"Report:" + mission};
}

std::vector<std::string> ToForge(LateGame& game) {
    game.driver.Away(Day);
    game.hands.ShowMap();
    Blacksmith& smith = *Blacksmith::Instance();
    game.hands.Select(smith);
    // Finished items are claimed first, and the smith is then selected afresh, so that the forge
    // is reached the same way whether or not there were any.
    if (smith.HasUnclaimedItems()) {
        game.hands.Press("Claim");
        game.driver.Wait(2);
        game.hands.ShowMap();
    }
    game.hands.Select(smith);
    return {"Forge"};
}

std::vector<View> AllViews() {
    return {{"Forge", ToForge},
            FromMap({"Settings"}),
            FromMap({"Settings", "Credits"}),
            FromMap({"Quests"}),
            FromMap({"Summary"}),
            FromMap({"Build"}),
            FromMap({"Heroes"}),
            FromMap({"Heroes", "RecruitTab"}),
            FromMap({"Heroes", "Hero:Xin"}),
            FromMap({"Heroes", "Hero:Xin", "Slot:Helmet"}),
            FromMap({"BottomRightMenu/Store"}),
            FromMap({"BottomRightMenu/Store", "SellTab"}),
            FromMap({"Lab"}),
            FromMap({"Chests"}),
            OfLocation("Castle"),
            OfLocation("Tavern"),
            OfLocation("SawMill1"),
            {"MissionMenu", ToMissionMenu},
            {"MissionView", ToMissionView},
            {"BattleReport", ToBattleReport}};
}

double LongestFrameOpening(const View& view) {
    LateGame game;
    // Draws the frames on the way too, so that the pictures of the map and of earlier views are
    // already unpacked and do not count towards the last one.
    game.driver.afterFrame = [&game] { game.Draw(); };
    game.driver.Frame();
    const std::vector<std::string> controls = view.approach(game);
    // Stops before the last control, whose tap is the one measured. Adding to i, rather than
    // subtracting from the size, avoids wrapping round on an empty list.
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) game.driver.Tap(controls[i]);
    if (!game.driver.WaitUntil([&] { return game.driver.CanTap(controls.back()); }, 3)) {
        throw std::runtime_error(fmt::format("{} cannot be tapped on the way to {}", controls.back(), view.name));
    }
    // The control is located before the clock starts, so that the search for it is not part of the
    // first frame.
    const Vec2 point = drive::FindControl(drive::SurveyControls(), controls.back())->tapPoint;

    double longest = 0, frameStart = CpuSeconds();
    game.driver.afterFrame = [&] {
        game.Draw();
        const double now = CpuSeconds();
        // The exchange makes the end of each frame the start of the next, so update and drawing
        // both count: ends at 10, 50 and 62 ms give frames of 10, 40 and 12, and the longest is
        // 40.
        longest = std::max(longest, now - std::exchange(frameStart, now));
    };
    game.driver.Tap(point, 1);
    game.RequireNoErrors();
    return longest;
}

}  // namespace

void OpenView(benchmark::State& state) {
    constexpr int Tries = 3;
    for (auto _ : state) {
        double slowest = 0;
        for (const View& view : AllViews()) {
            std::array<double, Tries> times{};
            for (double& seconds : times) seconds = InChildProcess([&view] { return LongestFrameOpening(view); });
            std::ranges::sort(times);
            // The middle of three drops one outlier on either side: 12, 14 and 40 ms give 14.
            const double median = times[Tries / 2];
            state.counters[view.name] = median * 1000;
            // Has to compare with the old value, so it comes before slowest is raised.
            if (median > slowest) state.SetLabel(view.name);
            slowest = std::max(slowest, median);
        }
        // The work is done in child processes, whose processor time this thread does not see, so
        // the time is set by hand.
        state.SetIterationTime(slowest);
    }
}

namespace {

/// Puts the camera, zoomed right out, where `frame` takes longest: over the busiest place, or following a party on
/// the road. Returns which it is.
std::string ShowBusiestMap(LateGame& game, const std::function<void()>& frame) {
    PanAndZoom& camera = *PanAndZoom::Instance();
    camera.Zoom(-camera.zoomConstraints.max * 2);

    const Location* busiest = nullptr;
    double longest = 0;
    for (const Location* location : LocationManager::Instance()->GetAllLocations()) {
        camera.MoveCameraTo(location->GetObject().Position());
        // The least of ten frames leaves out the first ones after the move, which may still have
        // to unpack pictures.
        const double seconds = CpuSecondsOf(10, frame);
        if (seconds > longest) longest = seconds, busiest = location;
    }

    // Marching figures are drawn anew as they move, so a party may well be busier than any place.
    const MissionLocation& mission = game.FarthestMission();
    game.SendParty();
    // SendParty has been through the map and the menus since the first zoom, so the camera is
    // zoomed out again.
    camera.Zoom(-camera.zoomConstraints.max * 2);
    game.driver.Wait(3);
    SceneObject& party = mission.GetTravelingHeroes().at(0)->GetObject();
    camera.PanCameraToThenFollow(party, 0);
    game.driver.Wait(1);
    const auto tenFrames = [&] {
        for (int i = 0; i < 10; ++i) frame();
    };
    // Frames on the march differ, so ten are averaged: a least of 50 ms for ten is 5 ms each, and
    // beats a place that took 4.
    const bool followsParty = CpuSecondsOf(3, tenFrames) / 10 > longest;
    if (!followsParty) {
        // Following has to stop first, or the camera would leave the place again for the party.
        // The ten frames afterwards get the place ready before the caller measures.
        camera.StopFollowRoutine();
        camera.MoveCameraTo(busiest->GetObject().Position());
        tenFrames();
    }
    return followsParty ? "the marching party" : EnumName(busiest->locationID);
}

/// The share of the target that the boxes cover.
double ShareOf(std::span<const PixelBox> boxes, const DrawList& list) {
    double area = 0;
    // Areas are simply added, so the boxes must not overlap. On a target of 1920 by 1080, one box
    // of 960 by 540 gives 0.25.
    for (const PixelBox& box : boxes) area += static_cast<double>(box.width) * box.height;
    return area / static_cast<double>(list.screenSize.x * list.screenSize.y);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values: 1, 2, 3 and 4 give 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

void Frame(benchmark::State& state) {
    LateGame game;
    std::size_t mostDrawCalls = 0;
    const auto frame = [&] {
        game.driver.Frame();
        // The search for the busiest view runs this as well, so the counter is the most draw calls
        // of any frame there or in the loop.
        mostDrawCalls = std::max(mostDrawCalls, game.Draw().batches.size());
    };
    const std::string label = ShowBusiestMap(game, frame);
    for (auto _ : state) frame();
    state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
    state.SetLabel(label);
    game.RequireNoErrors();
}

void Damage(benchmark::State& state) {
    LateGame game;
    FrameDamage damage;
    // Left alone, the map is drawn 30 times a second.
    constexpr double QuietSeconds = 5;
    game.driver.frameSeconds = 1.0 / 30;
    std::vector<double> quiet;
    // Five seconds at 30 frames make 150 shares.
    for (int frame = 0; frame < QuietSeconds * 30; ++frame) {
        game.driver.Frame();
        const DrawList& list = game.Draw();
        quiet.push_back(ShareOf(damage.Next(list, 1), list));
    }
    game.driver.frameSeconds = 1.0 / 60;

    const std::string label = ShowBusiestMap(game, [&] {
        game.driver.Frame();
        game.Draw();
    });
    std::vector<double> busy;
    for (auto _ : state) {
        game.driver.Frame();
        const DrawList& list = game.Draw();
        const double start = CpuSeconds();
        // Only the comparison is timed. The search above did not pass its frames to damage, so the
        // first comparison here is with the last quiet frame; the median keeps that one from
        // mattering.
        const std::span<const PixelBox> boxes = damage.Next(list, 1);
        state.SetIterationTime(CpuSeconds() - start);
        busy.push_back(ShareOf(boxes, list));
    }
    // The dearest comparison, in which every triangle is found the same.
    const DrawList& list = game.Draw();
    // Makes this list the one to compare with, so that the timed calls find it unchanged.
    damage.Next(list, 1);
    state.counters["unchanged_us"] = CpuSecondsOf(10, [&] { damage.Next(list, 1); }) * 1e6;
    state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
    state.counters["quiet_share"] = Median(quiet);
    state.counters["busy_share"] = Median(busy);
    state.SetLabel(label);
    game.RequireNoErrors();
}

}  // namespace tolvane::bench

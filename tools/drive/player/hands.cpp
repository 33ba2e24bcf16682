/*
 * Translates wishes such as "press this" or "go to that place" into taps, drags, scrolls and
 * pinches of the driver. Controls are surveyed afresh for each attempt, because any tap may change
 * the screen. Each kind of gesture sets the driver's frame length before it starts, so no method
 * may rely on the length that the previous one left. Attempts are bounded, and most that run out
 * throw a Mishap naming what was within reach.
 */
#include "drive/player/hands.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/time/frame_time.h"
#include "ui/navigation/view_stack.h"
#include "world/camera/pan_and_zoom.h"
#include "world/locations/location.h"
#include "world/locations/location_manager.h"

namespace tolvane::drive {
namespace {

// The lengths of frames. A drag takes a fixed number of them, so theirs sets the finger's speed.
constexpr double DragFrame = 1.0 / 24, TapFrame = 0.1, WaitFrame = Time::MaxDeltaTime;
/// From one tap to the next, with the time it takes to look.
constexpr double TapSeconds = 1;
/// How long a control may take to appear: enough for an advertisement's close button.
constexpr int PatienceSeconds = 6;
// MostDrags also bounds the pinches of WidenView.
constexpr int MostDrags = 40, MostViews = 20;
/// Map units across the screen's shorter side.
constexpr float WideSpan = 28;

// Picks the first control that is both tappable and enabled, in the order of the survey, and gives
// nothing when there is none.
std::optional<Vec2> TapPointOf(const std::vector<ControlInfo>& controls) {
    for (const ControlInfo& control : controls) {
        if (control.reach == Reach::Tappable && control.enabled) return control.tapPoint;
    }
    return std::nullopt;
}

std::string WithinReach() {
    std::vector<std::string> names;
    for (const ControlInfo& control : SurveyControls()) {
        if (control.reach == Reach::Tappable) names.push_back(control.name + (control.enabled ? "" : " (disabled)"));
    }
    return fmt::format("within reach: {}", fmt::join(names, ", "));
}

/// The middle of the screen, clear of the edges where drags do not start.
Rect DragArea() {
    const Vec2 size = Screen::Get().size;
    // On a screen 1000 pixels wide, drags stay between 120 and 880.
    return {size * 0.12f, size * 0.88f};
}

/// The spot nearest to the wanted one at which a finger meets nothing but the ground.
Vec2 BareGroundNear(Vec2 wanted) {
    constexpr int Steps = 8;
    const Rect area = DragArea();
    // A grid of nine by nine spots over the drag area, sorted by distance, so the first bare one
    // is also the nearest.
    std::vector<Vec2> spots;
    for (int row = 0; row <= Steps; ++row) {
        for (int column = 0; column <= Steps; ++column) {
            spots.push_back(area.min + area.Size() * Vec2(column, row) / static_cast<float>(Steps));
        }
    }
    std::ranges::stable_sort(spots, {}, [wanted](Vec2 spot) { return glm::distance(spot, wanted); });
    for (const Vec2 spot : spots) {
        const SceneObject* target = Input::PressTargetAt(spot);
        // A press on a location would go to that location, so such spots are ruled out along with
        // the interface.
        if (!Input::IsOverInterface(spot) && !(target && target->GetInParents<Location>())) return spot;
    }
    throw Mishap("The map is covered; " + WithinReach());
}

bool IsMapBlocked() {
    return PanAndZoom::Instance()->IsUIBlocking(true);
}

}  // namespace

void Hands::Wait(double seconds) {
    driver_.frameSeconds = WaitFrame;
    driver_.Wait(seconds);
    // A plain runtime_error rather than a Mishap, so that it passes the handler which forgives
    // mishaps and ends the play.
    if (!driver_.IsRunning()) throw std::runtime_error("The game has quit");
}

void Hands::Tap(Vec2 pixel) {
    driver_.frameSeconds = TapFrame;
    driver_.Tap(pixel, 0);
    // Two frames of 0.1 s are set aside for the tap itself, which leaves 0.8 s to wait and makes
    // about one second in all.
    Wait(TapSeconds - 2 * TapFrame);
}

void Hands::Expect(std::string_view what, const std::function<bool()>& condition, double seconds) {
    driver_.frameSeconds = WaitFrame;
    if (!driver_.WaitUntil(condition, seconds)) throw Mishap(fmt::format("Waited in vain for {}", what));
}

bool Hands::CanPress(std::string_view name) const {
    return TapPointOf(SurveyControls(name)).has_value();
}

bool Hands::TryPress(std::string_view name) {
    const auto point = TapPointOf(SurveyControls(name));
    if (point) Tap(*point);
    return point.has_value();
}

bool Hands::TryPressWithin(const SceneObject& object) {
    const auto point = TapPointOf(SurveyControlsUnder(object));
    if (point) Tap(*point);
    return point.has_value();
}

void Hands::Press(std::string_view name) {
    for (int tries = 0; tries < PatienceSeconds; ++tries) {
        const std::vector<ControlInfo> controls = SurveyControls(name);
        // The tap has its own pause of about a second, so a caller need not wait between two
        // presses.
        if (const auto point = TapPointOf(controls)) return Tap(*point);
        // A popup may cover the control, so after closing one the survey starts again. That uses
        // up a try.
        if (DismissPopup()) continue;
        // Scrolling helps only a control that exists out of reach. One that is within reach but
        // disabled is simply waited for.
        if (!controls.empty() && controls.back().reach != Reach::Tappable) {
            driver_.frameSeconds = DragFrame;
            driver_.ScrollTo(*controls.back().object);
            if (TryPress(name)) return;
        }
        Wait(1);
    }
    throw Mishap(fmt::format("Cannot tap {}; {}", name, WithinReach()));
}

bool Hands::DismissPopup() {
    // At most one tap per call, since the chain stops at the first success. Confirmations are
    // cancelled here, so code that wants to agree must press OK itself before anything calls this.
    return TryPress("CloseAd") || TryPress("EffectPopup") || TryPress("InfoPopup") ||
           TryPress("ConfirmationPopup/Cancel");
}

void Hands::CloseViews() {
    // With the map already free this costs no time at all. Otherwise views are peeled off one tap
    // at a time, as closing one may uncover another.
    for (int tries = 0; IsMapBlocked(); ++tries) {
        if (tries == MostViews) throw Mishap("Cannot get back to the map; " + WithinReach());
        // The order matters: prizes and Continue come before Close, while Next and the backdrop
        // are tried only when nothing else can be tapped.
        const bool tapped = TryPress("ClaimPrize") || TryPress("Continue") || TryPress("Close") || DismissPopup() ||
                            TryPress("Next") || TryPress("Backdrop");
        if (!tapped) Wait(1);
    }
}

void Hands::ShowMap() {
    CloseViews();
    // A location's menu can be open without blocking the map, so CloseViews may leave it standing.
    if (LocationManager::Instance()->SelectedLocation()) Press("Close");
}

void Hands::WidenView() {
    constexpr float PinchPixels = 60;
    const auto span = [] {
        const Vec2 view = Camera::Main()->View().Size();
        return std::min(view.x, view.y);
    };
    driver_.frameSeconds = DragFrame;
    // Stops quietly after the last pinch, as a view that cannot get wider is no reason to fail.
    for (int pinches = 0; pinches < MostDrags && span() < WideSpan; ++pinches) driver_.Pinch(-PinchPixels);
}

void Hands::DragMapTowards(Vec2 place) {
    const Rect area = DragArea();
    // How far the ground has to move on the screen to bring the place to the middle.
    const Vec2 way = area.Center() - Camera::Main()->WorldToScreenTransform() * place;
    // Starting half the way back centres the stroke. For a place 400 pixels right of the middle,
    // the finger goes from 200 right of it to 200 left. Longer ways are cut at the edge of the
    // drag area and need further drags.
    const Vec2 from = BareGroundNear(area.Clamp(area.Center() - way / 2.0f));
    driver_.frameSeconds = DragFrame;
    driver_.Drag(Flipped(from), Flipped(area.Clamp(from + way)));
}

void Hands::Select(Location& location) {
    // Not ShowMap, which would close the very menu that the next check hopes to find open.
    CloseViews();
    const LocationManager& locations = *LocationManager::Instance();
    if (locations.IsSelectedLocation(location)) return;
    for (int drags = 0; drags < MostDrags; ++drags) {
        if (TryPressWithin(location.GetObject())) return;
        // Other menus are closed only after the first tap has failed, as they may be what hides
        // the location.
        if (drags == 0) ShowMap();
        // A popup takes the place of this round's drag, since it could swallow the stroke.
        if (!DismissPopup()) DragMapTowards(location.GetMainSpriteBoundsCenter());
    }
    throw Mishap(fmt::format("Cannot reach {}; {}", EnumName(location.locationID), WithinReach()));
}

}  // namespace tolvane::drive

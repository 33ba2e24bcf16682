/*
 * Measures the laid-out interface under one object and describes what looks wrong in it, one
 * string for each fault. Texts are judged first, then controls, and both passes append to the same
 * list. Each pass brings boxes to canvas units, cuts them down by the clipping parents, and
 * compares the rest with the canvas and with the boxes it has already accepted. Nothing is moved
 * or changed, so the answer holds for the layout of that moment.
 */
#include "drive/tour/screen_faults.h"

#include <fmt/format.h>

#include "drive/screen_survey.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/platform/screen.h"

namespace tolvane::drive {
namespace {

using Faults = std::vector<std::string>;

// In canvas units.
constexpr float SmallestText = 20, SmallestControl = 72;
// Absorbs what the division by the scale factor leaves over: a text of 19.6 units passes as 20,
// one of 19.4 does not.
constexpr float Rounding = 0.5f;
/// Boxes may share this much: their pictures and letters stop short of their edges.
constexpr float Graze = 8;

// Screen pixels over the scale factor: 1920 by 1080 at a factor of 1.5 is a canvas of 1280 by 720.
Rect WholeCanvas() {
    return {{0, 0}, Screen::Get().size / Canvas::ScaleFactor()};
}

// The object must have a rect, since it is dereferenced here unchecked; the walks over parents
// test for it first.
Rect BoxOf(const SceneObject& object) {
    const Rect pixels = object.GetRect()->ScreenRect();
    return {pixels.min / Canvas::ScaleFactor(), pixels.max / Canvas::ScaleFactor()};
}

bool Holds(const Rect& outer, const Rect& inner, float slack) {
    const Rect room = outer.Grown(slack);
    return room.Contains(inner.min) && room.Contains(inner.max);
}

/// What the clipping parents leave of the box.
Rect Unclipped(const SceneObject& object, Rect box) {
    // Starts at the parent, so an object's own clipping does not cut its own box.
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->GetRect() && parent->GetRect()->clipsChildren) box = box.Intersection(BoxOf(*parent));
    }
    return box;
}

// Both sides of the shared area must exceed the limit: a strip of 200 by 8 is no collision, a
// patch of 9 by 9 is.
bool Collide(const Rect& first, const Rect& second) {
    const Vec2 shared = first.Intersection(second).Size();
    return shared.x > Graze && shared.y > Graze;
}

/// Whether the object, or a box that it is laid out in, is larger than the place that it was given.
bool Overflows(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent || !parent->GetRect()) return false;
    const RectTransform &box = *object.GetRect(), &place = *parent->GetRect();
    const Insets& margin = box.GetLayout().margin;
    // A negative margin asks for a box that juts out. Margins of 4, -12, 0 and 0 give 12, so that
    // the place is grown by 20 on all sides, Graze included.
    const float overhang = -std::min({0.0f, margin.left, margin.top, margin.right, margin.bottom});
    for (const int axis : {0, 1}) {
        // Judged for each axis by itself: a place that scrolls downwards excuses a box that is too
        // tall, but not one that is too wide.
        const bool mayJut = box.GetLayout().floating || place.scrolls[axis] || place.clipsChildren;
        const Rect inner = BoxOf(object), outer = BoxOf(*parent).Grown(Graze + overhang);
        // A box that was shifted from its anchors, or is drawn larger than its own size, was put
        // there on purpose and is not held against the layout.
        const bool adjusted = box.AnchoredPosition()[axis] != 0 || inner.Size()[axis] > box.Size()[axis] + Graze;
        if (!mayJut && !adjusted && (inner.min[axis] < outer.min[axis] || inner.max[axis] > outer.max[axis]))
            return true;
    }
    // The box may fit a place that itself overflows, so the climb goes on until a parent has no
    // rect.
    return Overflows(*parent);
}

void CheckTexts(const SceneObject& root, Faults& faults) {
    std::vector<std::pair<std::string, Rect>> seen;
    for (Text* text : root.GetAllInChildren<Text>()) {
        const SceneObject& object = text->GetObject();
        if (!IsShown(*text)) continue;
        const std::string words = text->PlainText();
        const auto report = [&](std::string_view fault) { faults.push_back(fmt::format("\"{}\" {}", words, fault)); };

        // Drawn height over the height in the text's own units. A box 40 high that is drawn 20
        // high gives 0.5, so letters of size 30 count as 15.
        const float scale = BoxOf(object).Height() / text->GetRect().Size().y;
        const Rect letters = Unclipped(object, object.LocalToWorld() * text->LetterBounds());
        if (text->IsClipped()) report("is clipped");
        if (text->FittedSize() * scale < SmallestText - Rounding) report("is too small");
        if (Overflows(object)) report("overflows its place");
        // With no letters in view there is nothing to be off screen or to overlap, and later texts
        // are not compared with this one.
        if (letters.IsEmpty()) continue;
        if (!Holds(WholeCanvas(), letters, Rounding)) report("is off screen");
        for (const auto& [other, box] : seen) {
            if (Collide(letters, box)) report(fmt::format("overlaps \"{}\"", other));
        }
        seen.emplace_back(words, letters);
    }
}

void CheckControls(const SceneObject& root, Faults& faults) {
    std::vector<std::pair<const SceneObject*, Rect>> seen;
    for (const ControlInfo& control : SurveyControlsUnder(root)) {
        const SceneObject& object = *control.object;
        const auto report = [&](std::string_view fault) { faults.push_back(control.name + ' ' + std::string(fault)); };
        const Rect box = BoxOf(object), visible = Unclipped(object, box);
        // A control that fills the canvas lies behind everything else and would overlap all of it.
        const bool isBackdrop = Holds(box, WholeCanvas(), Rounding);
        if (isBackdrop || object.Get<ScrollView>() || !object.GetRect()->blocksPointer) continue;

        if (std::min(box.Width(), box.Height()) < SmallestControl - Rounding) report("is too small");
        if (Overflows(object)) report("overflows its place");
        if (visible.IsEmpty()) continue;
        if (!Holds(WholeCanvas(), visible, Rounding)) report("is off screen");
        // A control that a parent has partly cut off may be out of reach for that reason alone, so
        // being covered counts just when the whole box is in view.
        if (control.reach == Reach::Covered && Holds(visible, box, Rounding)) report("is covered");
        for (const auto& [other, otherBox] : seen) {
            // A button inside a larger control shares its area by design, whichever of the two was
            // surveyed first.
            const bool nested = object.IsUnder(*other) || other->IsUnder(object);
            if (!nested && Collide(visible, otherBox)) report("overlaps " + other->Name());
        }
        seen.emplace_back(&object, visible);
    }
}

}  // namespace

std::vector<std::string> FindScreenFaults(const SceneObject& root) {
    Faults faults;
    CheckTexts(root, faults);
    CheckControls(root, faults);
    return faults;
}

}  // namespace tolvane::drive

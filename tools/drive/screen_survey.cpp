/*
 * Walks the tree of active scene objects and reports what takes taps and which texts can be seen.
 * Each wanted object with a running pointer handler is measured, probed for a point where a tap
 * reaches it, and sorted by how well it can be reached. Only the survey of everything then makes
 * the names unique. Finding a control by name relies on the sorting, so it expects a list that a
 * survey has made. Measuring and probing use the engine's pixels, and results are flipped to the
 * driver's just before they are stored.
 */
#include "drive/screen_survey.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/runtime.h"

namespace tolvane::drive {
namespace {

Rect WholeScreen() {
    return {{0, 0}, Screen::Get().size};
}

// Looks at the object itself and every ancestor, since one enabled group with no opacity is enough
// to hide all that is under it.
bool IsFadedOut(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha <= 0) return true;
    }
    return false;
}

/// What the screen and the clipping parents leave of the box.
Rect VisiblePart(const SceneObject& object, const Rect& box) {
    Rect visible = box.Intersection(WholeScreen());
    // Starts at the parent, because an object's own clipping applies to its children and not to
    // itself.
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        const RectTransform* rect = parent->GetRect();
        if (rect && rect->clipsChildren) visible = visible.Intersection(rect->ScreenRect());
    }
    return visible;
}

// Tries up to 25 points, the centre first and those near the edges last, and takes the first at
// which the engine would press this very object. Across a width from 100 to 200 the order is 150,
// 130, 170, 108, 192. No point at all means that something covers it.
std::optional<Vec2> FindTapPoint(const SceneObject& object, const Rect& visible) {
    constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vec2 point = visible.min + visible.Size() * Vec2(x, y);
            if (Input::PressTargetAt(point) == &object) return point;
        }
    }
    return std::nullopt;
}

std::optional<ControlInfo> Describe(Component& handler) {
    SceneObject& object = handler.GetObject();
    // A slider without a knob is left out altogether.
    if (const auto* bar = dynamic_cast<Slider*>(&handler); bar && bar->Style().knob.empty()) return std::nullopt;

    ControlInfo info{.name = object.Name(), .object = object};
    Rect box;
    if (const auto* collider = object.GetInChildren<BoxCollider>(false); collider && Camera::Main()) {
        box = Camera::Main()->WorldToScreenTransform() * collider->Bounds();
        // Things on the map are dropped when they are outside the screen, whereas controls of the
        // interface stay in the list as scrolled away or off screen.
        if (!collider->IsRunning() || !box.Overlaps(WholeScreen())) return std::nullopt;
        info.onMap = true;
    } else if (object.GetRect() && !IsFadedOut(&object)) {
        box = object.GetRect()->ScreenRect();
    } else {
        return std::nullopt;
    }
    // The whole box is reported, even where only a part of it is visible; box itself stays in the
    // engine's pixels for the probing below.
    info.rect = Flipped(box);
    if (const auto* control = dynamic_cast<Control*>(&handler)) info.enabled = control->IsInteractable();

    if (const Rect visible = VisiblePart(object, box); visible.IsEmpty()) {
        info.reach = object.GetInParents<ScrollView>() ? Reach::ScrolledAway : Reach::OffScreen;
    } else if (const auto point = FindTapPoint(object, visible)) {
        // The reach stays at its default, Tappable.
        info.tapPoint = Flipped(*point);
    } else {
        info.reach = Reach::Covered;
    }
    return info;
}

// Matches from the end of the path upwards. The object must bear the last name, while parents that
// do not fit are passed over: "Settings/Close" fits a Close inside a Panel inside Settings. It
// fits once the whole path is used up.
bool FitsPath(const SceneObject& object, std::string_view path) {
    const auto takeLast = [&path](const std::string& name) {
        if (name.empty() || !path.ends_with(name)) return false;
        const std::string_view rest = path.substr(0, path.size() - name.size());
        // The name must fill a whole step of the path, so an object called Close does not fit
        // "AutoClose".
        if (!rest.empty() && !rest.ends_with('/')) return false;
        // When nothing is left, the size wraps around to the largest value and substr still gives
        // an empty view.
        path = rest.substr(0, rest.size() - 1);
        return true;
    };
    if (!takeLast(object.Name())) return false;
    for (const SceneObject* parent = object.Parent(); parent && !path.empty(); parent = parent->Parent()) {
        takeLast(parent->Name());
    }
    return path.empty();
}

/// A control within reach need only differ from the others within reach.
void MakeNamesUnique(std::vector<ControlInfo>& controls) {
    std::map<std::string, int> uses;
    for (ControlInfo& control : controls) {
        const auto isUnique = [&](const std::string& path) {
            return std::ranges::none_of(controls, [&](const ControlInfo& other) {
                // Something out of reach must differ from everything, so that its name cannot be
                // taken for that of a control within reach.
                const bool rival = other.reach == Reach::Tappable || control.reach != Reach::Tappable;
                return rival && &other != &control && FitsPath(*other.object, path);
            });
        };
        const std::string own = control.name.empty() ? "Unnamed" : control.name;
        std::string path = own;
        for (const SceneObject* parent = control.object->Parent(); parent && !isUnique(path);
             parent = parent->Parent()) {
            // Puts a single parent in front and tries the next one up in its place, so the path
            // never grows beyond two names.
            if (!parent->Name().empty()) path = parent->Name() + '/' + own;
        }
        control.name = isUnique(path) ? path : own;
        // Numbers whatever still clashes: the first keeps the plain name and the next gets "#2".
        // Unnamed objects end here too, as an empty name fits no path and so never shows up as a
        // rival.
        if (const int use = ++uses[control.name]; use > 1) control.name += fmt::format("#{}", use);
    }
}

/// Adds the controls of the objects that are wanted, in the order of the tree.
template <class Filter>
void Collect(const SceneObject& object, const Filter& isWanted, std::vector<ControlInfo>& controls) {
    // An inactive object hides its whole subtree, whereas one that is merely not wanted still has
    // its children searched.
    if (!object.IsActiveSelf()) return;
    if (isWanted(object)) {
        for (Component* component : object.Components()) {
            if (!component->IsRunning() || !dynamic_cast<PointerHandler*>(component)) continue;
            if (auto info = Describe(*component)) controls.push_back(std::move(*info));
            // One object yields at most one control, from its first running handler, even if that
            // one could not be described.
            break;
        }
    }
    for (const SceneObject* child : object.Children()) Collect(*child, isWanted, controls);
}

/// Those within reach come first.
template <class Roots, class Filter>
std::vector<ControlInfo> Survey(const Roots& roots, const Filter& isWanted) {
    std::vector<ControlInfo> controls;
    for (const SceneObject* root : roots) Collect(*root, isWanted, controls);
    // Reach sorts in the order of its declaration, Tappable first, and the stable sort keeps the
    // order of the tree within each kind.
    std::ranges::stable_sort(controls, {}, &ControlInfo::reach);
    return controls;
}

bool Anything(const SceneObject&) {
    return true;
}

}  // namespace

std::vector<ControlInfo> SurveyControls() {
    std::vector<ControlInfo> controls = Survey(Runtime::Get().Roots(), Anything);
    MakeNamesUnique(controls);
    return controls;
}

std::vector<ControlInfo> SurveyControls(std::string_view name) {
    return Survey(Runtime::Get().Roots(), [name](const SceneObject& object) { return FitsPath(object, name); });
}

std::vector<ControlInfo> SurveyControlsUnder(const SceneObject& root) {
    return Survey(std::array{&root}, Anything);
}

bool IsShown(const Text& text) {
    return text.IsRunning() && !text.GetText().empty() && text.color.a > 0 && !IsFadedOut(&text.GetObject());
}

std::vector<TextInfo> SurveyTexts() {
    std::vector<TextInfo> texts;
    for (Text* text : Runtime::Get().FindAll<Text>()) {
        const SceneObject& object = text->GetObject();
        if (!IsShown(*text)) continue;
        const Rect box = text->GetRect().ScreenRect();
        // Growing the box by one lets a text whose rectangle has no width or height still count as
        // visible.
        if (!VisiblePart(object, box.Grown(1)).IsEmpty()) {
            texts.push_back({text->PlainText(), Flipped(box), text->IsClipped()});
        }
    }
    return texts;
}

// The result points into the given list, and is good only as long as that list is neither changed
// nor destroyed.
const ControlInfo* FindControl(const std::vector<ControlInfo>& controls, std::string_view name) {
    if (const auto exact = std::ranges::find(controls, name, &ControlInfo::name); exact != controls.end())
        return &*exact;
    const ControlInfo* found = nullptr;
    for (const ControlInfo& control : controls) {
        if (!FitsPath(*control.object, name)) continue;
        // Those within reach come first, so a tappable second match means that the first is
        // tappable too. Further matches out of reach are ignored.
        if (found && control.reach == Reach::Tappable) {
            throw std::runtime_error(fmt::format("\"{}\" fits both {} and {}", name, found->name, control.name));
        }
        if (!found) found = &control;
    }
    return found;
}

Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Get().size.y - point.y};
}

Rect Flipped(const Rect& rect) {
    // Flipping swaps top and bottom, so the new minimum comes from the old maximum: on a screen
    // 1000 high, 100 to 300 becomes 700 to 900.
    return {Flipped(Vec2(rect.min.x, rect.max.y)), Flipped(Vec2(rect.max.x, rect.min.y))};
}

}  // namespace tolvane::drive

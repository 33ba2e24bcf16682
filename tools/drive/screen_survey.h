#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/canvas/text.h"
#include "engine/enum_names.h"
#include "engine/scene/scene_object.h"

// What the player has before them. The driver's pixels count from the top left, as those of a screenshot do.
namespace tolvane::drive {

NAMED_ENUM(Reach, Tappable, Covered, ScrolledAway, OffScreen);

/// Something that takes taps: a control of the interface, or a location or sign on the map.
struct ControlInfo {
    /// Its object's name, with a parent's in front ("Settings/Close") or a number behind where that is not unique.
    std::string name;
    Rect rect;
    bool enabled = true;
    bool onMap = false;
    Reach reach = Reach::Tappable;
    /// Where a tap gets through to it.
    Vec2 tapPoint{0, 0};
    Handle<SceneObject> object;
};

struct TextInfo {
    /// Without tags.
    std::string text;
    Rect rect;
    bool clipped = false;
};

/// Every control that is shown, within reach or not, and whatever takes taps on the visible part of the map.
std::vector<ControlInfo> SurveyControls();
/// Only the controls that the name fits as a path. Much quicker than a whole survey; their names may repeat.
std::vector<ControlInfo> SurveyControls(std::string_view name);
/// Only the controls at or under that object; their names may repeat.
std::vector<ControlInfo> SurveyControlsUnder(const SceneObject& root);
/// Whether it has something to show, and is neither hidden nor faded out.
bool IsShown(const Text& text);
/// Every text that is shown and at least partly on screen, even behind a panel.
std::vector<TextInfo> SurveyTexts();

/// The control of that name, or the only one that the name fits as a path with any parents left out. One within reach
/// comes first. Null when there is none; throws when the name fits several.
const ControlInfo* FindControl(const std::vector<ControlInfo>& controls, std::string_view name);

/// Between the driver's pixels and the engine's, either way.
Vec2 Flipped(Vec2 point);
Rect Flipped(const Rect& rect);

}  // namespace tolvane::drive

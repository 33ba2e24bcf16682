#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace tolvane {

class NewLabel;

/// A widget's place for one NEW label, which exists only while it is shown.
class NewBadge {
public:
    /// The position is an offset from the top right corner of the parent.
    explicit NewBadge(Vec2 anchoredPosition = {0, 0}) : position_(anchoredPosition) {}

    bool IsShown() const { return label_ != nullptr; }
    /// Does nothing when it is shown already.
    void Show(SceneObject& parent);
    void Remove();
    void Set(bool shown, SceneObject& parent) { shown ? Show(parent) : Remove(); }

private:
    Vec2 position_;
    Handle<NewLabel> label_;
};

}  // namespace tolvane

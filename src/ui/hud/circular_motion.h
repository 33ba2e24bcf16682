#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Moves a decoration on a circle around the place that layout gives it.
class CircularMotion : public Component {
public:
    /// Radians a second, counter-clockwise unless inverse.
    float speed = 1;
    float radius = 1;
    float initialAngle = 0;
    /// Its own box when none is given.
    Handle<RectTransform> rectTransform;
    bool resetPositionOnEnable = true;
    bool inverse = false;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    float angle_ = 0;
};

}  // namespace tolvane

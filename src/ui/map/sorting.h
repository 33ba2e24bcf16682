#pragma once

#include <vector>

#include "core/foundation/static_reference.h"
#include "core/prelude.h"
#include "engine/scene/component.h"

namespace tolvane {

/// Turns a height on the map into a sorting order, so that what stands lower is drawn in front. Whoever builds the map
/// gives it the bounds.
class SortingManager : public Component, public SceneSingleton<SortingManager> {
public:
    static constexpr int BackOrder = -32768;
    static constexpr int FrontOrder = 32767;

    /// The whole map.
    Rect worldBounds{{-500, -500}, {500, 500}};

    int GetSortingOrder(float worldY) const;
};

/// Sorts a renderer by the height of its bottom edge, with its companions just in front of it. Locations, wagons and
/// parties carry one on their root, from their templates.
class SortingAgent : public Component {
public:
    /// Added to the measured height.
    float offset = 0;
    Handle<Renderer> sortedRenderer;
    std::vector<Handle<Renderer>> renderersToIncrementOrderOn;
    /// Sorts again whenever the renderer has moved. Without it, only UpdateSorting sorts.
    bool updateOnTransformChange = false;

    void UpdateSorting();

protected:
    void OnCreate() override;
    void OnDestroy() override { updateRoutine_.Stop(); }

private:
    static Routine FollowRenderer(Handle<SortingAgent> agent);

    RoutineHandle updateRoutine_;
};

}  // namespace tolvane

/*
 * Gives renderers a drawing order from the height of their bottom edge. SortingAgent measures its
 * renderer, asks SortingManager for the order and numbers the companions upwards from there. With
 * updateOnTransformChange set, a coroutine repeats this after moves.
 */
#include "ui/map/sorting.h"

#include "core/foundation/coroutine_manager.h"
#include "engine/math/numbers.h"
#include "engine/render/renderer.h"

namespace tolvane {

int SortingManager::GetSortingOrder(float worldY) const {
    // With bounds from -500 to 500, y -500 gives 32767, y -250 gives 16383 and y 500 gives -32768.
    const float height = InverseLerp(worldBounds.min.y, worldBounds.max.y, worldY);
    return RoundToInt(Lerp<float>(FrontOrder, BackOrder, height));
}

void SortingAgent::OnCreate() {
    if (updateOnTransformChange) updateRoutine_ = CoroutineManager::StartCoroutine(FollowRenderer(this));
}

void SortingAgent::UpdateSorting() {
    int order = SortingManager::Instance()->GetSortingOrder(sortedRenderer->Bounds().min.y + offset);
    sortedRenderer->sortingOrder = order;
    for (Renderer* companion : renderersToIncrementOrderOn) {
        // At order 100 the companions get 101, 102 and so on; an empty handle uses up no number.
        if (companion) companion->sortingOrder = ++order;
    }
}

Routine SortingAgent::FollowRenderer(Handle<SortingAgent> agent) {
    // The first sorting does not wait for a move: the mark may have been cleared before the agent woke.
    for (bool first = true;; first = false) {
        co_await NextFrame();
        // Checked after every wait, as the agent or its renderer may have gone in the meantime.
        if (!agent || !agent->sortedRenderer) co_return;
        SceneObject& object = agent->sortedRenderer->GetObject();
        if (!first && !object.HasMoved()) continue;
        agent->UpdateSorting();
        object.ClearMoved();
    }
}

}  // namespace tolvane

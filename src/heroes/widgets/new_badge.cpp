/*
 * Spawns the label on the first Show and destroys it on Remove, with label_ as the record of
 * whether one exists.
 */
#include "heroes/widgets/new_badge.h"

#include "core/foundation/prefab_manager.h"
#include "ui/widgets/new_label.h"

namespace tolvane {

void NewBadge::Show(SceneObject& parent) {
    if (label_) return;
    label_ = PrefabManager::Instance()->SpawnPrefab<NewLabel>(PrefabID::NewLabel, &parent);
    label_->Init(position_);
}

void NewBadge::Remove() {
    if (label_) label_->GetObject().Destroy();
    label_ = nullptr;
}

}  // namespace tolvane

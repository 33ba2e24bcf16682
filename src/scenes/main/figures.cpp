/*
 * Reads the figure looks, gives the CharacterManager one model template for each hero ID and
 * registers the CharacterShoot template; a later look with the same ID would replace the earlier
 * one.
 */
#include "core/foundation/prefab_manager.h"
#include "missions/figures/character_manager.h"
#include "missions/figures/character_model.h"
#include "missions/figures/character_shoot.h"
#include "missions/figures/figure_look.h"
#include "scenes/main_scene.h"

namespace tolvane {

void AddFigures(MainScene& scene) {
    auto& manager = scene.AddManager<CharacterManager>("CharacterManager");
    for (const auto& [heroID, look] : ReadFigureLooks()) manager.characterModels[heroID] = CharacterModelTemplate(look);
    scene.prefabs.Add(PrefabID::CharacterShoot, CharacterShootTemplate);
}

}  // namespace tolvane

/*
 * Keeps a stack of filming rigs that are claimed and released, and makes a new one when the stack
 * is empty. It also looks up heroes' models and spawns each one briefly during preloading.
 */
#include "missions/figures/character_manager.h"

#include <stdexcept>

#include "core/foundation/prefab_manager.h"
#include "core/startup/game_initializer.h"
#include "heroes/hero/hero_id.h"
#include "missions/figures/character_shoot.h"

namespace tolvane {

void CharacterManager::OnCreate() {
    GameInitializer::Instance()->OnPreloadAssets.AddListener(this, &CharacterManager::PreloadCharacters);
    for (int made = 0; made < defaultCharacterShootCount; ++made) SpawnNewCharacterShoot();
}

void CharacterManager::SpawnNewCharacterShoot() {
    constexpr float Spacing = 5;
    SceneObject& rig = PrefabManager::Instance()->SpawnPrefab(PrefabID::CharacterShoot, &GetObject());
    // Rigs stand 5 apart, the third at x = 10. The count includes claimed rigs; counting just the
    // free ones would put two rigs in the same place.
    rig.SetLocalPosition(Vec3(Spacing * static_cast<float>(allCharacterShoots_.size()), 0, 0));
    characterShootPool_.emplace_back(rig.Get<CharacterShoot>());
    allCharacterShoots_.push_back(characterShootPool_.back());
}

void CharacterManager::PreloadCharacters() {
    for (const auto& [heroID, model] : characterModels) Spawn(model, nullptr).DestroyAfter(0.5f);
}

CharacterShoot& CharacterManager::ClaimCharacterShoot() {
    if (characterShootPool_.empty()) SpawnNewCharacterShoot();
    const Handle<CharacterShoot> rig = characterShootPool_.back();
    characterShootPool_.pop_back();
    return *rig;
}

void CharacterManager::ReleaseCharacterShoot(CharacterShoot* rig) {
    if (!rig) return;
    // Release a rig once per claim: a second release would put it in the pool twice and hand it to
    // two claimants.
    characterShootPool_.emplace_back(rig);
    rig->Disable();
}

const Template& CharacterManager::GetCharacterModel(HeroID heroID) const {
    const auto found = characterModels.find(heroID);
    if (found == characterModels.end()) throw std::out_of_range("There is no model for the hero " + EnumName(heroID));
    return found->second;
}

}  // namespace tolvane

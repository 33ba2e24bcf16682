#pragma once

#include <map>
#include <vector>

#include "core/foundation/static_reference.h"

namespace tolvane {

class CharacterShoot;
enum class HeroID : int;

/// Keeps the heroes' models and the pool of rigs that film them for the walking figures. One of the main scene's
/// managers.
class CharacterManager : public Component, public SceneSingleton<CharacterManager> {
public:
    std::map<HeroID, Template> characterModels;
    int defaultCharacterShootCount = 4;

    void SpawnNewCharacterShoot();
    void PreloadCharacters();
    /// The rig that was returned last, or a new one when none is free.
    CharacterShoot& ClaimCharacterShoot();
    void ReleaseCharacterShoot(CharacterShoot* rig);
    /// Throws for a hero without a model.
    const Template& GetCharacterModel(HeroID heroID) const;

protected:
    void OnCreate() override;

private:
    std::vector<Handle<CharacterShoot>> allCharacterShoots_;
    std::vector<Handle<CharacterShoot>> characterShootPool_;
};

}  // namespace tolvane

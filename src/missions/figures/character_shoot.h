#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tolvane {

class CharacterModel;
enum class HeroID : int;

/// An off-screen rig that films one hero's model into a texture. The CharacterManager owns the rigs and lends each to
/// one CharacterProxy at a time.
class CharacterShoot : public Component {
public:
    MeshCamera characterCamera;

    void RequestCharacter(HeroID heroID);
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
    void SetCharacterRotation(float degrees);
    Handle<CharacterModel> Character() const { return character_; }

    /// Films the model, with about `pixels` to a side, unless the last shot still serves. A disabled rig keeps its
    /// last shot.
    const MeshTarget& RenderTexture(float pixels);

protected:
    void OnCreate() override;

private:
    std::unique_ptr<MeshTarget> target_;
    Handle<CharacterModel> character_;
    /// When the last shot was taken; negative while there is none of this model.
    double shotAt_ = -1;
};

}  // namespace tolvane

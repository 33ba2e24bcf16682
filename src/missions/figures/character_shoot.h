#pragma once

#include <memory>
#include <optional>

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
    /// It has room for a tall hat and for a weapon held out to either side.
    MeshCamera characterCamera{.pitchDegrees = 20,
                               .view = {{-1.2f, -0.35f}, {1.2f, 2.05f}},
                               .outline = Color::FromHex(0x33221a),
                               .outlineWidth = 0.04f};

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
    /// The pose of the last shot, counted from the launch; empty while there is none of this model.
    std::optional<std::int64_t> shotPose_;
};

SceneObject& CharacterShootTemplate();

}  // namespace tolvane

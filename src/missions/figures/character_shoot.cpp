/*
 * Films a hero's model in steps of whole poses, so that drawing a rig on each frame costs a new
 * shot only when the pose has moved on. RequestCharacter puts the model in, and RenderTexture
 * compares the current pose with `shotPose_` to decide whether to film.
 */
#include "missions/figures/character_shoot.h"

#include "engine/time/frame_time.h"
#include "missions/figures/character_manager.h"
#include "missions/figures/character_model.h"

namespace tolvane {
namespace {

constexpr int TextureSide = 256;
constexpr int PosesPerSecond = 15;
// At 15 poses a second, a cycle of two steps lasts 10 / 15, or about 0.67 seconds.
constexpr int PosesPerCycle = 10;

}  // namespace

void CharacterShoot::OnCreate() {
    target_ = std::make_unique<MeshTarget>(TextureSide);
    Disable();
}

void CharacterShoot::RequestCharacter(HeroID heroID) {
    const Template& model = CharacterManager::Instance()->GetCharacterModel(heroID);
    if (character_) character_->GetObject().Destroy();
    character_ = Spawn(model, &GetObject()).Get<CharacterModel>();
    // Forces a new shot even on a disabled rig, which would otherwise go on showing the previous
    // hero.
    shotPose_.reset();
}

void CharacterShoot::SetCharacterRotation(float degrees) {
    if (character_) character_->heading = degrees;
}

const MeshTarget& CharacterShoot::RenderTexture(float pixels) {
    // Each rig is a little ahead of its neighbour, so that a party neither marches in step nor is filmed all at once.
    const double lead = GetObject().SiblingIndex() * 3.25;
    // The fifth rig has index 4 and a lead of 13: after 10 seconds its pose is 150 + 13 = 163,
    // which gives phase 0.3.
    const auto pose = SaturatingCast<std::int64_t>(Time::Now() * PosesPerSecond + lead);
    if (character_ && (!shotPose_ || (IsActiveInScene() && shotPose_ != pose))) {
        const float phase = static_cast<float>(pose % PosesPerCycle) / PosesPerCycle;
        target_->Render(character_->Pose(phase), characterCamera, RoundToInt(pixels));
        shotPose_ = pose;
    }
    return *target_;
}

SceneObject& CharacterShootTemplate() {
    return SceneObject::Create("CharacterShoot").Add<CharacterShoot>().GetObject();
}

}  // namespace tolvane

/*
 * Draws a hero's figure from the texture that a borrowed CharacterShoot films. Init has to come
 * first, since without a rig the other calls change nothing on screen. Enable, Disable and the
 * visibility event each set a flag, and UpdateRig turns both flags into one order for the rig.
 */
#include "missions/figures/character_proxy.h"

#include "missions/figures/character_manager.h"
#include "missions/figures/character_shoot.h"

namespace tolvane {

void CharacterProxy::OnCreate() {
    OnVisibilityChanged.AddListener(this, &CharacterProxy::OnVisibility);
}

void CharacterProxy::OnDestroy() {
    // When the whole scene goes, the manager may have gone first.
    if (CharacterManager* manager = CharacterManager::Instance()) manager->ReleaseCharacterShoot(realCharacter_);
    realCharacter_ = nullptr;
}

void CharacterProxy::Init(HeroID heroID) {
    // A second Init keeps the rig and only swaps the model, so a heading set earlier is gone with
    // the old one.
    if (!realCharacter_) realCharacter_ = CharacterManager::Instance()->ClaimCharacterShoot();
    realCharacter_->RequestCharacter(heroID);
}

void CharacterProxy::Enable() {
    walking_ = true;
    UpdateRig();
}

void CharacterProxy::Disable() {
    walking_ = false;
    UpdateRig();
}

void CharacterProxy::OnVisibility(bool visible) {
    offScreen_ = !visible;
    UpdateRig();
}

void CharacterProxy::UpdateRig() {
    if (realCharacter_) walking_ && !offScreen_ ? realCharacter_->Enable() : realCharacter_->Disable();
}

void CharacterProxy::SetRotation(float degrees) {
    if (realCharacter_) realCharacter_->SetCharacterRotation(degrees);
}

Rect CharacterProxy::LocalBounds() const {
    return realCharacter_ ? realCharacter_->characterCamera.view : Rect();
}

void CharacterProxy::Draw(Painter& painter) {
    if (!realCharacter_) return;
    static const Sprite* const shadow = Sprite::Get("fx/figure_shadow");
    if (shadow) painter.DrawSprite(*shadow, shadow->Bounds());

    // Filmed at twice its size on screen, which smooths its edges.
    const Rect area = LocalBounds();
    // With the default view, 2.4 units wide, 50 pixels per unit ask for 2 * 2.4 * 50 = 240 pixels.
    const MeshTarget& shot = realCharacter_->RenderTexture(2 * area.Width() * painter.PixelsPerUnit());
    painter.DrawQuad(&shot.GetTexture(), area, shot.Uv());
}

}  // namespace tolvane

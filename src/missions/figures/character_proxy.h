#pragma once

#include "core/prelude.h"
#include "engine/render/renderer.h"

namespace tolvane {

class CharacterShoot;
enum class HeroID : int;

/// Shows a hero's model on the map, about 1.6 units high and standing on its object. The model itself stands in a rig
/// that the proxy borrows from the CharacterManager for as long as it lives.
class CharacterProxy : public Renderer {
public:
    void Init(HeroID heroID);
    /// The figure walks while it is enabled and on screen; otherwise it keeps its last pose.
    void Enable();
    void Disable();
    /// The heading on the map in degrees: 0 is to the right and 90 is up.
    void SetRotation(float degrees);
    Handle<CharacterShoot> RealCharacter() const { return realCharacter_; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnVisibility(bool visible);
    void UpdateRig();

    Handle<CharacterShoot> realCharacter_;
    bool walking_ = false;
    bool offScreen_ = false;
};

}  // namespace tolvane
